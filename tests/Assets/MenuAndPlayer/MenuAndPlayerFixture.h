#pragma once
// The game-scene fixture as the menu, prologue and player need it: audio on a recording
// backend, the SDK started as the game starts it, and a helper to count interstitial requests.

#include <string>

#include "tests/Assets/MenuAndPlayer/RecordingAudioBackend.h"
#include "tests/Support/GameSceneFixture.h"

namespace engine {
class GameObject;
}

namespace grell::testing {

class MenuAndPlayerFixture : public GameSceneFixture {
protected:
    MenuAndPlayerFixture();
    ~MenuAndPlayerFixture() override;

    // Behave as a mobile device (or not) from the SDK's start on; call before StartSdk.
    void SetMobile(bool mobile);
    // Runs the SDK's start-up hook, as the engine does before the first scene.
    void StartSdk();

    engine::GameObject* Find(const std::string& name) const;
    // Interstitials asked of the SDK so far (the simulated ads module logs each request).
    int InterstitialRequests() const;

    RecordingAudioBackend& audio();
};

}  // namespace grell::testing
