/*
 * Checks how command line arguments become typed options or an error text. Tests of good input
 * first require an empty error and then compare the parsed fields, while a table of bad command
 * lines is compared with the exact messages. The last test searches the help text for option
 * names. Each test parses its own arguments, so their order does not matter.
 */
#include <utility>

#include <gtest/gtest.h>

#include "App/Options.h"

namespace {

// Mixes the two ways to give a value, as the next argument (--seed 7) and after an equals sign
// (--frames=30), in one command line.
TEST(Options, ReadsFlagsAndValuesInBothForms) {
    ParsedOptions parsed =
        ParseOptions({"--headless", "--seed", "7", "--frames=30", "--language", "uk_UA", "--scene=Gane"});
    ASSERT_EQ(parsed.error, "");
    EXPECT_TRUE(parsed.options.headless);
    EXPECT_EQ(parsed.options.seed, 7u);
    EXPECT_EQ(parsed.options.frames, 30);
    EXPECT_EQ(parsed.options.language, "uk_UA");
    EXPECT_EQ(parsed.options.scene, "Gane");
}

// One bad command line and the complete message it must produce.
struct BadCase {
    std::vector<std::string> arguments;
    const char* message;
};

class OptionsErrors : public ::testing::TestWithParam<BadCase> {};

// The whole message is compared, so rewording one in the parser means changing its row in the
// table too.
TEST_P(OptionsErrors, SayWhatIsWrong) {
    ParsedOptions parsed = ParseOptions(GetParam().arguments);
    EXPECT_EQ(parsed.error, GetParam().message);
}

// Covers missing, malformed and out-of-range values as well as options that are refused only in
// combination: --rounds 3 is well formed but needs --autoplay. The nan rows matter because nan
// compares false with both bounds, so a check for "below the minimum or above the maximum" would
// let it through. In the window rows a zero side, a negative side and a third number are all
// refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, OptionsErrors,
    ::testing::Values(
        BadCase{{"--bogus"}, "unknown option '--bogus' (see grell --help)"},
        BadCase{{"--seed"}, "option --seed needs a value"},
        BadCase{{"--seed", "x1"}, "--seed needs a whole number, not 'x1'"},
        BadCase{{"--frames", "0"}, "--frames needs a positive whole number, not '0'"},
        BadCase{{"--headless=yes"}, "option --headless takes no value"},
        BadCase{{"--rounds", "3"}, "--rounds goes with --autoplay"},
        BadCase{{"--scene="}, "option --scene needs a non-empty value"},
        BadCase{{"--ad-fill-rate", "1.5"}, "--ad-fill-rate needs a number from 0 to 1, not '1.5'"},
        BadCase{{"--ad-fill-rate", "-0.1"}, "--ad-fill-rate needs a number from 0 to 1, not '-0.1'"},
        BadCase{{"--ad-fill-rate=nan"}, "--ad-fill-rate needs a number from 0 to 1, not 'nan'"},
        BadCase{{"--ad-fill-rate", "half"}, "--ad-fill-rate needs a number from 0 to 1, not 'half'"},
        BadCase{{"--window", "2340"}, "--window needs WIDTHxHEIGHT such as 2340x1080, not '2340'"},
        BadCase{{"--window", "0x1080"}, "--window needs WIDTHxHEIGHT such as 2340x1080, not '0x1080'"},
        BadCase{{"--window", "2340x-5"}, "--window needs WIDTHxHEIGHT such as 2340x1080, not '2340x-5'"},
        BadCase{{"--window", "99999x1080"}, "--window needs WIDTHxHEIGHT such as 2340x1080, not '99999x1080'"},
        BadCase{{"--window=2340x1080x2"}, "--window needs WIDTHxHEIGHT such as 2340x1080, not '2340x1080x2'"},
        BadCase{{"--dpi", "nan"}, "--dpi needs a number from 50 to 1000, not 'nan'"},
        BadCase{{"--dpi", "5000"}, "--dpi needs a number from 50 to 1000, not '5000'"},
        BadCase{{"--safe-area", "100,0,0"},
                "--safe-area needs four whole numbers of pixels LEFT,TOP,RIGHT,BOTTOM, not '100,0,0'"},
        BadCase{{"--safe-area", "100,0,0,0,0"},
                "--safe-area needs four whole numbers of pixels LEFT,TOP,RIGHT,BOTTOM, not '100,0,0,0,0'"},
        BadCase{{"--safe-area", "-1,0,0,0"},
                "--safe-area needs four whole numbers of pixels LEFT,TOP,RIGHT,BOTTOM, not '-1,0,0,0'"},
        BadCase{{"--headless", "--gles"}, "--gles and --fullscreen need a window, not --headless"},
        BadCase{{"--autoplay=eyes"}, "--autoplay takes no value or =ear, not 'eyes'"},
        BadCase{{"--headphones", "yes"}, "--headphones needs on or off, not 'yes'"},
        BadCase{{"--headphones"}, "option --headphones needs a value"},
        // Failed 5 of 5 seeds ("could not reach ..."): refused up front.
        BadCase{{"--headless", "--autoplay", "--editor", "--mobile"},
                "--autoplay cannot play with both --editor and --mobile: inside the "
                "authoring host the device is not a mobile one; drop one of the two"}));

