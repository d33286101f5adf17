/*
 * Connects the overlay container to the aggregator and the dispatcher: language events reach the
 * modules as Localize, late frames as Recalculate and GUI passes as Draw. The constructor only
 * stores its arguments; nothing is connected until Initialize runs.
 */
#include "Runtime/OverlayService/OverlayWrapper/OverlayWrapper.h"

#include "Engine/Core/Application.h"

namespace dorvane::VantorGames::OverlayService {

OverlayWrapper::OverlayWrapper(std::shared_ptr<CoreInterfaces::IEventAggregator> aggregator,
                               std::shared_ptr<CoreInterfaces::IEventDispatcher> dispatcher,
                               std::shared_ptr<CoreModules::RuntimeAssets> assets,
                               std::shared_ptr<CoreModules::RuntimeSettings> settings)
    : eventAggregator(std::move(aggregator)),
      eventDispatcher(std::move(dispatcher)),
      runtimeAssets(std::move(assets)),
      runtimeSettings(std::move(settings)) {}

OverlayWrapper::~OverlayWrapper() {
    eventAggregator->Unsubscribe<CoreModules::LanguageMasterEvent>(this);
    // The handlers capture this, so neither may stay with the dispatcher once the object is gone.
    if (lateFrameHandler) eventDispatcher->RemoveLateFrame(lateFrameHandler);
    if (guiPassHandler) eventDispatcher->RemoveGuiPass(guiPassHandler);
}

void OverlayWrapper::Initialize() {
    // Modules come first because stacking a type that isn't registered throws.
    InitializeModules();
    SetDefaultDrawStack();
    eventAggregator->Subscribe<CoreModules::LanguageMasterEvent>(this);
    lateFrameHandler = CoreInterfaces::Handler<>([this] { OnLateFrame(); });
    guiPassHandler = CoreInterfaces::Handler<>([this] { OnGuiPass(); });
    eventDispatcher->AddLateFrame(lateFrameHandler);
    eventDispatcher->AddGuiPass(guiPassHandler);
}

void OverlayWrapper::OnEvent(CoreModules::LanguageMasterEvent event) {
    overlayContainer.LocalizeModules(event.languageType);
}

void OverlayWrapper::OnLateFrame() {
    // The screen size is read afresh each time, so a resize reaches the layout at the next late
    // frame.
    responsiveValues =
        ResponsiveValues(static_cast<float>(engine::Screen::Width()), static_cast<float>(engine::Screen::Height()));
    overlayContainer.RecalculateModules(responsiveValues);
}

void OverlayWrapper::OnGuiPass() { overlayContainer.DrawStack(); }

}  // namespace dorvane::VantorGames::OverlayService
