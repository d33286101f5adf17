#pragma once
// The overlay host: it owns the module container, localizes every module on each
// LanguageMasterEvent, lays them out for the current screen after every frame's updates
// (dispatcher LateFrame) and draws the draw stack in every GUI pass (dispatcher GuiPass), where
// the immediate-mode calls land above the 3D image and the canvases. A variant supplies the
// modules and the default draw stack. Lives for the process; on destruction it unsubscribes
// and removes its handlers. Main thread only.

#include <memory>

#include "Runtime/CoreInterfaces/Handler.h"
#include "Runtime/CoreInterfaces/IEventAggregator.h"
#include "Runtime/CoreInterfaces/IEventDispatcher.h"
#include "Runtime/CoreInterfaces/ISubscriber.h"
#include "Runtime/Modules/Core/BuildPipeline/RuntimeAssets.h"
#include "Runtime/Modules/Core/BuildPipeline/RuntimeSettings.h"
#include "Runtime/Modules/Core/EventAggregator/MasterEvents/LanguageMasterEvent.h"
#include "Runtime/OverlayService/OverlayContainer/OverlayContainer.h"
#include "Runtime/OverlayService/ResponsiveValues.h"

namespace dorvane::VantorGames::OverlayService {

class OverlayWrapper : public CoreInterfaces::ISubscriber<CoreModules::LanguageMasterEvent> {
public:
    ~OverlayWrapper() override;
    OverlayWrapper(const OverlayWrapper&) = delete;
    OverlayWrapper& operator=(const OverlayWrapper&) = delete;

    // Localizes every module for the event's language.
    void OnEvent(CoreModules::LanguageMasterEvent eventToHandle) override;

    OverlayContainer& Container() noexcept { return overlayContainer; }
    // The values of the last frame (all zero before the first).
    const ResponsiveValues& CurrentResponsiveValues() const noexcept { return responsiveValues; }

protected:
    // Stores the four and creates the container; the variant's constructor then calls Initialize.
    OverlayWrapper(std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator,
                   std::shared_ptr<CoreInterfaces::IEventDispatcher> eventDispatcher,
                   std::shared_ptr<CoreModules::RuntimeAssets> runtimeAssets,
                   std::shared_ptr<CoreModules::RuntimeSettings> runtimeSettings);

    // The rest of the construction, in order: InitializeModules, SetDefaultDrawStack, subscribe
    // to LanguageMasterEvent, add the late-frame and GUI-pass handlers. Separate from the
    // constructor because a base constructor cannot reach the variant's overrides.
    void Initialize();

    virtual void InitializeModules() = 0;
    virtual void SetDefaultDrawStack() = 0;

    std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator;
    std::shared_ptr<CoreInterfaces::IEventDispatcher> eventDispatcher;
    std::shared_ptr<CoreModules::RuntimeAssets> runtimeAssets;
    std::shared_ptr<CoreModules::RuntimeSettings> runtimeSettings;  // kept, not read
    OverlayContainer overlayContainer;
    ResponsiveValues responsiveValues;

private:
    void OnLateFrame();
    void OnGuiPass();

    CoreInterfaces::Handler<> lateFrameHandler;
    CoreInterfaces::Handler<> guiPassHandler;
};

}  // namespace dorvane::VantorGames::OverlayService