TEST(Options, ReadsTheScreenShapeDensityAndSafeArea) {
    ParsedOptions parsed =
        ParseOptions({"--gles", "--window", "2340x1080", "--dpi=420", "--safe-area", "100,0,0,24", "--fullscreen"});
    ASSERT_EQ(parsed.error, "");
    EXPECT_TRUE(parsed.options.gles);
    EXPECT_TRUE(parsed.options.fullscreen);
    EXPECT_EQ(parsed.options.window, (WindowShape{2340, 1080}));
    EXPECT_EQ(parsed.options.dpi, 420.0f);
    // The order is left, top, right, bottom, so 100,0,0,24 means 100 pixels on the left and 24 at
    // the bottom.
    EXPECT_EQ(parsed.options.safeArea, (SafeAreaInsets{100, 0, 0, 24}));
    // With no arguments the flags are false and the window, density and safe area stay unset,
    // which also reads as false here.
    const AppOptions none = ParseOptions({}).options;
    EXPECT_FALSE(none.gles || none.fullscreen || none.window || none.dpi || none.safeArea);
}

TEST(Options, AutoplayByEarAndHeadphones) {
    const AppOptions plain = ParseOptions({"--autoplay"}).options;
    EXPECT_TRUE(plain.autoplay);
    EXPECT_FALSE(plain.autoplayByEar);
    EXPECT_FALSE(plain.headphones.has_value());  // the saved setting decides
    // --rounds is accepted here because --autoplay=ear counts as autoplay too; without it the same
    // option is an error.
    const ParsedOptions ear = ParseOptions({"--autoplay=ear", "--headphones", "off", "--rounds", "2"});
    ASSERT_EQ(ear.error, "");
    EXPECT_TRUE(ear.options.autoplay);
    EXPECT_TRUE(ear.options.autoplayByEar);
    // Headphones has three states: on, off and not given. An unset value does not equal false, so
    // this proves that "off" was really stored.
    EXPECT_EQ(ear.options.headphones, false);
    EXPECT_EQ(ParseOptions({"--headphones=on"}).options.headphones, true);
}

// Both ends of the range are allowed, and a rate of 0 is a given value, distinct from no rate at
// all.
TEST(Options, AdFillRateTakesTheWholeRange) {
    EXPECT_FALSE(ParseOptions({}).options.adFillRate.has_value());
    // 0, 0.5 and 1 are exact in binary floating point, so plain equality is enough below.
    for (const auto& [text, rate] : {std::pair{"0", 0.0}, std::pair{"0.5", 0.5}, std::pair{"1", 1.0}}) {
        ParsedOptions parsed = ParseOptions({"--ad-fill-rate", text});
        ASSERT_EQ(parsed.error, "") << text;
        EXPECT_EQ(parsed.options.adFillRate, rate) << text;
    }
}

// The names are written out by hand, so a new option is looked for in the help only once it is
// added here. A missing name does not stop the loop, and one run reports them all.
TEST(Options, UsageListsEveryOption) {
    std::string usage = UsageText();
    for (const char* option :
         {"--help",       "--version",  "--headless",     "--autoplay",     "--mobile",        "--editor",
          "--seed",       "--language", "--scene",        "--data-dir",     "--frames",        "--screenshot",
          "--log-file",   "--assets",   "--ad-fill-rate", "--gles",         "--stepped-clock", "--window",
          "--fullscreen", "--dpi",      "--safe-area",    "--autoplay=ear", "--headphones"})
        EXPECT_NE(usage.find(option), std::string::npos) << option;
}

}  // namespace
