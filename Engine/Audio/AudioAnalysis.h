#pragma once
// Measuring what is heard: band energies, A-weighted levels and reverb decay of rendered audio.
// Used by the tests of the spatial mix, the mix-margin tool and the listening player. Samples
// are floats; stereo is interleaved (left, right). No allocation in the streaming filter.

#include <cstddef>
#include <span>
#include <vector>

namespace engine::audio_analysis {

// 10 log10(power), with a floor of -200 dB for silence.
float PowerDecibels(double power);

// One channel (0 left, 1 right) of interleaved stereo, or the mean of both for channel -1.
std::vector<float> Channel(std::span<const float> stereo, int channel);

// Mean power per frequency bin of `mono` (Hann-windowed 4096-point frames, half overlapping),
// bin k at k x frequency / 4096 Hz. Shorter input is zero-padded to one frame.
std::vector<double> PowerSpectrum(std::span<const float> mono);
inline constexpr int kSpectrumSize = 4096;

// Power of `mono` between lo and hi hertz (sum of the spectrum's bins in the band).
double BandPower(std::span<const float> mono, int frequency, float loHertz, float hiHertz);

// The A-weighting curve's gain (power ratio, 1 at 1 kHz) at `hertz`.
double AWeight(double hertz);
// Level of `mono` in dB (A-weighted, relative to a full-scale power of 1).
float AWeightedDecibels(std::span<const float> mono, int frequency);

// A second-order filter (RBJ cookbook), run sample by sample.
class Biquad {
public:
    static Biquad BandPass(double centreHertz, double q, int frequency);
    static Biquad HighPass(double cornerHertz, double q, int frequency);
    static Biquad LowPass(double cornerHertz, double q, int frequency);
    float Process(float x);
    void Reset() { x1_ = x2_ = y1_ = y2_ = 0.0; }

private:
    static Biquad Normalised(double b0, double b1, double b2, double a0, double a1, double a2);
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// Reverb decay of an impulse response: Schroeder's backward integral of the squared signal,
// a straight line fitted from -5 to -35 dB, its slope as the time to fall by 60 dB (T30), in
// seconds. 0 when the response does not fall by 35 dB.
float DecayTimeT30(std::span<const float> mono, int frequency);

}  // namespace engine::audio_analysis
