/*
 * Measures rendered samples in two ways: by spectrum and in time. BandPower and AWeightedDecibels
 * both sum the bins of PowerSpectrum, which averages windowed transforms, so their results are
 * mean powers on one scale. The filters and the decay fit work on the samples directly. A Biquad
 * carries its history from one Process call to the next, so each stream needs its own, or a Reset
 * in between.
 */
#include "Engine/Audio/AudioAnalysis.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

namespace engine::audio_analysis {
namespace {

// In-place forward transform without scaling. The size must be a power of two, because the passes
// halve and double it.
void Fft(std::vector<std::complex<double>>& a) {
    const std::size_t n = a.size();
    // Reorders the input by bit-reversed index: j counts upward with its carry running from the
    // top bit down. For n = 8 it goes 4, 2, 6, 1, 5, 3, 7, and i < j lets each pair be swapped
    // only once.
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    // Each pass joins neighbouring transforms of len / 2 points into one of len, with w stepping
    // round the unit circle.
    for (std::size_t len = 2; len <= n; len <<= 1) {
        const double angle = -2.0 * std::numbers::pi / static_cast<double>(len);
        const std::complex<double> step(std::cos(angle), std::sin(angle));
        for (std::size_t i = 0; i < n; i += len) {
            std::complex<double> w(1.0);
            for (std::size_t k = 0; k < len / 2; ++k) {
                const auto u = a[i + k];
                const auto v = a[i + k + len / 2] * w;
                a[i + k] = u + v;
                a[i + k + len / 2] = u - v;
                w *= step;
            }
        }
    }
}

}  // namespace

float PowerDecibels(double power) {
    // The negated test also sends NaN to the floor; 1e-20 is exactly -200 dB, so the curve has no
    // jump there.
    if (!(power > 1e-20)) return -200.0f;
    return static_cast<float>(10.0 * std::log10(power));
}

std::vector<float> Channel(std::span<const float> stereo, int channel) {
    std::vector<float> out(stereo.size() / 2);
    for (std::size_t i = 0; i < out.size(); ++i) {
        out[i] = channel < 0 ? 0.5f * (stereo[2 * i] + stereo[2 * i + 1])
                             : stereo[2 * i + static_cast<std::size_t>(channel)];
    }
    return out;
}

std::vector<double> PowerSpectrum(std::span<const float> mono) {
    constexpr std::size_t n = kSpectrumSize;
    std::vector<double> window(n);
    double windowPower = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        // Dividing by n rather than n - 1 makes the window periodic, so copies shifted by half a
        // frame add up to 1.
        window[i] = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * static_cast<double>(i) / n);
        windowPower += window[i] * window[i];
    }
    std::vector<double> power(n / 2 + 1, 0.0);
    std::vector<std::complex<double>> frame(n);
    int frames = 0;
    // The first frame runs whatever the length, so empty input gives zeros and the division by
    // frames is never by zero. After it only full frames count: 5000 samples give one frame and
    // the last 904 are left out.
    for (std::size_t start = 0; frames == 0 || start + n <= mono.size(); start += n / 2) {
        for (std::size_t i = 0; i < n; ++i) {
            const double x = start + i < mono.size() ? mono[start + i] : 0.0;
            frame[i] = x * window[i];
        }
        Fft(frame);
        // One-sided, scaled so the sum over bins is the signal's mean power.
        for (std::size_t k = 0; k <= n / 2; ++k) {
            // Bins 0 and n / 2 have no mirrored negative frequency; the others stand for two and
            // count double.
            const double scale = (k == 0 || k == n / 2) ? 1.0 : 2.0;
            power[k] += scale * std::norm(frame[k]) / (windowPower * n);
        }
        ++frames;
        if (start + n >= mono.size()) break;
    }
    for (double& p : power) p /= frames;
    return power;
}

double BandPower(std::span<const float> mono, int frequency, float loHertz, float hiHertz) {
    const auto power = PowerSpectrum(mono);
    const double binHertz = static_cast<double>(frequency) / kSpectrumSize;
    double sum = 0.0;
    for (std::size_t k = 0; k < power.size(); ++k) {
        const double hertz = static_cast<double>(k) * binHertz;
        // The upper edge is excluded, so adjoining bands share no bin. At 48000 Hz bins lie about
        // 11.72 Hz apart, and 100 to 200 Hz takes bins 9 to 17.
        if (hertz >= loHertz && hertz < hiHertz) sum += power[k];
    }
    return sum;
}

