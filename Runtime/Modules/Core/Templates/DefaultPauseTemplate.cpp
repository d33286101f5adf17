/*
 * Pause writes fixed values straight to the engine and leaves the inherited buffers alone, so
 * Resume applies whatever they hold by then. The event systems' flags travel through a map that
 * Pause fills and Resume empties.
 */
#include "Runtime/Modules/Core/Templates/DefaultPauseTemplate.h"

#include "Engine/Audio/AudioListener.h"
#include "Engine/Core/Engine.h"
#include "Engine/Core/Time.h"

namespace dorvane::VantorGames::CoreModules {
namespace {

// Without a running engine the list is empty, so the loops below do nothing while time and audio
// are still set.
std::vector<engine::EventSystem*> AllEventSystems() {
    engine::Engine* running = engine::Engine::CurrentOrNull();
    if (running == nullptr) return {};
    return running->FindObjectsOfType<engine::EventSystem>(true);
}

}  // namespace

void DefaultPauseTemplate::Pause() {
    engine::Time::SetTimeScale(0.0f);
    engine::AudioListener::SetVolume(0.0f);
    engine::AudioListener::SetPause(true);
    for (engine::EventSystem* eventSystem : AllEventSystems()) {
        // The flag has to be read before the switch-off below, and a second Pause would overwrite
        // it with false.
        eventSystemsBuffer.insert_or_assign(
            eventSystem->InstanceId(),
            std::pair(engine::Ref<engine::EventSystem>(eventSystem), eventSystem->Enabled()));
        eventSystem->SetEnabled(false);
    }
}

void DefaultPauseTemplate::Resume() {
    engine::Time::SetTimeScale(timeScaleBuffer);
    engine::AudioListener::SetVolume(audioVolumeBuffer);
    engine::AudioListener::SetPause(audioPauseBuffer);
    for (engine::EventSystem* eventSystem : AllEventSystems()) {
        const auto found = eventSystemsBuffer.find(eventSystem->InstanceId());
        // A system that was already off before the pause gets false back and stays off.
        if (found != eventSystemsBuffer.end()) eventSystem->SetEnabled(found->second.second);
    }
    eventSystemsBuffer.clear();
}

}  // namespace dorvane::VantorGames::CoreModules
