#pragma once
// The pause control the runtime assets ship. Pausing freezes the engine's time (scale 0),
// silences and pauses the audio listener and switches off every UI event system, remembering
// each one's enabled flag; resuming restores the buffered time scale, volume and pause state
// and gives each remembered event system back its flag. Event systems that appeared during the
// pause keep their state; those destroyed during it are simply not found again.

#include <cstdint>
#include <map>
#include <utility>

#include "Engine/Core/Object.h"
#include "Engine/UI/EventSystem.h"
#include "Runtime/Modules/Core/Templates/BasePauseTemplate.h"

namespace dorvane::VantorGames::CoreModules {

class DefaultPauseTemplate final : public BasePauseTemplate {
public:
    void Pause() override;
    void Resume() override;

    // The event systems seen by the last Pause(), by instance id, with the flag each had.
    const std::map<std::uint64_t, std::pair<engine::Ref<engine::EventSystem>, bool>>& EventSystemsBuffer() const {
        return eventSystemsBuffer;
    }

private:
    std::map<std::uint64_t, std::pair<engine::Ref<engine::EventSystem>, bool>> eventSystemsBuffer;
};

}  // namespace dorvane::VantorGames::CoreModules