double AWeight(double f) {
    if (f <= 0.0) return 0.0;
    const double f2 = f * f;
    const double ra =
        (12194.0 * 12194.0 * f2 * f2) /
        ((f2 + 20.6 * 20.6) * std::sqrt((f2 + 107.7 * 107.7) * (f2 + 737.9 * 737.9)) * (f2 + 12194.0 * 12194.0));
    // +2.00 dB puts 1 kHz at 0 dB.
    const double gain = ra * std::pow(10.0, 2.0 / 20.0);
    // Squared because the weight multiplies powers: an amplitude gain of 0.5 becomes 0.25.
    return gain * gain;
}

float AWeightedDecibels(std::span<const float> mono, int frequency) {
    const auto power = PowerSpectrum(mono);
    const double binHertz = static_cast<double>(frequency) / kSpectrumSize;
    double sum = 0.0;
    for (std::size_t k = 0; k < power.size(); ++k) sum += power[k] * AWeight(static_cast<double>(k) * binHertz);
    return PowerDecibels(sum);
}

// Dividing by a0 makes the leading feedback coefficient 1, which is why Process has no a0 term.
Biquad Biquad::Normalised(double b0, double b1, double b2, double a0, double a1, double a2) {
    Biquad q;
    q.b0_ = b0 / a0;
    q.b1_ = b1 / a0;
    q.b2_ = b2 / a0;
    q.a1_ = a1 / a0;
    q.a2_ = a2 / a0;
    return q;
}

Biquad Biquad::BandPass(double centre, double qFactor, int frequency) {
    const double w = 2.0 * std::numbers::pi * centre / frequency;
    const double alpha = std::sin(w) / (2.0 * qFactor);
    // These coefficients give a gain of 1 at the centre, whatever the qFactor.
    return Normalised(alpha, 0.0, -alpha, 1.0 + alpha, -2.0 * std::cos(w), 1.0 - alpha);
}

Biquad Biquad::HighPass(double corner, double qFactor, int frequency) {
    const double w = 2.0 * std::numbers::pi * corner / frequency;
    const double alpha = std::sin(w) / (2.0 * qFactor);
    const double c = std::cos(w);
    // The three feed-forward terms sum to zero, so a constant input dies away.
    return Normalised((1.0 + c) / 2.0, -(1.0 + c), (1.0 + c) / 2.0, 1.0 + alpha, -2.0 * c, 1.0 - alpha);
}

Biquad Biquad::LowPass(double corner, double qFactor, int frequency) {
    const double w = 2.0 * std::numbers::pi * corner / frequency;
    const double alpha = std::sin(w) / (2.0 * qFactor);
    const double c = std::cos(w);
    // Feed-forward and feedback terms have equal sums, so a constant input passes at gain 1.
    return Normalised((1.0 - c) / 2.0, 1.0 - c, (1.0 - c) / 2.0, 1.0 + alpha, -2.0 * c, 1.0 - alpha);
}

float Biquad::Process(float x) {
    const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    // The older value moves first; the other way round, both slots would hold the newest sample.
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return static_cast<float>(y);
}

float DecayTimeT30(std::span<const float> mono, int frequency) {
    if (mono.empty()) return 0.0f;
    // Schroeder: energy still to come at each sample.
    std::vector<double> remaining(mono.size());
    double sum = 0.0;
    for (std::size_t i = mono.size(); i-- > 0;) {
        sum += static_cast<double>(mono[i]) * mono[i];
        remaining[i] = sum;
    }
    // Silence would make the ratios below 0 / 0.
    if (!(sum > 0.0)) return 0.0f;
    // Fit from where the curve first falls 5 dB to where it falls 35 dB.
    std::size_t begin = mono.size(), end = mono.size();
    for (std::size_t i = 0; i < remaining.size(); ++i) {
        const double db = 10.0 * std::log10(remaining[i] / sum);
        if (begin == mono.size() && db <= -5.0) begin = i;
        if (db <= -35.0) {
            end = i;
            break;
        }
    }
    // Without both marks on different samples there is no line to fit.
    if (begin >= end || end == mono.size()) return 0.0f;
    double n = 0, sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (std::size_t i = begin; i <= end; ++i) {
        const double x = static_cast<double>(i) / frequency;
        const double y = 10.0 * std::log10(remaining[i] / sum);
        n += 1;
        sx += x;
        sy += y;
        sxx += x * x;
        sxy += x * y;
    }
    // Least-squares slope; -120 dB per second, for example, gives 0.5 s below.
    const double slope = (n * sxy - sx * sy) / (n * sxx - sx * sx);  // dB per second
    if (!(slope < 0.0)) return 0.0f;
    return static_cast<float>(-60.0 / slope);
}

}  // namespace engine::audio_analysis
