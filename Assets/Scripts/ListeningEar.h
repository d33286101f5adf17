#pragma once
// The built-in player's hearing (--autoplay=ear): it is given the engine's rendered stereo mix,
// frame by frame, and keeps what an ear can tell of it: how loud the upper speech band (1 kHz
// to 5 kHz, where the drone and the rooms' rumble are not) is now, against the quiet it has heard lately; whether
// something speaks (loud for a moment, held through the gaps between words); and which ear
// hears it louder. Nothing else reaches it. No allocation.

#include <array>
#include <cstddef>
#include <span>

#include "Engine/Audio/AudioAnalysis.h"

class ListeningEar {
public:
    explicit ListeningEar(int frequency = 48000);

    // One frame of interleaved stereo, as the device rendered it; `seconds` its length.
    void Hear(std::span<const float> stereo);

    // Speech-band level of the last 0.2 s, both ears, in dB (full scale 0).
    float LevelDb() const;
    // The quiet of the last seconds: the lowest level heard in them (silent frames, as under
    // the ad pause, do not count).
    float FloorDb() const { return floorDb_; }
    // Left over right in the speech band over the last 0.2 s, dB (positive: left is louder).
    float BalanceDb() const;
    // The level stands clearly over the quiet and has done so for a moment: someone speaks.
    // It holds through the short gaps between words and ends after half a second of quiet.
    bool Speaking() const { return speaking_; }
    // Seconds of sound heard so far (advances with every Hear).
    double Clock() const { return clock_; }

private:
    static constexpr std::size_t kWindow = 12;  // frames of 1/60 s
    static constexpr int kOnsetFrames = 6;
    static constexpr int kEndFrames = 30;
    static constexpr float kOverFloorDb = 8.0f;
    static constexpr std::size_t kFloorFrames = 300;  // 5 s: longer than a voice speaks at once

    int frequency_;
    std::array<engine::audio_analysis::Biquad, 3> left_, right_;
    std::array<double, kWindow> leftEnergy_{}, rightEnergy_{};
    std::array<std::size_t, kWindow> samples_{};

    std::size_t next_ = 0;
    std::array<float, kFloorFrames> recent_{};
    std::size_t recentNext_ = 0;
    float floorDb_ = -200.0f;
    int speakingFrames_ = 0;
    int quietFrames_ = 0;
    bool speaking_ = false;
    double clock_ = 0.0;
};
