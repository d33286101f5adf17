#pragma once
// The built-in player's hearing (--autoplay=ear): it is given the engine's rendered stereo mix,
// frame by frame, and keeps what an ear can tell of it: how loud the upper speech band (1 kHz
// to 5 kHz, where the drone and the rooms' rumble are not) is now, against the quiet it has heard lately; whether
// something speaks (loud for a moment, held through the gaps between words) and for how long;
// and which ear hears it louder, over the words alone. Nothing else reaches it. No allocation.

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
    // How long the present speaking has lasted, from its first loud frame to its latest, s
    // (0 while none); and how long the one before it lasted. A voice speaks for seconds at a
    // time, a door or a creak for about one.
    double SpeakingSeconds() const { return speaking_ ? lastLoud_ - onset_ : 0.0; }
    double LastStretchSeconds() const { return lastStretch_; }
    // The loudest level of the present speaking (or, before it, since the onset), dB; it sinks
    // by 6 dB a second, so that a loud knock does not outweigh the quieter words that follow.
    float PeakDb() const { return peakDb_; }
    // Left over right, dB, over only the loud moments (within 10 dB of PeakDb) since the last
    // BeginBalance: the words themselves, not the room ringing or the house between them.
    void BeginBalance();
    float WordsBalanceDb() const;
    // How many frames of 1/60 s WordsBalanceDb holds.
    int WordsFrames() const { return wordsFrames_; }
    // Forgets what it heard just now (the window, the speaking) but keeps the quiet it knows:
    // for a listener whose own steps drown everything, what comes after them starts afresh.
    void Restart();
    // Forgets the quiet too: a listener who walked somewhere else learns the quiet of the new
    // place afresh.
    void ForgetQuiet();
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
    float peakDb_ = -200.0f;
    double wordsLeft_ = 0.0, wordsRight_ = 0.0;
    int wordsFrames_ = 0;
    static constexpr float kWordsWithinDb = 10.0f;
    static constexpr float kPeakSinkDbPerFrame = 0.1f;
    int speakingFrames_ = 0;
    int quietFrames_ = 0;
    bool speaking_ = false;
    double clock_ = 0.0;
    double candidateOnset_ = 0.0, onset_ = 0.0, lastLoud_ = 0.0, lastStretch_ = 0.0;
};
