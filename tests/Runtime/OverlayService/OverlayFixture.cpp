/*
 * Sets up an engine, a recording UI backend and the shared services an overlay needs, then lets a
 * test drive frames and read back what happened. The constructor wires the parts together,
 * MakeOverlay builds the overlay on top of them, and AdvanceTo and ClickAt move the engine
 * forward. Results come back by two paths: published events land in the Timeline as text, and draw
 * commands stay in the backend until DrawnTexts reads them. Teardown takes the parts down in a
 * fixed order because several of them hold plain pointers to each other.
 */
#include "tests/Runtime/OverlayService/OverlayFixture.h"

#include <cstdio>

#include "Engine/Core/Application.h"
#include "Engine/Core/Resources.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Render/RenderTypes.h"
#include "Engine/UI/RegisterUITypes.h"
#include "Runtime/Modules/Core/CoreModulesTypes.h"

namespace grell::test {

using namespace dorvane::VantorGames;

// The aggregator is given a plain pointer to this object, once for each event type. The shared
// pointer kept here makes sure the aggregator still exists when the destructor unsubscribes.
Timeline::Timeline(std::shared_ptr<CoreInterfaces::IEventAggregator> aggregator) : aggregator_(std::move(aggregator)) {
    aggregator_->Subscribe<CoreModules::OverlayMasterEvent>(this);
    aggregator_->Subscribe<CoreModules::PauseSharedEvent>(this);
    aggregator_->Subscribe<CoreModules::AdsPlatformEvent>(this);
}

// Must mirror the subscriptions of the constructor; one left out would leave the aggregator with a
// pointer to a destroyed object.
Timeline::~Timeline() {
    aggregator_->Unsubscribe<CoreModules::OverlayMasterEvent>(this);
    aggregator_->Unsubscribe<CoreModules::PauseSharedEvent>(this);
    aggregator_->Unsubscribe<CoreModules::AdsPlatformEvent>(this);
}

void Timeline::OnEvent(CoreModules::OverlayMasterEvent event) {
    Add("OverlayMasterEvent " + engine::EnumName(event.eventSource) + " " + engine::EnumName(event.eventType));
}
void Timeline::OnEvent(CoreModules::PauseSharedEvent event) {
    Add("PauseSharedEvent " + engine::EnumName(event.eventSource) + (event.pauseValue ? " True" : " False"));
}
void Timeline::OnEvent(CoreModules::AdsPlatformEvent event) {
    Add("AdsPlatformEvent " + engine::EnumName(event.eventSource) + " " + engine::EnumName(event.eventType));
}

// Puts the time first, with two decimals and one space, as in "3.00 PauseSharedEvent Countdown
// True". Events relies on this shape: it cuts after the first space, here at index 4, so the time
// itself must not contain one.
void Timeline::Add(const std::string& what) {
    char time[32];
    std::snprintf(time, sizeof time, "%.2f ", engine::Time::RealtimeD());
    entries.push_back(time + what);
}

std::vector<std::string> Timeline::Events() const {
    std::vector<std::string> events;
    for (const std::string& entry : entries) events.push_back(entry.substr(entry.find(' ') + 1));
    return events;
}

void RegisterOverlayTypes() {
    // A local static runs its initializer on the first call only, so each further fixture in the
    // process skips the registrations.
    static const bool registered = [] {
        CoreModules::RegisterCoreModulesTypes();
        engine::RegisterUITypes(engine::TypeRegistry::Instance());
        engine::RegisterRenderTypes(engine::TypeRegistry::Instance());
        return true;
    }();
    (void)registered;
}

OverlayFixture::OverlayFixture() {
    RegisterOverlayTypes();
    clock().SetFrameSeconds(0.25);
    engine::Screen::SetSize(1080, 1920);
    auto nullBackend = std::make_unique<engine::NullUIBackend>();
    // Taken before ownership moves into the UI subsystem. The pointer is valid only while ui
    // lives, so it must not be used after TearDown has reset ui.
    backend = nullBackend.get();
    ui = std::make_unique<engine::UISubsystem>(std::move(nullBackend));
    engine_->AddSubsystem(ui.get());

    aggregator = std::make_shared<CoreModules::EventAggregator>();
    dispatcher = std::make_shared<CoreModules::EventDispatcher>();
    settings = std::make_shared<CoreModules::RuntimeSettings>();
    assets = std::make_shared<CoreModules::RuntimeAssets>();
    assets->localization = engine::Resources::Load<CoreModules::Localization>("VantorSDK/Localization");
    auto style = [](const char* name) {
        return engine::Resources::Load<CoreModules::ElementStyle>(std::string("VantorSDK/Styles/") + name);
    };
    assets->shadowStyle = style("ShadowStyle");
    assets->messageStyle = style("MessageStyle");
    assets->greenButtonStyle = style("GreenButtonStyle");
    assets->redButtonStyle = style("RedButtonStyle");
    assets->yellowButtonStyle = style("YellowButtonStyle");
    assets->rotationLockStyle = style("RotationLockStyle");
    assets->headerStyle = style("HeaderStyle");
    assets->notificationStyle = style("NotificationStyle");
    timeline = std::make_unique<Timeline>(aggregator);
}

// The time scale is static state shared by the whole process; a test that ends while paused would
// otherwise slow or stop the tests after it.
OverlayFixture::~OverlayFixture() { engine::Time::SetTimeScale(1.0f); }

void OverlayFixture::TearDown() {
    overlay.reset();  // stops its routine while the dispatcher's proxy still exists
    // The engine was given a plain pointer to the subsystem, so it has to let go before ui is
    // destroyed below.
    if (engine_ && ui) engine_->RemoveSubsystem(ui.get());
    EngineFixture::TearDown();
    ui.reset();
}

std::unique_ptr<OverlayService::OverlayMinimal> OverlayFixture::MakeOverlay() {
    auto made = std::make_unique<OverlayService::OverlayMinimal>(aggregator, dispatcher, assets, settings);
    // The overlay must already exist to hear this event, which gives its modules their texts. A
    // failure while localizing therefore comes out of MakeOverlay.
    aggregator->Publish(CoreModules::LanguageMasterEvent(Interfaces::LanguageType::English));
    return made;
}

// Runs whole frames, so a time between two frames is overshot: from 0, a target of 3.0 takes 12
// frames and 3.1 takes 13, ending at 3.25. The small tolerance prevents an extra frame from
// rounding, and a time already reached runs none.
void OverlayFixture::AdvanceTo(double seconds) {
    while (clock().Now() < seconds - 1e-9) Tick();
}

// A command without text gives an empty string, so the list has one entry per command and its
// indexes match those of the frame.
std::vector<std::string> OverlayFixture::DrawnTexts() const {
    std::vector<std::string> texts;
    for (const engine::UIDrawCommand& command : backend->LastFrame()) texts.push_back(command.text);
    return texts;
}

// Press and release need a frame each for the UI to see both changes. With a height of 1920, a y
// of 200 from the top becomes 1720 from the bottom.
void OverlayFixture::ClickAt(float x, float yFromTop) {
    const glm::vec2 position(x, static_cast<float>(engine::Screen::Height()) - yFromTop);  // input is bottom-up
    scripted.MouseTo(position);
    scripted.KeyDown(engine::KeyCode::Mouse0);
    Tick();
    scripted.MouseTo(position);
    scripted.KeyUp(engine::KeyCode::Mouse0);
    Tick();
}

}  // namespace grell::test
