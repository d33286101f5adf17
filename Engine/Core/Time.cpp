/*
 * Static accessors over one TimeState, reached through a pointer that Bind sets. While inFixedStep
 * is set, both delta getters and the game time answer with the fixed step's values, so the same
 * gameplay code works in either kind of update.
 */
#include "Engine/Core/Time.h"

#include "Engine/Core/Exceptions.h"

namespace engine {
namespace {
TimeState fallbackState;  // used before any engine exists, so free functions never crash
TimeState* current = &fallbackState;
}  // namespace

// The state is not owned: its owner must bind null or another state before it goes away.
void Time::Bind(TimeState* state) { current = state ? state : &fallbackState; }
TimeState& Time::State() { return *current; }

float Time::DeltaTime() { return current->inFixedStep ? current->fixedDeltaTime : current->deltaTime; }
float Time::UnscaledDeltaTime() { return current->inFixedStep ? current->fixedDeltaTime : current->unscaledDeltaTime; }
double Time::GameTimeD() { return current->inFixedStep ? current->fixedTime : current->gameTime; }
float Time::UnscaledTime() { return static_cast<float>(current->unscaledTime); }
double Time::RealtimeD() { return current->realtime; }
float Time::FixedDeltaTime() { return current->fixedDeltaTime; }
void Time::SetFixedDeltaTime(float seconds) {
    // Written as a negated test so that NaN is refused too.
    if (!(seconds > 0.0f)) throw ArgumentOutOfRangeException("The fixed step must be positive.");
    current->fixedDeltaTime = seconds;
}
float Time::FixedTime() { return static_cast<float>(current->fixedTime); }
float Time::TimeScale() { return current->timeScale; }
// NaN also fails the comparison and becomes 0.
void Time::SetTimeScale(float scale) { current->timeScale = scale > 0.0f ? scale : 0.0f; }
std::int64_t Time::FrameCount() { return current->frameCount; }

}  // namespace engine
