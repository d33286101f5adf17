#include "Packages/TouchControls/InputFacade.h"

#include <cstdint>

#include "Engine/Core/Application.h"
#include "Engine/Core/Time.h"
#include "Engine/Input/Input.h"
#include "Packages/TouchControls/TouchLookZone.h"

namespace touchcontrols {
namespace {

// The zone follows one input state; it catches up once per frame on the first axis read, so
// several readers in one frame see the same drag. A frame without any read is a gap: the
// zone cannot tell where the fingers down then landed, so it resyncs.
struct LookZoneState {
    const engine::InputState* input = nullptr;
    std::int64_t frame = -1;
    TouchLookZone zone;
};

LookZoneState& State() {
    static LookZoneState state;
    return state;
}

glm::vec2 LookDelta() {
    engine::InputState* input = engine::InputState::CurrentOrNull();
    LookZoneState& state = State();
    if (!input) {
        state.zone.Reset();
        state.input = nullptr;
        return glm::vec2(0.0f);
    }
    const std::int64_t frame = engine::Time::FrameCount();
    if (state.input != input) {
        state.zone.Reset();
        state.input = input;
        state.frame = -1;
    }
    if (state.frame != frame) {
        if (state.frame == frame - 1)
            state.zone.Update(input->Touches(), engine::Screen::Width());
        else
            state.zone.Resync(input->Touches());
        state.frame = frame;
    }
    return state.zone.Delta() * InputFacade::LookUnitsPerPixel();
}

bool IsLookAxis(std::string_view name) { return name == "Mouse X" || name == "Mouse Y"; }

float MobileLook(std::string_view name) {
    const glm::vec2 delta = LookDelta();
    return name == "Mouse X" ? delta.x : delta.y;
}

// While the game is paused the pointer works the pause menu; it must not turn the view behind
// it. The look zone still follows its fingers, so a drag that outlasts the pause goes on.
bool LookHeld() { return engine::Time::TimeScale() == 0.0f; }

}  // namespace

float InputFacade::LookUnitsPerPixel() {
    const int width = engine::Screen::Width();
    return width > 0 ? kLookUnitsPerScreenWidth / static_cast<float>(width) : 0.0f;
}

float InputFacade::GetAxis(std::string_view name) {
    if (IsLookAxis(name)) {
        const float value = engine::Application::IsMobilePlatform() ? MobileLook(name) : engine::Input::GetAxis(name);
        return LookHeld() ? 0.0f : value;
    }
    return engine::Input::GetAxis(name);
}

float InputFacade::GetAxisRaw(std::string_view name) {
    if (IsLookAxis(name)) {
        const float value =
            engine::Application::IsMobilePlatform() ? MobileLook(name) : engine::Input::GetAxisRaw(name);
        return LookHeld() ? 0.0f : value;
    }
    return engine::Input::GetAxisRaw(name);
}

}  // namespace touchcontrols
