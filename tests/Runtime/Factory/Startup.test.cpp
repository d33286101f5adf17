// Start-up through the engine's start-up hooks: the log lines and their order, the silent
// start-up with the simulated logger, and the facade's life around it.

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/Exceptions.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Resources.h"
#include "Engine/Core/StartupHooks.h"
#include "Runtime/Factory/Bootstrap.h"
#include "Runtime/Factory/RegisterStartupHook.h"
#include "Runtime/Master/VantorSDK.h"
#include "tests/Runtime/Support/SdkTestStart.h"
#include "tests/Support/EngineFixture.h"

namespace {

using dorvane::VantorGames::VantorSDK;
namespace FM = dorvane::VantorGames::FactoryModules;

// Adds nothing to the engine fixture; it gives these tests their own suite name.
class StartupTest : public grell::testing::EngineFixture {};

// The complete log of a default start, compared line by line and in order, so a new, dropped or
// moved line must be changed here too. The device lines expect a desktop Linux machine.
const std::vector<std::string> kStartupLines = {
    "VantorSDK: Logger by Host.",
    "VantorSDK: Version is 3.19.12+merge4.",
    "VantorSDK: Audio by Host.",
    "VantorSDK: TimeScale by Host.",
    "VantorSDK: DateTime by Host.",
    "VantorSDK: PauseEvents by Host.",
    "BootstrapFactory: Custom pause template not found.",
    "VantorSDK: GameReady by None.",
    "VantorSDK: EventsReporter by None.",
    "VantorSDK: GameplayReporter by None.",
    "VantorSDK: DeviceInfo by Host.",
    "VantorSDK: DeviceCursor by Host.",
    "VantorSDK: DeviceBrowser by Host.",
    "VantorSDK: Device is Computer_Linux.",
    "VantorSDK: Device mobile is False.",
    "VantorSDK: Prefs by Host.",
    "VantorSDK: Flags by None.",
    "VantorSDK: Platform by None.",
    "VantorSDK: Platform is Unknown.",
    "VantorSDK: Language by Host.",
    "VantorSDK: Language is English.",
    "VantorSDK: Player by None.",
    "VantorSDK: Socials by None.",
    "VantorSDK: Ads by None.",
    "BootstrapFactory: Custom rewards template not found.",
    "VantorSDK: Addressables by None.",
    "VantorSDK: Broadcasting constructor success.",
};

TEST_F(StartupTest, HookWritesTheStartupLogInOrderAndStartsTheFacade) {
    // The hook list is shared by the whole process. It is emptied here so that only this test's
    // hook runs, and again at the end so that the hook does not stay for later tests.
    engine::StartupHooks::ClearForTests();
    grell::testing::RegisterEngineTypesForTests();
    FM::RegisterStartupHook();
    FM::RegisterStartupHook();  // a second registration adds no second hook
    EXPECT_EQ(engine::StartupHooks::Names(), std::vector<std::string>{"VantorSDK"});
    // Registering the hook starts nothing by itself; the facade comes up in RunAll.
    EXPECT_FALSE(VantorSDK::IsInitialized());

    engine::StartupHooks::RunAll();
    // One frame passes before the log is compared, so anything written during the first frame
    // counts as well.
    Tick();

    EXPECT_EQ(log.Texts(), kStartupLines);
    for (const auto& line : log.Lines()) {
        // Only the two template lines, pause and rewards, are expected as warnings; the others
        // must be Info.
        const bool warning = line.text.find("template not found") != std::string::npos;
        EXPECT_EQ(line.level, warning ? engine::LogLevel::Warning : engine::LogLevel::Info) << line.text;
    }
    ASSERT_TRUE(VantorSDK::IsInitialized());
    EXPECT_TRUE(VantorSDK::Prefs()->GetBool("sound", true));
    engine::StartupHooks::ClearForTests();
}

TEST_F(StartupTest, EngineTeardownLogsDestroyedAndClearsTheInstance) {
    grell::testing::StartSdkForTests();
    ASSERT_TRUE(VantorSDK::IsInitialized());
    log.Clear();

    // Destroys the engine while the fixture's log lives on, so the teardown line can still be
    // read.
    engine_.reset();

    EXPECT_EQ(log.Texts(), std::vector<std::string>{"VantorSDK: Destroyed."});
    EXPECT_FALSE(VantorSDK::IsInitialized());
    // Written as try and catch because the message is checked as well as the type. FAIL covers the
    // case where nothing is thrown.
    try {
        VantorSDK::Prefs();
        FAIL() << "a property read after teardown must fail";
    } catch (const engine::InvalidOperationException& error) {
        EXPECT_STREQ(error.what(), "VantorSDK must be initialized before use.");
    }
}

// Runs a failing start, a start on the fallback folder and a folder set by call, in that order.
// The environment variable is removed before the last step because it would take precedence.
TEST_F(StartupTest, AGameWithoutTheSdkSettingsStartsOnTheSdkDataFolder) {
    namespace fs = std::filesystem;
    // The game's Resources folder exists but holds no SDK settings; those are copied only into the
    // separate data folder.
    const fs::path gameAssets = data.Path() / "GameAssets";
    const fs::path sdkData = data.Path() / "SdkData";
    fs::create_directories(gameAssets / "Resources");
    fs::create_directories(sdkData / "Resources");
    fs::copy(grell::testing::SourceAssets() / "Resources" / "VantorSDK", sdkData / "Resources" / "VantorSDK",
             fs::copy_options::recursive);
    engine::Resources::SetAssetsRoot(gameAssets);
    grell::testing::RegisterEngineTypesForTests();
    FM::RegisterSdkTypes();

    ::setenv("VANTOR_SDK_DATA_DIR", (data.Path() / "Nowhere").c_str(), 1);
    // The path is returned as given although the folder was never created; the problem shows up
    // only when Bootstrap tries to start on it.
    EXPECT_EQ(FM::SdkDataFolder(), data.Path() / "Nowhere") << "the environment names the folder first";
    EXPECT_THROW(FM::Bootstrap::Initialize(), engine::InvalidOperationException) << "nothing to start on";

    ::setenv("VANTOR_SDK_DATA_DIR", sdkData.c_str(), 1);
    // Starts after the failed attempt in the same process, so that failure must not block a later
    // start.
    FM::Bootstrap::Initialize();
    ::unsetenv("VANTOR_SDK_DATA_DIR");
    EXPECT_TRUE(VantorSDK::IsInitialized());
    // Exactly one folder is listed: the successful start added the data folder's Resources, and
    // the failed one left nothing behind.
    EXPECT_EQ(engine::Resources::ResourceFolders(), std::vector<fs::path>{sdkData / "Resources"});
    // The folder list is static too, so it is emptied before the next test.
    engine::Resources::ClearResourceFolders();

    FM::SetSdkDataFolder("/named/by/the/package");
    EXPECT_EQ(FM::SdkDataFolder(), fs::path("/named/by/the/package"));
    // Sets the folder back to an empty path, so the made-up one does not reach later tests.
    FM::SetSdkDataFolder({});
}

}  // namespace
