/*
 * Measures speech in a stereo stream by filtering each ear to the speech band and storing its
 * energy per frame in a short ring. The level over that ring is compared with the lowest level of
 * a longer history, and counters of loud and quiet frames turn the result into a start and an end
 * of speaking. Loud frames also add to the per-ear totals behind WordsBalanceDb. Timing rests on
 * frame counts, so Hear expects steady calls of 1/60 s each.
 */
#include "Assets/Scripts/ListeningEar.h"

#include <algorithm>
#include <cmath>

namespace {
namespace aa = engine::audio_analysis;

std::array<aa::Biquad, 3> SpeechBand(int frequency) {
    // The upper part of speech, 1 kHz to 5 kHz: there the head shades the far ear, and the
    // house's steady rumble (the drone, the rooms' air, the fridge's hum, all low) is not.
    // Lower, a room tone a few metres off to one side pulls the ears off a voice across the
    // room and hides a quiet one. Two high-pass sections for a steep edge.
    return {aa::Biquad::HighPass(1000.0, 0.707, frequency), aa::Biquad::HighPass(1000.0, 0.707, frequency),
            aa::Biquad::LowPass(5000.0, 0.707, frequency)};
}
}  // namespace

ListeningEar::ListeningEar(int frequency)
    : frequency_(frequency), left_(SpeechBand(frequency)), right_(SpeechBand(frequency)) {
    // -200 marks an empty slot: Hear skips values up to -190, so unused slots do not lower the
    // floor.
    recent_.fill(-200.0f);
}

void ListeningEar::Hear(std::span<const float> stereo) {
    double left = 0.0, right = 0.0;
    const std::size_t frames = stereo.size() / 2;
    for (std::size_t i = 0; i < frames; ++i) {
        float l = stereo[2 * i], r = stereo[2 * i + 1];
        // The filters carry state from one sample and frame to the next, which is why each ear has
        // its own set.
        for (auto& filter : left_) l = filter.Process(l);
        for (auto& filter : right_) r = filter.Process(r);
        left += static_cast<double>(l) * l;
        right += static_cast<double>(r) * r;
    }
    leftEnergy_[next_] = left;
    rightEnergy_[next_] = right;
    samples_[next_] = frames;
    next_ = (next_ + 1) % kWindow;
    clock_ += static_cast<double>(frames) / frequency_;

    // Read after the ring is updated, so the level includes this frame.
    const float level = LevelDb();
    recent_[recentNext_] = frames > 0 ? level : -200.0f;
    recentNext_ = (recentNext_ + 1) % kFloorFrames;
    // The whole history is searched again because the old minimum may just have been overwritten.
    // A sound that holds its level for all 300 frames becomes the floor itself and stops counting
    // as speech.
    float floor = 0.0f;
    bool any = false;
    for (float heard : recent_) {
        if (heard <= -190.0f) continue;
        floor = any ? std::min(floor, heard) : heard;
        any = true;
    }
    floorDb_ = any ? floor : -200.0f;
    // Two thresholds keep the state from flickering: over a floor of -60 dB, a frame counts as
    // loud above -52 but as quiet only at -54 or below.
    speakingFrames_ = any && level > floorDb_ + kOverFloorDb ? speakingFrames_ + 1 : 0;
    quietFrames_ = any && level > floorDb_ + kOverFloorDb - 2.0f ? 0 : quietFrames_ + 1;
    if (speakingFrames_ == 1 && !speaking_) {
        peakDb_ = level;
        // The start is noted at the first loud frame but becomes the onset only after six in a
        // row, so a shorter noise leaves onset_ alone.
        candidateOnset_ = clock_;
    }
    if (speakingFrames_ > 0 || speaking_) peakDb_ = std::max(peakDb_ - kPeakSinkDbPerFrame, level);
    if (speakingFrames_ >= kOnsetFrames && !speaking_) {
        speaking_ = true;
        onset_ = candidateOnset_;
    }
    // Comes after the onset check, so lastLoud_ is already current in the frame speaking begins
    // and SpeakingSeconds cannot use an older stretch's value.
    if (speaking_ && quietFrames_ == 0) lastLoud_ = clock_;
    if (quietFrames_ >= kEndFrames && speaking_) {
        speaking_ = false;
        // Measured to the last loud frame, which leaves out the 30 quiet frames that ended the
        // stretch.
        lastStretch_ = lastLoud_ - onset_;
    }
    if (frames > 0 && (speaking_ || speakingFrames_ > 0)) {
        // Uses this frame alone, not the 0.2 s window, so gaps between words drop out: with a peak
        // of -30 dB, a frame below -40 is not added.
        const float frameLevel = aa::PowerDecibels((left + right) / static_cast<double>(2 * frames));
        if (frameLevel >= peakDb_ - kWordsWithinDb) {
            wordsLeft_ += left;
            wordsRight_ += right;
            ++wordsFrames_;
        }
    }
}

void ListeningEar::ForgetQuiet() {
    recent_.fill(-200.0f);
    floorDb_ = -200.0f;
}

void ListeningEar::BeginBalance() {
    wordsLeft_ = 0.0;
    wordsRight_ = 0.0;
    wordsFrames_ = 0;
}

float ListeningEar::WordsBalanceDb() const {
    // A silent ear would make the ratio zero or infinite, so 0 dB is returned, the same as for
    // balanced ears. Twice the energy on the left gives about +3 dB.
    if (!(wordsLeft_ > 0.0) || !(wordsRight_ > 0.0)) return 0.0f;
    return static_cast<float>(10.0 * std::log10(wordsLeft_ / wordsRight_));
}

void ListeningEar::Restart() {
    leftEnergy_.fill(0.0);
    rightEnergy_.fill(0.0);
    samples_.fill(0);
    // Speaking is dropped without updating lastStretch_, so LastStretchSeconds still tells of the
    // last stretch that ended by itself. The clock and the filters run on.
    speakingFrames_ = 0;
    quietFrames_ = 0;
    speaking_ = false;
    peakDb_ = -200.0f;
    BeginBalance();
}

float ListeningEar::LevelDb() const {
    double energy = 0.0;
    std::size_t count = 0;
    for (std::size_t i = 0; i < kWindow; ++i) {
        energy += leftEnergy_[i] + rightEnergy_[i];
        // Two samples per frame, because the energies of both ears are summed. Dividing by the
        // stored counts weights frames of unequal length correctly.
        count += samples_[i] * 2;
    }
    return count == 0 ? -200.0f : aa::PowerDecibels(energy / static_cast<double>(count));
}

float ListeningEar::BalanceDb() const {
    double left = 0.0, right = 0.0;
    for (std::size_t i = 0; i < kWindow; ++i) {
        left += leftEnergy_[i];
        right += rightEnergy_[i];
    }
    if (!(left > 0.0) || !(right > 0.0)) return 0.0f;
    return static_cast<float>(10.0 * std::log10(left / right));
}
