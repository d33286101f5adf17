#pragma once
// An engine on a simulated clock of 0.25 s frames (exact in binary, so second boundaries fall
// on frames), the UI on the null backend at the 1080 x 1920 reference size, the SDK's real
// aggregator and dispatcher, and runtime assets built from the shipped localization and
// styles. A Timeline records, with the real time of arrival, what the overlay announces.

#include <memory>
#include <string>
#include <vector>

#include "Engine/UI/NullUIBackend.h"
#include "Engine/UI/UISubsystem.h"
#include "Runtime/CoreInterfaces/ISubscriber.h"
#include "Runtime/Modules/Core/BuildPipeline/RuntimeAssets.h"
#include "Runtime/Modules/Core/BuildPipeline/RuntimeSettings.h"
#include "Runtime/Modules/Core/EventAggregator/EventAggregator.h"
#include "Runtime/Modules/Core/EventAggregator/MasterEvents/OverlayMasterEvent.h"
#include "Runtime/Modules/Core/EventAggregator/PlatformEvents/AdsPlatformEvent.h"
#include "Runtime/Modules/Core/EventAggregator/SharedEvents/PauseSharedEvent.h"
#include "Runtime/Modules/Core/EventDispatcher/EventDispatcher.h"
#include "Runtime/OverlayService/OverlayVariants/OverlayMinimal.h"
#include "tests/Support/EngineFixture.h"

namespace grell::test {

// "3.00 OverlayMasterEvent Countdown BeforePause", "3.00 PauseSharedEvent Countdown True", ...
class Timeline final
    : public dorvane::VantorGames::CoreInterfaces::ISubscriber<dorvane::VantorGames::CoreModules::OverlayMasterEvent>,
      public dorvane::VantorGames::CoreInterfaces::ISubscriber<dorvane::VantorGames::CoreModules::PauseSharedEvent>,
      public dorvane::VantorGames::CoreInterfaces::ISubscriber<dorvane::VantorGames::CoreModules::AdsPlatformEvent> {
public:
    explicit Timeline(std::shared_ptr<dorvane::VantorGames::CoreInterfaces::IEventAggregator> aggregator);
    ~Timeline() override;

    void OnEvent(dorvane::VantorGames::CoreModules::OverlayMasterEvent event) override;
    void OnEvent(dorvane::VantorGames::CoreModules::PauseSharedEvent event) override;
    void OnEvent(dorvane::VantorGames::CoreModules::AdsPlatformEvent event) override;

    // The entries without their times.
    std::vector<std::string> Events() const;

    std::vector<std::string> entries;

private:
    void Add(const std::string& what);
    std::shared_ptr<dorvane::VantorGames::CoreInterfaces::IEventAggregator> aggregator_;
};

// Registers the SDK's core module types and the engine's UI and render types, once per process:
// what the overlay's scene objects need.
void RegisterOverlayTypes();

class OverlayFixture : public grell::testing::EngineFixture {
protected:
    OverlayFixture();
    ~OverlayFixture() override;
    void TearDown() override;

    // The host, localized in English the way the language module starts it.
    std::unique_ptr<dorvane::VantorGames::OverlayService::OverlayMinimal> MakeOverlay();

    // Runs frames until the clock reads `seconds`.
    void AdvanceTo(double seconds);
    // The texts of the GUI commands of the last frame, in drawing order.
    std::vector<std::string> DrawnTexts() const;
    // Presses and releases the mouse at a top-left pixel over two frames.
    void ClickAt(float x, float yFromTop);

    std::shared_ptr<dorvane::VantorGames::CoreModules::EventAggregator> aggregator;
    std::shared_ptr<dorvane::VantorGames::CoreModules::EventDispatcher> dispatcher;
    std::shared_ptr<dorvane::VantorGames::CoreModules::RuntimeAssets> assets;
    std::shared_ptr<dorvane::VantorGames::CoreModules::RuntimeSettings> settings;
    engine::NullUIBackend* backend = nullptr;
    std::unique_ptr<engine::UISubsystem> ui;
    std::unique_ptr<Timeline> timeline;
    std::unique_ptr<dorvane::VantorGames::OverlayService::OverlayMinimal> overlay;
};

}  // namespace grell::test
