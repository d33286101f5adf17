// The decisions the engine takes from what a device says about itself, checked with the facts
// an Android phone, an iPad and this desktop give.
#include "Engine/Platform/DeviceFacts.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// The facts are filled in by hand, so this runs on any machine. The language is set on the base
// configuration only, which shows that DecideDevice starts from the base and overrides just what
// the facts settle.
TEST(DeviceFacts, AnAndroidPhoneIsMobileAndKeepsItsFilesInTheAppsInternalStorage) {
    DeviceFacts phone;
    phone.platformName = "Android";
    phone.deviceModel = "Pixel 7";
    phone.internalStorage = "/data/user/0/com.dorvane.grell/files";
    ApplicationConfig base;
    base.systemLanguage = SystemLanguage::Ukrainian;
    const ApplicationConfig decided = DecideDevice(phone, base);
    EXPECT_EQ(decided.platform, RuntimePlatform::Android);
    EXPECT_TRUE(decided.isMobile);
    EXPECT_EQ(decided.deviceModel, "Pixel 7");
    // Saves and logs get separate subfolders of the internal storage folder.
    EXPECT_EQ(decided.dataDir, std::filesystem::path("/data/user/0/com.dorvane.grell/files/saves"));
    EXPECT_EQ(decided.stateDir, std::filesystem::path("/data/user/0/com.dorvane.grell/files/logs"));
    EXPECT_EQ(decided.systemLanguage, SystemLanguage::Ukrainian) << "what the facts do not decide stays";

    phone.internalStorage.clear();  // SDL could not tell: the engine's default folders stay
    phone.deviceModel.clear();
    const ApplicationConfig unknown = DecideDevice(phone, base);
    EXPECT_TRUE(unknown.dataDir.empty());
    // With no model reported, the platform name stands in for it.
    EXPECT_EQ(unknown.deviceModel, "Android");
}

TEST(DeviceFacts, DesktopsStayAsDetectedAndAnIPadIsMobile) {
    ApplicationConfig desktop = Application::DetectDefaults();
    // Reads the machine the test runs on, so the expectations that follow hold only on a Linux
    // desktop.
    const DeviceFacts facts = ReadDeviceFacts();
    EXPECT_EQ(facts.platformName, "Linux");
    EXPECT_EQ(facts.safeInsets, ScreenInsets{}) << "a desktop window has no cut-out";
    const ApplicationConfig decided = DecideDevice(facts, desktop);
    EXPECT_EQ(decided.platform, RuntimePlatform::LinuxPlayer);
    EXPECT_FALSE(decided.isMobile);
    EXPECT_TRUE(decided.dataDir.empty());

    DeviceFacts pad;
    pad.platformName = "iOS";
    pad.deviceModel = "iPad13,1";
    // The base is the detected desktop, so the platform and the mobile flag must both be replaced
    // because of the platform name in the facts.
    const ApplicationConfig ipad = DecideDevice(pad, desktop);
    EXPECT_EQ(ipad.platform, RuntimePlatform::IPhonePlayer);
    EXPECT_TRUE(ipad.isMobile);
    EXPECT_EQ(ipad.deviceModel, "iPad13,1");
}

}  // namespace
}  // namespace engine
