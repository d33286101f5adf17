/*
 * Turns button presses into scene loads. StartLevel loads at once; the other public methods start
 * a coroutine and return, and the load follows when its wait ends. LoadLevelNext hands its target
 * over through the nextLevel field, while the other coroutines use a fixed name or the active
 * scene.
 */
#include "Assets/Scripts/LoadLevel.h"

#include <functional>

#include "Engine/Core/Engine.h"
#include "Engine/Core/Fields.h"
#include "Runtime/Master/VantorSDK.h"

using dorvane::VantorGames::VantorSDK;

namespace {

void RequestInterstitial() { VantorSDK::Ads()->InvokeInterstitial(std::function<void()>()); }

void ReloadActiveScene() {
    // The name is looked up when the wait is over, so this reloads the scene active at that
    // moment.
    engine::Engine& engine = engine::Engine::Current();
    engine.LoadScene(engine.ActiveSceneName());
}

}  // namespace

void LoadLevel::VisitFields(engine::FieldVisitor& visitor) { visitor.Field("nextLevel", nextLevel); }

void LoadLevel::StartLevel() {
    RequestInterstitial();
    engine::Engine::Current().LoadScene("Gane");
}

void LoadLevel::Restart() {
    RequestInterstitial();
    VantorSDK::Time()->SetScale(1.0f);
    StartCoroutine(Loading());
}

void LoadLevel::RestartDelet() {
    RequestInterstitial();
    StartCoroutine(DeleteSave());
}

void LoadLevel::LoadLevelNext(std::string level) {
    // LoadingLevel takes no argument and reads this field after its wait, so a second call during
    // the wait replaces the name the first routine will load.
    nextLevel = std::move(level);
    RequestInterstitial();
    StartCoroutine(LoadingLevel());
}

void LoadLevel::ExitGame() {
    RequestInterstitial();
    StartCoroutine(ExitMenu());
}

engine::Routine LoadLevel::Loading() {
    co_await engine::WaitForSecondsRealtime(kSwitchDelaySeconds);
    VantorSDK::Audio()->SetVolume(1.0f);
    ReloadActiveScene();
}

engine::Routine LoadLevel::DeleteSave() {
    co_await engine::WaitForSecondsRealtime(kSwitchDelaySeconds);
    VantorSDK::Audio()->SetVolume(1.0f);
    // Erasing and saving come before the reload, so the restarted scene does not read the old
    // entries.
    VantorSDK::Prefs()->DeleteAll();
    VantorSDK::Prefs()->Save();
    ReloadActiveScene();
}

engine::Routine LoadLevel::LoadingLevel() {
    co_await engine::WaitForSecondsRealtime(kSwitchDelaySeconds);
    RequestInterstitial();
    VantorSDK::Audio()->SetVolume(1.0f);
    engine::Engine::Current().LoadScene(nextLevel);
}

engine::Routine LoadLevel::ExitMenu() {
    co_await engine::WaitForSecondsRealtime(kSwitchDelaySeconds);
    VantorSDK::Audio()->SetVolume(1.0f);
    engine::Engine::Current().LoadScene("Menu");
}
