// The minimal host: which modules exist with and without the editor, how it routes the SDK's
// events, the editor pop-ups' buttons, the pause screen, and the draw order through the null
// UI backend's recorded calls.
#include "Runtime/OverlayService/OverlayVariants/OverlayMinimal.h"

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Runtime/CoreInterfaces/PauseSources.h"
#include "Runtime/Modules/Core/EventAggregator/MasterEvents/AdsMasterEvent.h"
#include "Runtime/Modules/Core/EventAggregator/MasterEvents/PauseMasterEvent.h"
#include "Runtime/Modules/Core/EventAggregator/ScopeEvents/OverlayScopeEvent.h"
#include "Runtime/OverlayService/OverlayModules/CountdownInterstitial.h"
#include "Runtime/OverlayService/OverlayModules/PopupInterstitial.h"
#include "Runtime/OverlayService/OverlayModules/PopupRewarded.h"
#include "Runtime/OverlayService/OverlayModules/ShadowBackground.h"
#include "tests/Runtime/OverlayService/OverlayFixture.h"
#include "tests/Runtime/Support/EditorScope.h"

namespace grell::test {
namespace {

using namespace dorvane::VantorGames;
using CoreInterfaces::EventSource;
using CoreInterfaces::EventType;
using CoreModules::AdsMasterEvent;
using CoreModules::OverlayScopeEvent;
using CoreModules::PauseMasterEvent;
using OverlayService::CountdownInterstitial;
using OverlayService::PopupInterstitial;
using OverlayService::PopupRewarded;
using OverlayService::ShadowBackground;

class OverlayMinimalTest : public OverlayFixture {
protected:
    // Resolve throws for a type that is not registered, so the pop-ups can be asked about only in
    // a test that runs inside the editor.
    template <class Module>
    bool IsVisible() {
        return overlay->Container().Resolve<Module>()->Visible();
    }
};

TEST_F(OverlayMinimalTest, OutsideTheEditorOnlyTheBackgroundAndTheCountdownExist) {
    // Has to be in place before the overlay is made, because the set of modules is settled while
    // the overlay is being built.
    EditorScope player(false);
    overlay = MakeOverlay();
    EXPECT_EQ(overlay->Container().ModuleCount(), 2u);
    // Equal to the module count: what is registered is also put on the draw stack, even while it
    // is hidden.
    EXPECT_EQ(overlay->Container().StackSize(), 2u);
    EXPECT_NO_THROW(overlay->Container().Resolve<ShadowBackground>());
    EXPECT_NO_THROW(overlay->Container().Resolve<CountdownInterstitial>());
    EXPECT_THROW(overlay->Container().Resolve<PopupInterstitial>(), engine::InvalidOperationException);
    EXPECT_THROW(overlay->Container().Resolve<PopupRewarded>(), engine::InvalidOperationException);
}

TEST_F(OverlayMinimalTest, InsideTheEditorThePopupsExistToo) {
    // Without an argument the scope stands for running inside the editor.
    EditorScope editor;
    overlay = MakeOverlay();
    EXPECT_EQ(overlay->Container().ModuleCount(), 4u);
    EXPECT_EQ(overlay->Container().StackSize(), 4u);
    // Existing is not the same as showing; a pop-up stays hidden until an ad is requested.
    EXPECT_FALSE(IsVisible<PopupInterstitial>());
    EXPECT_FALSE(IsVisible<PopupRewarded>());
}

// One row of the routing table: the surroundings, what is published, and everything that must
// follow from it.
struct Route {
    const char* name;
    bool editor;
    // A function rather than a single event, so that a row can publish several events of different
    // types.
    std::function<void(CoreInterfaces::IEventAggregator&)> publish;
    std::vector<std::string> announced;  // OverlayMasterEvent, PauseSharedEvent, AdsPlatformEvent in order
    int shownPopup;                      // 0: none, 1: interstitial, 2: rewarded
};

// Ad requests come in pairs. Both announce Loading, but only in the editor does a pop-up open and
// report Begin as the ad platform. At the end of a countdown the pause is released before the
// interstitial is announced, and this order is part of the expectation.
const Route kRoutes[] = {
    {"InterstitialInPlayer",
     false,
     [](auto& a) { a.Publish(AdsMasterEvent::invokeInterstitial); },
     {"OverlayMasterEvent Interstitial Loading"},
     0},
    {"InterstitialInEditor",
     true,
     [](auto& a) { a.Publish(AdsMasterEvent::invokeInterstitial); },
     {"OverlayMasterEvent Interstitial Loading", "AdsPlatformEvent Interstitial Begin"},
     1},
    {"RewardedInPlayer",
     false,
     [](auto& a) { a.Publish(AdsMasterEvent::invokeRewarded); },
     {"OverlayMasterEvent Rewarded Loading"},
     0},
    {"RewardedInEditor",
     true,
     [](auto& a) { a.Publish(AdsMasterEvent::invokeRewarded); },
     {"OverlayMasterEvent Rewarded Loading", "AdsPlatformEvent Rewarded Begin"},
     2},
    {"BeforePause",
     false,
     [](auto& a) { a.Publish(OverlayScopeEvent::countdownBeforePause); },
     {"OverlayMasterEvent Countdown BeforePause", "PauseSharedEvent Countdown True"},
     0},
    {"BeforePauseInEditor",
     true,
     [](auto& a) { a.Publish(OverlayScopeEvent::countdownBeforePause); },
     {"OverlayMasterEvent Countdown BeforePause", "PauseSharedEvent Countdown True"},
     0},
    {"CountdownEndInPlayer",
     false,
     [](auto& a) { a.Publish(OverlayScopeEvent::invokeInterstitial); },
     {"PauseSharedEvent Countdown False", "OverlayMasterEvent Interstitial Loading"},
     0},
    {"CountdownEndInEditor",
     true,
     [](auto& a) { a.Publish(OverlayScopeEvent::invokeInterstitial); },
     {"PauseSharedEvent Countdown False", "OverlayMasterEvent Interstitial Loading",
      "AdsPlatformEvent Interstitial Begin"},
     1},
    {"OtherAdsEvents",
     true,
     [](auto& a) {
         // Requests and reports share one event type. The host must answer the requests in the
         // rows above and stay silent on the values listed here.
         for (const AdsMasterEvent& e :
              {AdsMasterEvent::interstitialBegin, AdsMasterEvent::interstitialClose, AdsMasterEvent::rewardedError,
               AdsMasterEvent::countdownBegin, AdsMasterEvent::interruptCountdown})
             a.Publish(e);
     },
     {},
     0},
    {"OtherScopeEvents",
     true,
     [](auto& a) {
         a.Publish(OverlayScopeEvent(EventSource::Rewarded, EventType::Invoke));
         // The source alone does not decide: Countdown with BeforePause is routed above, while
         // Countdown with AfterPause leads to nothing.
         a.Publish(OverlayScopeEvent(EventSource::Countdown, EventType::AfterPause));
     },
     {},
     0},
};

// GoogleTest finds this function through the argument's type and uses it in failure messages;
// otherwise it would print the bytes of the struct.
void PrintTo(const Route& route, std::ostream* out) { *out << route.name; }

class Routing : public OverlayMinimalTest, public ::testing::WithParamInterface<Route> {};

TEST_P(Routing, AnnouncesAndShows) {
    const Route& route = GetParam();
    EditorScope scope(route.editor);
    overlay = MakeOverlay();
    route.publish(*aggregator);
    // The log is not cleared after MakeOverlay, so this also shows that building and localizing
    // the overlay announce nothing. The vectors must match in full: an extra, missing or swapped
    // entry fails.
    EXPECT_EQ(timeline->Events(), route.announced);
    // In the player the pop-ups are not registered, and asking for their visibility would throw.
    if (route.editor) {
        EXPECT_EQ(IsVisible<PopupInterstitial>(), route.shownPopup == 1);
        EXPECT_EQ(IsVisible<PopupRewarded>(), route.shownPopup == 2);
    }
    EXPECT_FALSE(IsVisible<CountdownInterstitial>());
    // Holds for the BeforePause rows too. The host announces a shared pause there, but the
    // background reacts to PauseMasterEvent, which no row publishes.
    EXPECT_FALSE(IsVisible<ShadowBackground>());
}

// The last argument names each case after its row, as in
// OverlayMinimal/Routing.AnnouncesAndShows/BeforePause. Names must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(OverlayMinimal, Routing, ::testing::ValuesIn(kRoutes),
                         [](const ::testing::TestParamInfo<Route>& testInfo) {
                             return std::string(testInfo.param.name);
                         });

TEST_F(OverlayMinimalTest, TheBackgroundFollowsSdkPausesInTheEditorOnly) {
    struct Step {
        CoreInterfaces::PauseSources sources;
        bool pauseValue;
        bool shadowAfter;
    };
    // The steps run on one overlay, so each starts from the visibility the previous one left. The
    // third shows that ignoring means keeping the old state: its pause value is false, yet the
    // background stays visible. The fourth has no sources, is not ignored and hides it, so the
    // fifth has to show it again.
    const Step editorSteps[] = {
        {{EventSource::Countdown}, true, true},
        {{EventSource::Countdown, EventSource::ApplicationFocus}, true, true},  // ignored: focus is among them
        {{EventSource::ApplicationPause}, false, true},                         // ignored as well
        {{}, false, false},
        {{EventSource::Preroll, EventSource::ExternalPause}, true, true},
    };
    {
        EditorScope editor;
        overlay = MakeOverlay();
        for (const Step& step : editorSteps) {
            aggregator->Publish(PauseMasterEvent(step.pauseValue, step.sources));
            EXPECT_EQ(IsVisible<ShadowBackground>(), step.shadowAfter) << step.sources.size() << " sources";
        }
    }
    // Assigning alone would destroy the old overlay only after MakeOverlay had built the new one,
    // and for that time both would be listening to the same aggregator.
    overlay.reset();
    EditorScope player(false);
    overlay = MakeOverlay();
    const CoreInterfaces::PauseSources countdown{EventSource::Countdown};
    // The same event as the first editor step, which showed the background there.
    aggregator->Publish(PauseMasterEvent(true, countdown));
    EXPECT_FALSE(IsVisible<ShadowBackground>());
}

TEST_F(OverlayMinimalTest, NothingIsDrawnWhileEverythingIsHiddenButTheLayoutFollowsTheScreen) {
    EditorScope editor;
    overlay = MakeOverlay();
    // The layout is worked out even though no module draws. On the reference screen the
    // notification is 800 wide, so it starts at 1080 - 800 = 280; its lower edge, 1520 + 200 =
    // 1720, leaves one height of 200 free below.
    Tick();
    EXPECT_TRUE(backend->LastFrame().empty());
    EXPECT_EQ(overlay->Container().Resolve<CountdownInterstitial>()->notificationRect,
              engine::Rect(280, 1520, 800, 200));

    engine::Screen::SetSize(1920, 1080);
    Tick();
    // The screen has turned to landscape, and the scale follows its height: 1080 / 1920 = 0.5625.
    // The value is exact in binary, so comparing for equality works.
    EXPECT_EQ(overlay->CurrentResponsiveValues().scaleRatio, 0.5625f);
    // Size and margin shrink with the scale: 800 * 0.5625 = 450 and 200 * 0.5625 = 112.5. That
    // gives x = 1920 - 450 = 1470 and y = 1080 - 2 * 112.5 = 855.
    EXPECT_EQ(overlay->Container().Resolve<CountdownInterstitial>()->notificationRect,
              engine::Rect(1470, 855, 450, 112.5f));
    // Styles are rescaled in hidden modules as well, so a pop-up opened later already fits the
    // screen.
    EXPECT_EQ(overlay->Container().Resolve<PopupRewarded>()->firstButtonStyle.fontSize, 31);
    EXPECT_TRUE(backend->LastFrame().empty());
}

TEST_F(OverlayMinimalTest, DrawsTheShadowFirstAndTheCountdownLast) {
    EditorScope editor;
    overlay = MakeOverlay();
    // Countdown is a source the background reacts to; with application focus among the sources it
    // would stay hidden and the first command would be missing.
    const CoreInterfaces::PauseSources sources{EventSource::Countdown};
    aggregator->Publish(PauseMasterEvent(true, sources));
    aggregator->Publish(AdsMasterEvent::invokeInterstitial);
    aggregator->Publish(AdsMasterEvent::invokeRewarded);
    aggregator->Publish(AdsMasterEvent::InvokeCountdown(3, 2));
    Tick();

    // The empty text is the background. Then come the interstitial message and its button, the
    // rewarded message and its two buttons, and the countdown with the 3 passed above filled in.
    // The indexes below count along this list: 2 is Close, 4 is Success.
    EXPECT_EQ(DrawnTexts(), (std::vector<std::string>{"", "Interstitial ad", "Close", "Rewarded ad", "Success",
                                                      "Cancel", "Pause starts in 3"}));
    const auto& frame = backend->LastFrame();
    // Stops the test on a wrong count, because the lines below index into the frame.
    ASSERT_EQ(frame.size(), 7u);
    EXPECT_EQ(frame.front().rect, engine::Rect(0, 0, 1080, 1920));
    EXPECT_EQ(frame.front().fillColor, assets->ShadowStyle()->style.normal.background) << "the shadow's own style";
    EXPECT_EQ(frame[2].kind, engine::UIDrawKind::Button);
    EXPECT_EQ(frame[2].fillColor, assets->RedButtonStyle()->style.normal.background);
    EXPECT_EQ(frame[4].fillColor, assets->GreenButtonStyle()->style.normal.background);
    EXPECT_EQ(frame.back().rect, engine::Rect(280, 1520, 800, 200));
    EXPECT_EQ(frame.back().fontSize, 55);
    // All commands share one layer, so it is their order in the frame that decides what covers
    // what.
    for (const auto& command : frame) EXPECT_EQ(command.layer, engine::UIDrawLayer::Gui);
}

TEST_F(OverlayMinimalTest, TheInterstitialPopupCloseButtonReportsTheCloseAndHidesThePopup) {
    EditorScope editor;
    overlay = MakeOverlay();
    aggregator->Publish(AdsMasterEvent::invokeInterstitial);
    Tick();
    // Opening the pop-up has already logged Loading and Begin; clearing leaves only what the click
    // causes.
    timeline->entries.clear();
    const engine::Rect button = overlay->Container().Resolve<PopupInterstitial>()->buttonRect;
    // The rect is measured from the top left, as ClickAt expects, so its centre can be passed on
    // unchanged.
    ClickAt(button.center().x, button.center().y);
    EXPECT_EQ(timeline->Events(), (std::vector<std::string>{"AdsPlatformEvent Interstitial Close"}));
    EXPECT_FALSE(IsVisible<PopupInterstitial>());
    // The frame that handled the release may still have drawn the pop-up, so one more frame is
    // needed to see it gone.
    Tick();
    EXPECT_TRUE(backend->LastFrame().empty());
}

TEST_F(OverlayMinimalTest, TheRewardedPopupGrantsBeforeItClosesOrOnlyCloses) {
    struct Case {
        bool first;
        // Order matters: the reward must be reported before the close, so that a listener knows
        // the outcome by the time the ad ends.
        std::vector<std::string> published;
    } cases[] = {
        {true, {"AdsPlatformEvent Rewarded Success", "AdsPlatformEvent Rewarded Close"}},
        {false, {"AdsPlatformEvent Rewarded Close"}},
    };
    EditorScope editor;
    overlay = MakeOverlay();
    for (const Case& c : cases) {
        // Both cases use the same overlay, so the second round also shows that a closed pop-up can
        // be opened again.
        aggregator->Publish(AdsMasterEvent::invokeRewarded);
        Tick();
        timeline->entries.clear();
        const auto popup = overlay->Container().Resolve<PopupRewarded>();
        const engine::Rect button = c.first ? popup->firstButtonRect : popup->secondButtonRect;
        ClickAt(button.center().x, button.center().y);
        EXPECT_EQ(timeline->Events(), c.published) << (c.first ? "first button" : "second button");
        EXPECT_FALSE(popup->Visible());
    }
}

TEST_F(OverlayMinimalTest, AClickBesideTheButtonsDoesNothing) {
    EditorScope editor;
    overlay = MakeOverlay();
    aggregator->Publish(AdsMasterEvent::invokeRewarded);
    Tick();
    timeline->entries.clear();
    const auto popup = overlay->Container().Resolve<PopupRewarded>();
    // The message belongs to the pop-up but is not a button, so a click on it must neither report
    // anything nor hide the pop-up.
    ClickAt(popup->messageRect.center().x, popup->messageRect.center().y);
    EXPECT_TRUE(timeline->entries.empty());
    EXPECT_TRUE(popup->Visible());
}

TEST_F(OverlayMinimalTest, ALanguageChangeRelocalizesEveryModule) {
    EditorScope editor;
    overlay = MakeOverlay();
    // MakeOverlay has already localized everything in English, so this is a second pass over
    // modules that are in use.
    aggregator->Publish(CoreModules::LanguageMasterEvent(Interfaces::LanguageType::German));
    const auto popup = overlay->Container().Resolve<PopupRewarded>();
    EXPECT_EQ(popup->messageText, "Werbung mit Belohnung");
    EXPECT_EQ(popup->secondButtonText, "Abbrechen");
    EXPECT_EQ(overlay->Container().Resolve<PopupInterstitial>()->buttonText, "Schließen");
    // The stored text keeps its placeholder; the number goes in only when the countdown is shown,
    // as in "Pause starts in 3".
    EXPECT_EQ(overlay->Container().Resolve<CountdownInterstitial>()->PauseStartsInText(), "Pause beginnt in [...]");

    // The pop-up resolved earlier is read again after this event, which shows that modules are
    // updated in place and not built anew. Korean changes the font as well as the texts.
    aggregator->Publish(CoreModules::LanguageMasterEvent(Interfaces::LanguageType::Korean));
    EXPECT_EQ(popup->firstButtonText, "성공");
    EXPECT_EQ(popup->firstButtonStyle.font, assets->Localization()->Fonts().koreanFont);
    EXPECT_EQ(overlay->Container().Resolve<CountdownInterstitial>()->notificationStyle.font,
              assets->Localization()->Fonts().koreanFont);
    // Going from Korean to a language that uses the base font must set that font again; otherwise
    // the Korean one would stay behind.
    aggregator->Publish(CoreModules::LanguageMasterEvent(Interfaces::LanguageType::Hindi));
    EXPECT_EQ(popup->messageStyle.font, assets->Localization()->Fonts().baseFont);
}

TEST_F(OverlayMinimalTest, RuntimeAssetsWithoutLocalizationFailLoudly) {
    // The overlay shares this object, so the change has to come before MakeOverlay. The exception
    // leaves overlay empty, and resetting it in TearDown then does nothing.
    assets->localization = nullptr;
    EXPECT_THROW(MakeOverlay(), engine::NullReferenceException);
}

}  // namespace
}  // namespace grell::test
