#pragma once
// The shared engine fixture plus what the menu, prologue and player need: physics, audio (a
// recording backend) and UI subsystems, the game's types, the SDK started as the game starts
// it, and helpers to build small scenes and to count interstitial requests.

#include <memory>
#include <string>

#include "tests/Assets/MenuAndPlayer/RecordingAudioBackend.h"
#include "tests/Support/EngineFixture.h"

namespace engine {
class GameObject;
}

namespace grell::testing {

class MenuAndPlayerFixture : public EngineFixture {
protected:
    MenuAndPlayerFixture();
    ~MenuAndPlayerFixture() override;

    // Behave as a mobile device (or not) from the SDK's start on; call before StartSdk.
    void SetMobile(bool mobile);
    // Runs the SDK's start-up hook, as the engine does before the first scene.
    void StartSdk();

    // Builds objects from scene JSON text ({"objects": [...]}) into the current engine.
    void Build(const std::string& sceneJson);
    engine::GameObject* Find(const std::string& name) const;
    // Interstitials asked of the SDK so far (the simulated ads module logs each request).
    int InterstitialRequests() const;

    RecordingAudioBackend& audio();

private:
    struct Subsystems;
    std::unique_ptr<Subsystems> subsystems_;
};

}  // namespace grell::testing
