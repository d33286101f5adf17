#include <gtest/gtest.h>

#include "App/Options.h"

namespace {

TEST(Options, ReadsFlagsAndValuesInBothForms) {
    ParsedOptions parsed = ParseOptions({"--headless", "--seed", "7", "--frames=30", "--language", "uk_UA", "--scene=Gane"});
    ASSERT_EQ(parsed.error, "");
    EXPECT_TRUE(parsed.options.headless);
    EXPECT_EQ(parsed.options.seed, 7u);
    EXPECT_EQ(parsed.options.frames, 30);
    EXPECT_EQ(parsed.options.language, "uk_UA");
    EXPECT_EQ(parsed.options.scene, "Gane");
}

struct BadCase {
    std::vector<std::string> arguments;
    const char* message;
};

class OptionsErrors : public ::testing::TestWithParam<BadCase> {};

TEST_P(OptionsErrors, SayWhatIsWrong) {
    ParsedOptions parsed = ParseOptions(GetParam().arguments);
    EXPECT_EQ(parsed.error, GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(Cases, OptionsErrors,
                         ::testing::Values(BadCase{{"--bogus"}, "unknown option '--bogus' (see grell --help)"},
                                           BadCase{{"--seed"}, "option --seed needs a value"},
                                           BadCase{{"--seed", "x1"}, "--seed needs a whole number, not 'x1'"},
                                           BadCase{{"--frames", "0"}, "--frames needs a positive whole number, not '0'"},
                                           BadCase{{"--headless=yes"}, "option --headless takes no value"},
                                           BadCase{{"--rounds", "3"}, "--rounds goes with --autoplay"},
                                           BadCase{{"--scene="}, "option --scene needs a non-empty value"}));

TEST(Options, UsageListsEveryOption) {
    std::string usage = UsageText();
    for (const char* option : {"--help", "--version", "--headless", "--autoplay", "--mobile", "--editor", "--seed",
                               "--language", "--scene", "--data-dir", "--frames", "--screenshot", "--log-file", "--assets"})
        EXPECT_NE(usage.find(option), std::string::npos) << option;
}

}  // namespace
