#pragma once
// Where frame time comes from: the real monotonic clock in play, a stepped simulated clock in
// tests and headless runs (each frame advances it by a fixed amount).

#include <chrono>

namespace engine {

class Clock {
public:
    virtual ~Clock() = default;
    // Seconds since the clock was made.
    virtual double Now() = 0;
    // Called once per frame before Now() is read for the frame.
    virtual void BeginFrame() {}
};

class RealClock final : public Clock {
public:
    RealClock() : start_(std::chrono::steady_clock::now()) {}
    double Now() override { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count(); }

private:
    std::chrono::steady_clock::time_point start_;
};

class SimulatedClock final : public Clock {
public:
    explicit SimulatedClock(double frameSeconds = 1.0 / 60.0) : frameSeconds_(frameSeconds) {}
    double Now() override { return now_; }
    void BeginFrame() override {
        if (started_) now_ += frameSeconds_;
        started_ = true;
    }
    // Tests may move time by any amount between frames.
    void Advance(double seconds) { now_ += seconds; }
    void SetFrameSeconds(double seconds) { frameSeconds_ = seconds; }
    double FrameSeconds() const { return frameSeconds_; }

private:
    double frameSeconds_;
    double now_ = 0.0;
    bool started_ = false;
};

}  // namespace engine
