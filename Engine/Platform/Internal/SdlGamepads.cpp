/*
 * Opens game controllers as SDL announces them, keeps them by instance id and closes them on
 * removal or destruction. HandleDeviceEvent returns an event just when the set of open pads
 * changes; if the subsystem failed to start, it ignores everything.
 */
#include "Engine/Platform/Internal/SdlGamepads.h"

#include <string>

#include <SDL.h>

#include "Engine/Core/Log.h"

namespace engine {

SdlGamepads::SdlGamepads() {
    started_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!started_) Log::Warning(std::string("Gamepads are not available: ") + SDL_GetError());
}

SdlGamepads::~SdlGamepads() {
    // Pads are closed while the subsystem still runs; quitting it first would leave these pointers
    // dangling.
    for (auto& [id, controller] : open_) SDL_GameControllerClose(controller);
    if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

std::optional<PlatformEvent> SdlGamepads::HandleDeviceEvent(const SDL_Event& event) {
    if (!started_) return std::nullopt;
    if (event.type == SDL_CONTROLLERDEVICEADDED) {
        // `which` is a device index here; the pad is known by its instance id from now on.
        SDL_GameController* controller = SDL_GameControllerOpen(event.cdevice.which);
        if (!controller) {
            Log::Warning(std::string("A gamepad could not be opened: ") + SDL_GetError());
            return std::nullopt;
        }
        const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
        // Opening a pad again only raises SDL's reference count, so the extra close below leaves
        // the stored controller open.
        if (open_.count(id)) {
            SDL_GameControllerClose(controller);  // reported twice (present at start and added)
            return std::nullopt;
        }
        open_[id] = controller;
        const char* name = SDL_GameControllerName(controller);
        Log::Info(std::string("Gamepad connected: ") + (name ? name : "unnamed") + ".");
        return GamepadDeviceEvent{id, true};
    }
    if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
        auto it = open_.find(event.cdevice.which);
        // A pad that never opened has no entry, so its removal is not reported.
        if (it == open_.end()) return std::nullopt;
        SDL_GameControllerClose(it->second);
        open_.erase(it);
        Log::Info("Gamepad disconnected.");
        return GamepadDeviceEvent{event.cdevice.which, false};
    }
    return std::nullopt;
}

}  // namespace engine
