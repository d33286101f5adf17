/*
 * Tests the life of banner and MRec views: create, load, show, hide, click and pay. Each
 * parameterised case reaches the Sdk through member pointers, so one body serves both kinds. What
 * is on screen is read from the headless presenter, while events are read from the trace of the
 * fixture. Events reach the trace only when Advance pumps the Sdk, so most checks follow an
 * Advance and then take the trace.
 */
#include "LumenFixture.h"

#include "Engine/Core/Log.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace lumen::testing {
namespace {

// Banners and MRecs behave alike; each case runs both.
struct AdViewCalls {
    const char* name;
    // Must equal the prefix that Record in the fixture gives this kind, "banner" or "mrec", or no
    // expected line will match.
    std::string trace;
    void (Sdk::*create)(const std::string&, AdViewPosition);
    void (Sdk::*show)(const std::string&);
    void (Sdk::*hide)(const std::string&);
    friend void PrintTo(const AdViewCalls& c, std::ostream* os) { *os << c.name; }
};

// LumenFixture already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class AdViewTest : public LumenFixture, public ::testing::WithParamInterface<AdViewCalls> {
protected:
    void Create(const std::string& unit, AdViewPosition position) { (sdk().*GetParam().create)(unit, position); }
    void Show(const std::string& unit) { (sdk().*GetParam().show)(unit); }
    void Hide(const std::string& unit) { (sdk().*GetParam().hide)(unit); }
    std::string Line(const std::string& event, const std::string& unit) const {
        return GetParam().trace + "." + event + " " + unit;
    }
    // Asks the presenter, not the Sdk, so it tells what would really be drawn.
    bool Visible(const std::string& unit) { return presenter().AdViews().contains(unit); }
};

TEST_P(AdViewTest, AppearsOnlyOnceLoadedAndShownAndEachAppearancePays) {
    Initialized();
    Create("v", AdViewPosition::BottomCenter);
    Show("v");
    EXPECT_FALSE(Visible("v")) << "nothing to draw before it loads";
    // The fixture sets a load latency of 1.0 s, so this pump completes the load. The view appears
    // during the pump, but its revenue event is delivered by the next one, hence the Advance of
    // zero seconds below.
    Advance(1.0);
    EXPECT_THAT(TakeTrace(), ElementsAre(Line("loaded", "v")));
    ASSERT_TRUE(Visible("v"));
    EXPECT_EQ(presenter().AdViews().at("v").position, AdViewPosition::BottomCenter);
    Advance(0.0);
    EXPECT_THAT(TakeTrace(), ElementsAre(Line("revenuePaid", "v")));

    Show("v");  // already up: no second impression
    Hide("v");
    EXPECT_FALSE(Visible("v"));
    // Showing again after Hide is a new appearance and pays again, without a new load.
    Show("v");
    EXPECT_TRUE(Visible("v"));
    Advance(0.0);
    EXPECT_THAT(TakeTrace(), ElementsAre(Line("revenuePaid", "v")));
}

TEST_P(AdViewTest, ClicksCountOnlyWhileVisible) {
    Initialized();
    Create("v", AdViewPosition::TopCenter);
    Advance(1.0);
    TakeTrace();
    // The view is loaded but not shown, so this click must leave no event.
    presenter().Click("v");
    Advance(0.0);
    EXPECT_THAT(TakeTrace(), IsEmpty());
    Show("v");
    presenter().Click("v");
    Advance(0.0);
    EXPECT_THAT(TakeTrace(), ElementsAre(Line("revenuePaid", "v"), Line("clicked", "v")));
}

TEST_P(AdViewTest, ALoadThatDoesNotFillIsReportedAndNeverShows) {
    settings.defaultAdUnit.fillRate = 0.0;
    settings.defaultAdUnit.loadErrorCode = ErrorCode::NoNetwork;
    Initialized();
    Create("v", AdViewPosition::TopCenter);
    Show("v");
    // Ten times the load latency, so a late success or a second failure would show up in the
    // trace.
    Advance(10.0);
    EXPECT_THAT(TakeTrace(), ElementsAre(Line("loadFailed", "v") + " NoNetwork"));
    EXPECT_FALSE(Visible("v"));
}

TEST_P(AdViewTest, MisuseIsLoggedAndIgnored) {
    engine::LogCapture log;
    // This first use of the Sdk builds it but does not initialise it. The refused create leaves
    // nothing behind, which is why Show("early") after initialisation still warns.
    Create("early", AdViewPosition::TopCenter);
    EXPECT_TRUE(Mentions(log, engine::LogLevel::Error, "before the SDK is initialised"));
    Initialized();
    Show("early");
    Hide("never");
    EXPECT_TRUE(Mentions(log, engine::LogLevel::Warning, "early was created"));
    EXPECT_TRUE(Mentions(log, engine::LogLevel::Warning, "never was created"));

    Create("v", AdViewPosition::TopLeft);
    // The second create changes nothing: the view keeps TopLeft and loads once.
    Create("v", AdViewPosition::BottomRight);
    EXPECT_TRUE(Mentions(log, engine::LogLevel::Warning, "v already exists"));
    Show("v");
    Advance(1.0);
    EXPECT_THAT(TakeTrace(), ElementsAre(Line("loaded", "v")));
    EXPECT_EQ(presenter().AdViews().at("v").position, AdViewPosition::TopLeft);
}

INSTANTIATE_TEST_SUITE_P(
    Views, AdViewTest,
    ::testing::Values(AdViewCalls{"Banner", "banner", &Sdk::CreateBanner, &Sdk::ShowBanner, &Sdk::HideBanner},
                      AdViewCalls{"MRec", "mrec", &Sdk::CreateMRec, &Sdk::ShowMRec, &Sdk::HideMRec}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(LumenFixture, BannerBackgroundReachesThePresenterAlsoWhenSetWhileVisible) {
    Initialized();
    sdk().CreateBanner("b", AdViewPosition::TopCenter);
    // A colour set before the view is up is kept until it appears. The one set later reaches the
    // presenter at once, with no pump between the call and the check.
    sdk().SetBannerBackgroundColor("b", Rgba{0, 0, 0, 1});
    sdk().ShowBanner("b");
    Advance(1.0);
    ASSERT_TRUE(presenter().AdViews().contains("b"));
    EXPECT_EQ(presenter().AdViews().at("b").background, (Rgba{0, 0, 0, 1}));
    sdk().SetBannerBackgroundColor("b", Rgba{1, 0, 0, 1});
    EXPECT_EQ(presenter().AdViews().at("b").background, (Rgba{1, 0, 0, 1}));
}

}  // namespace
}  // namespace lumen::testing
