#pragma once
// The engine fixture with the game's ad types registered, a Lumen SDK installed from one of
// the simulation files beside these tests (fixed seed), a pump object, and a record of the
// SDK's interstitial and rewarded events with the game-clock time they arrived at.

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Signal.h"
#include "Packages/Mediation/Lumen.h"
#include "tests/Support/EngineFixture.h"

class AdController;

namespace grell::testing {

struct AdEventRecord {
    std::string kind;  // "loaded", "loadFailed", "displayFailed", "hidden"
    std::string adUnitId;
    float gameTime;
};

class AdsFixture : public EngineFixture {
protected:
    AdsFixture();
    ~AdsFixture() override;

    // Installs a fresh SDK from tests/Assets/Ads/Simulation/<name>.json. presenter: null gives a
    // HeadlessPresenter whose full-screen ads close after `fullscreenSeconds` real seconds.
    void InstallLumen(const std::string& simulation, std::unique_ptr<lumen::IAdPresenter> presenter = nullptr,
                      double fullscreenSeconds = 1.0);
    lumen::Sdk& sdk() { return lumen::Lumen::Get(); }
    lumen::HeadlessPresenter* headless() { return headless_; }

    // A controller on its own root object, woken after `configure` has set its fields.
    template <class Configure>
    AdController* MakeController(Configure configure);
    AdController* MakeController();

    // Events of one format ("Interstitial" or "Rewarded") in arrival order.
    std::vector<AdEventRecord> EventsOf(const std::string& format, const std::string& kind) const;
    std::size_t LogCount(const std::string& text) const;

    std::vector<AdEventRecord> interstitialEvents;
    std::vector<AdEventRecord> rewardedEvents;

private:
    void RecordEvents();
    engine::GameObject* PrepareControllerObject();
    AdController* WakeController(engine::GameObject* object);

    lumen::HeadlessPresenter* headless_ = nullptr;
    std::vector<engine::Connection> connections_;
};

template <class Configure>
AdController* AdsFixture::MakeController(Configure configure) {
    engine::GameObject* object = PrepareControllerObject();
    AdController* controller = WakeController(object);
    configure(*controller);
    object->SetActive(true);
    return controller;
}

}  // namespace grell::testing
