/*
 * Checks the platform's name and two ways to start a program: one returns the exit code, the other
 * only tells whether the start worked.
 */
#include "Engine/Platform/Platform.h"

#include <filesystem>

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Platform, NamesThePlatform) {
    EXPECT_EQ(PlatformName(), "Linux");
    EXPECT_FALSE(IsMobilePlatform());
}

// The browser fallback passes an address with shell metacharacters; it must arrive as one
// argument, untouched.
TEST(Platform, ProcessArgumentsReachTheProgramVerbatim) {
    const auto dir = std::filesystem::temp_directory_path() / "grell-spawn-test";
    // Files left by an aborted run would upset the count of entries below.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string name = "a b;touch injected&$(echo x)'\"";
    EXPECT_EQ(RunProcess({"touch", (dir / name).string()}), 0);
    EXPECT_TRUE(std::filesystem::exists(dir / name));
    EXPECT_FALSE(std::filesystem::exists(dir / "injected"));
    // A single entry shows the name was not split at its space or semicolon.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 1);
    std::filesystem::remove_all(dir);
}

TEST(Platform, ReportsProgramsThatCannotStartOrFail) {
    EXPECT_EQ(RunProcess({"grell-no-such-program"}), -1);
    EXPECT_FALSE(SpawnDetached({"grell-no-such-program"}));
    // An empty argument list gives -1 like a program that cannot start, while a program that ran
    // gives its own exit code, here 1.
    EXPECT_EQ(RunProcess({}), -1);
    EXPECT_EQ(RunProcess({"false"}), 1);
    EXPECT_TRUE(SpawnDetached({"true"}));
}

}  // namespace
}  // namespace engine
