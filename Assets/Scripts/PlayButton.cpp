/*
 * Leads the player from the menu into the game. StartLoading and StartSaveLoading differ only in
 * the erased preferences; both end in the same coroutine, which reveals the start button. Opening
 * the scene is a separate step, LoadLevel1, so the coroutine itself loads nothing.
 */
#include "Assets/Scripts/PlayButton.h"

#include <functional>

#include "Engine/Core/Application.h"
#include "Engine/Core/Engine.h"
#include "Engine/Core/Fields.h"
#include "Engine/Input/Input.h"
#include "Runtime/Master/VantorSDK.h"

using dorvane::VantorGames::VantorSDK;

void PlayButton::VisitFields(engine::FieldVisitor& visitor) {
    visitor.Field("panelLoading", panelLoading);
    visitor.Field("textLoading", textLoading);
    visitor.Field("buttonStart", buttonStart);
}

void PlayButton::Start() {
    VantorSDK::Analytics()->GameIsReady();
    // The wait in LoadLevel runs on game time: with the scale still at 0 it would not end and the
    // start button would stay hidden.
    VantorSDK::Time()->SetScale(1.0f);
}

void PlayButton::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) engine::Application::Quit();
}

void PlayButton::StartLoading() {
    VantorSDK::Ads()->InvokeInterstitial(std::function<void()>());
    VantorSDK::Prefs()->DeleteAll();
    VantorSDK::Prefs()->Save();
    panelLoading->SetActive(true);
    StartCoroutine(LoadLevel());
}

void PlayButton::StartSaveLoading() {
    VantorSDK::Ads()->InvokeInterstitial(std::function<void()>());
    panelLoading->SetActive(true);
    StartCoroutine(LoadLevel());
}

engine::Routine PlayButton::LoadLevel() {
    co_await engine::WaitForSeconds(kLoadingSeconds);
    textLoading->SetActive(false);
    buttonStart->SetActive(true);
}

void PlayButton::LoadLevel1() { engine::Engine::Current().LoadScene("Prologue"); }
