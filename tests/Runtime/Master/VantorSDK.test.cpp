// The facade's resolve rules and their messages, and the one-instance rule.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "Engine/Core/Exceptions.h"
#include "Runtime/Interfaces/Logger/ILogger.h"
#include "Runtime/Master/VantorSDK.h"
#include "Runtime/Modules/Core/BuildPipeline/PlatformMapping.h"
#include "tests/Runtime/Support/SdkTestStart.h"
#include "tests/Support/EngineFixture.h"

namespace {

using dorvane::VantorGames::VantorSDK;
namespace CI = dorvane::VantorGames::CoreInterfaces;
namespace CM = dorvane::VantorGames::CoreModules;
namespace IF = dorvane::VantorGames::Interfaces;

// The fixture supplies the engine as engine_, and the facade's life is tied to it: the last test
// ends the first facade by resetting that pointer.
class VantorSDKTest : public grell::testing::EngineFixture {};

// Turns a call into the text of its exception so that whole messages can be compared. A call that
// does not throw gives a marker text, which makes the comparison fail with a readable reason.
template <class F>
std::string MessageOf(F call) {
    try {
        call();
    } catch (const std::exception& error) {
        return error.what();
    }
    return "(no exception)";
}

TEST_F(VantorSDKTest, PropertiesFailBeforeStartup) {
    // The whole test depends on there being no facade yet, so one left over from an earlier test
    // stops it here.
    ASSERT_FALSE(VantorSDK::IsInitialized());
    EXPECT_THROW(VantorSDK::Ads(), engine::InvalidOperationException);
    EXPECT_EQ(MessageOf([] { VantorSDK::Prefs(); }), "VantorSDK must be initialized before use.");
    // The generic lookup has to give the same message as the named properties, not a complaint
    // about the requested type.
    EXPECT_EQ(MessageOf([] { VantorSDK::ResolveModule<IF::ITime>(); }), "VantorSDK must be initialized before use.");
}

TEST_F(VantorSDKTest, EveryPropertyResolvesToOneSharedModule) {
    grell::testing::StartSdkForTests();
    EXPECT_NE(VantorSDK::Ads(), nullptr);
    EXPECT_NE(VantorSDK::Analytics(), nullptr);
    EXPECT_NE(VantorSDK::Audio(), nullptr);
    EXPECT_NE(VantorSDK::Device(), nullptr);
    EXPECT_NE(VantorSDK::Flags(), nullptr);
    EXPECT_NE(VantorSDK::Language(), nullptr);
    EXPECT_NE(VantorSDK::Platform(), nullptr);
    EXPECT_NE(VantorSDK::Player(), nullptr);
    EXPECT_NE(VantorSDK::Remote(), nullptr);
    EXPECT_NE(VantorSDK::Socials(), nullptr);
    EXPECT_NE(VantorSDK::Time(), nullptr);
    // The pointers are compared, so asking twice must give one shared object and not a new module
    // each time.
    EXPECT_EQ(VantorSDK::Prefs(), VantorSDK::Prefs());
    // The property and the generic lookup must reach the same object.
    EXPECT_EQ(VantorSDK::Prefs(), VantorSDK::ResolveModule<IF::IPrefs>());
}

TEST_F(VantorSDKTest, AModuleOutsideTheTwelveIsNotRegistered) {
    grell::testing::StartSdkForTests();
    // The message spells the type with dots between the namespaces, where C++ writes "::". The
    // logger interface exists, but it cannot be resolved through the facade.
    EXPECT_EQ(MessageOf([] { VantorSDK::ResolveModule<CI::ILogger>(); }),
              "No registration for type dorvane.VantorGames.CoreInterfaces.ILogger found.");
}

TEST_F(VantorSDKTest, ASecondInitializeFailsAndKeepsTheFirstFacade) {
    grell::testing::StartSdkForTests();
    // Kept so that the last line can show that neither failed attempt replaced the module.
    const std::shared_ptr<IF::IPrefs> prefs = VantorSDK::Prefs();
    // A facade already exists here, yet the message is about the argument, so the null check comes
    // before the instance check. With both arguments null, the factory is the one reported.
    EXPECT_EQ(MessageOf([] { VantorSDK::Initialize(nullptr, nullptr); }),
              "Value cannot be null. (Parameter 'bootstrapFactory')");
    // Any non-empty factory: the instance check comes before the factory is used.
    struct Unused final : CI::IBootstrapFactory {
// Any factory method that did run would throw its own text, and MessageOf would return that
// instead of the expected message. The body only throws, so the same macro serves the void methods
// too.
#define UNUSED(Type, Name) \
    Type Name() override { throw std::logic_error("must not be called"); }
        UNUSED(std::shared_ptr<CI::IPauseTemplate>, ResolvePauseTemplate)
        UNUSED(std::shared_ptr<IF::IRewardsTemplate>, ResolveRewardsTemplate)
        UNUSED(std::shared_ptr<CI::IDependencyContainer>, CreateDependencyContainer)
        UNUSED(std::shared_ptr<CI::IEventAggregator>, CreateEventAggregator)
        UNUSED(std::shared_ptr<CI::IEventDispatcher>, CreateEventDispatcher)
        UNUSED(std::shared_ptr<CI::ILogger>, CreateLogger)
        UNUSED(std::shared_ptr<CI::IPauseEvents>, CreatePauseEvents)
        UNUSED(void, CreateOverlay)
        UNUSED(void, CreateJSCallbacks)
        UNUSED(std::shared_ptr<IF::IAds>, CreateAds)
        UNUSED(std::shared_ptr<IF::IAnalytics>, CreateAnalytics)
        UNUSED(std::shared_ptr<IF::IAudio>, CreateAudio)
        UNUSED(std::shared_ptr<IF::IDevice>, CreateDevice)
        UNUSED(std::shared_ptr<IF::IFlags>, CreateFlags)
        UNUSED(std::shared_ptr<IF::ILanguage>, CreateLanguage)
        UNUSED(std::shared_ptr<IF::IPlatform>, CreatePlatform)
        UNUSED(std::shared_ptr<IF::IPlayer>, CreatePlayer)
        UNUSED(std::shared_ptr<IF::IPrefs>, CreatePrefs)
        UNUSED(std::shared_ptr<IF::IRemote>, CreateRemote)
        UNUSED(std::shared_ptr<IF::ISocials>, CreateSocials)
        UNUSED(std::shared_ptr<IF::ITime>, CreateTime)
#undef UNUSED
    };
    // Both arguments are real objects this time, so the call gets past the null checks and reaches
    // the instance check.
    EXPECT_EQ(
        MessageOf([] { VantorSDK::Initialize(std::make_shared<Unused>(), std::make_shared<CM::PlatformMapping>()); }),
        "VantorSDK instance already exists!");
    EXPECT_EQ(VantorSDK::Prefs(), prefs);
}

TEST_F(VantorSDKTest, ANewFacadeAfterTeardownHandsOutItsOwnModules) {
    grell::testing::StartSdkForTests();
    // Holding this pointer keeps the old module alive, so the new one cannot be placed at the same
    // address and the final comparison stays meaningful.
    const std::shared_ptr<IF::IPrefs> first = VantorSDK::Prefs();
    // The old engine is destroyed before the next is built. Assigning the new one directly would
    // construct it while the old one still existed.
    engine_.reset();
    engine_ = std::make_unique<engine::Engine>();
    grell::testing::StartSdkForTests();
    EXPECT_NE(VantorSDK::Prefs(), first);  // the per-type cache does not outlive its facade
}

}  // namespace
