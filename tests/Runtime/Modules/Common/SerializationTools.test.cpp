// Base64 and JSON helpers, including the persisted form of a prefs dictionary.

#include "Runtime/Modules/Common/SerializationTools.h"

#include <gtest/gtest.h>

#include "Engine/Core/Exceptions.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "Engine/Core/Log.h"
#include "Runtime/Interfaces/Socials/PlayerScore.h"
#include "Runtime/Modules/Common/DictionaryExtensions.h"

namespace CO = dorvane::VantorGames::CommonModules;
using CO::PrefsDictionary;
using CO::PrefsValue;
using CO::SerializationTools;

// The inputs from one to six bytes cover each remainder of a division by three: one byte left over
// gives two padding signs, two give one, none gives none.
TEST(EncodeBase64, UsesTheStandardAlphabetWithPadding) {
    EXPECT_EQ(SerializationTools::EncodeBase64("abc"), "YWJj");
    EXPECT_EQ(SerializationTools::EncodeBase64("f"), "Zg==");
    EXPECT_EQ(SerializationTools::EncodeBase64("fo"), "Zm8=");
    EXPECT_EQ(SerializationTools::EncodeBase64("foo"), "Zm9v");
    EXPECT_EQ(SerializationTools::EncodeBase64("foob"), "Zm9vYg==");
    EXPECT_EQ(SerializationTools::EncodeBase64("fooba"), "Zm9vYmE=");
    EXPECT_EQ(SerializationTools::EncodeBase64("foobar"), "Zm9vYmFy");
    // The 24 bits split into 62, 63, 62, 63, the last two places of the alphabet. They tell the
    // standard signs + and / from the URL-safe - and _.
    EXPECT_EQ(SerializationTools::EncodeBase64("\xfb\xff\xbf"), "+/+/");
    EXPECT_EQ(SerializationTools::EncodeBase64("\xc3\xbc"), "w7w=");  // "ü" in UTF-8
    EXPECT_EQ(SerializationTools::EncodeBase64("27"), "Mjc=");
}

// The empty result is the same as a valid encoding of nothing, so only the logged error marks the
// call as a mistake. Decoding an empty text, in contrast, simply gives an empty text.
TEST(EncodeBase64, OfEmptyTextLogsAnErrorAndReturnsEmpty) {
    engine::LogCapture log;
    EXPECT_EQ(SerializationTools::EncodeBase64(""), "");
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "EncodeBase64: Input string is null or empty."));
}

TEST(DecodeBase64, RoundTripsEveryByte) {
    std::string bytes;
    for (int i = 0; i < 256; ++i) bytes += static_cast<char>(i);
    // The step of 37 leaves a remainder of 1 when divided by 3, so the lengths 1, 38, 75 and so on
    // go through all padding cases. The loop ends at 223, so the full 256 bytes are checked
    // separately.
    for (std::size_t length = 1; length <= bytes.size(); length += 37)
        EXPECT_EQ(SerializationTools::DecodeBase64(SerializationTools::EncodeBase64(bytes.substr(0, length))),
                  bytes.substr(0, length));
    EXPECT_EQ(SerializationTools::DecodeBase64(SerializationTools::EncodeBase64(bytes)), bytes);
}

TEST(DecodeBase64, DecodesPaddedAndEmptyInput) {
    EXPECT_EQ(SerializationTools::DecodeBase64("Zg=="), "f");
    EXPECT_EQ(SerializationTools::DecodeBase64("Zm8="), "fo");
    EXPECT_EQ(SerializationTools::DecodeBase64(""), "");
    EXPECT_EQ(SerializationTools::DecodeBase64("Zm9v\r\nYmFy"), "foobar");  // blanks are skipped
}

// Covers wrong length, signs outside the alphabet, padding that is too long, too early or followed
// by more data, and the URL-safe minus. In the last text the blank is skipped first, which leaves
// five characters, not a multiple of four.
TEST(DecodeBase64, RejectsInputThatIsNotBase64) {
    for (const char* bad : {"abc", "ab!d", "a===", "====", "=abc", "ab=c", "Zg==Zg==", "Zm9v-mFy", "Zg", "YW Jj="})
        EXPECT_THROW(SerializationTools::DecodeBase64(bad), engine::FormatException) << bad;
}

// Keys come out in sorted order whatever the order of insertion, which makes the text stable
// enough to compare. The value 5000000000 does not fit an int32, so it shows that 64-bit numbers
// are written whole.
TEST(EncodeJSON, WritesADictionaryCompactly) {
    PrefsDictionary dictionary;
    EXPECT_EQ(SerializationTools::EncodeJSON(dictionary), "{}");
    dictionary["sound"] = true;
    EXPECT_EQ(SerializationTools::EncodeJSON(dictionary), R"({"sound":true})");
    dictionary["name"] = std::string("YWJj");
    dictionary["level"] = std::int32_t{27};
    dictionary["big"] = std::int64_t{5000000000};
    dictionary["none"] = std::monostate{};
    EXPECT_EQ(SerializationTools::EncodeJSON(dictionary),
              R"({"big":5000000000,"level":27,"name":"YWJj","none":null,"sound":true})");
}

// A float must not be widened to double before printing: 0.1f would then appear as
// 0.10000000149011612. JSON has no number for NaN or the infinities, so those are written as
// texts.
TEST(EncodeJSON, WritesFloatsAsTheShortestTextOfTheFloat) {
    const auto json = [](PrefsValue v) { return SerializationTools::EncodeJSON(PrefsDictionary{{"v", std::move(v)}}); };
    EXPECT_EQ(json(0.1f), R"({"v":0.1})");
    EXPECT_EQ(json(0.5f), R"({"v":0.5})");
    EXPECT_EQ(json(1.0f), R"({"v":1.0})");  // keeps the float kind on reading
    EXPECT_EQ(json(-3.0f), R"({"v":-3.0})");
    EXPECT_EQ(json(16777216.0f), R"({"v":16777216.0})");
    EXPECT_EQ(json(1e20f), R"({"v":1e+20})");
    EXPECT_EQ(json(0.1), R"({"v":0.1})");
    EXPECT_EQ(json(std::numeric_limits<float>::quiet_NaN()), R"({"v":"NaN"})");
    EXPECT_EQ(json(std::numeric_limits<float>::infinity()), R"({"v":"Infinity"})");
    EXPECT_EQ(json(-std::numeric_limits<double>::infinity()), R"({"v":"-Infinity"})");
}

// Keys are escaped like values. The expected text is a raw string, so each backslash in it is one
// that stands in the JSON.
TEST(EncodeJSON, EscapesTexts) {
    EXPECT_EQ(SerializationTools::EncodeJSON(PrefsDictionary{{"k\"ey", std::string("a\\b\n")}}),
              R"({"k\"ey":"a\\b\n"})");
}

TEST(EncodeJSON, WritesOtherValuesThroughTheirJsonForm) {
    EXPECT_EQ(SerializationTools::EncodeJSON(27), "27");
    EXPECT_EQ(SerializationTools::EncodeJSON(std::vector<std::string>{"a", "b"}), R"(["a","b"])");
    // The keys are again in alphabetical order, not in the order of the constructor's arguments.
    EXPECT_EQ(SerializationTools::EncodeJSON(dorvane::VantorGames::Interfaces::PlayerScore("A", 1, 2, "u")),
              R"({"name":"A","pictureURL":"u","position":1,"score":2})");
}

// The kind follows from how the number is written: no fraction or exponent gives int64, otherwise
// double, so 1e3 reads as 1000.0. An int32 or float that was stored therefore comes back as a
// wider kind.
TEST(DecodeJSON, ReadsValuesWithTheKindsAJsonReaderGives) {
    const PrefsDictionary d =
        SerializationTools::DecodeJSON<PrefsDictionary>(R"({"a":1,"b":1.5,"c":true,"d":"x","e":null,"f":-2,"g":1e3})");
    EXPECT_EQ(d.at("a"), PrefsValue(std::int64_t{1}));
    EXPECT_EQ(d.at("b"), PrefsValue(1.5));
    EXPECT_EQ(d.at("c"), PrefsValue(true));
    EXPECT_EQ(d.at("d"), PrefsValue(std::string("x")));
    EXPECT_EQ(d.at("e"), PrefsValue(std::monostate{}));
    EXPECT_EQ(d.at("f"), PrefsValue(std::int64_t{-2}));
    EXPECT_EQ(d.at("g"), PrefsValue(1000.0));
}

TEST(DecodeJSON, FloatsRoundTripExactly) {
    // A fixed seed gives the same bit patterns on each run, so a failure can be repeated.
    std::mt19937 random(7);
    std::uniform_int_distribution<std::uint32_t> bits;
    for (int i = 0; i < 2000; ++i) {
        std::uint32_t raw = bits(random);
        float value;
        // Copying the bits reaches every sort of float, subnormals and both signs included, and
        // avoids the undefined behaviour of a pointer cast.
        std::memcpy(&value, &raw, sizeof value);
        // About one pattern in 256 has an exponent of all ones, which means NaN or infinity. Those
        // are written as texts and have their own test below.
        if (!std::isfinite(value)) continue;
        const PrefsDictionary written{{"v", value}};
        const PrefsDictionary read =
            SerializationTools::DecodeJSON<PrefsDictionary>(SerializationTools::EncodeJSON(written));
        // The value is read back as a double and narrowed by GetFloat, which must land on the very
        // same float.
        EXPECT_EQ(CO::DictionaryExtensions::GetFloat(read, "v", 0), value) << SerializationTools::EncodeJSON(written);
    }
}

TEST(DecodeJSON, NonFiniteFloatsComeBackAsTextThatReadsAsTheFloat) {
    const PrefsDictionary written{{"v", std::numeric_limits<float>::quiet_NaN()}};
    const PrefsDictionary read =
        SerializationTools::DecodeJSON<PrefsDictionary>(SerializationTools::EncodeJSON(written));
    // NaN is unequal to itself, so an equality check could not pass here.
    EXPECT_TRUE(std::isnan(CO::DictionaryExtensions::GetFloat(read, "v", 0)));
}

TEST(DecodeJSON, FallsBackToAnEmptyDictionary) {
    engine::LogCapture log;
    EXPECT_TRUE(SerializationTools::DecodeJSON<PrefsDictionary>("").empty());
    EXPECT_TRUE(SerializationTools::DecodeJSON<PrefsDictionary>("{}").empty());
    EXPECT_TRUE(SerializationTools::DecodeJSON<PrefsDictionary>("null").empty());
    EXPECT_TRUE(log.Lines().empty());  // empty, default and null are not errors

    // Three ways to be unreadable: broken syntax, a valid array where an object is needed, and a
    // nested object, which no dictionary value can hold. One bad entry discards the whole
    // dictionary.
    EXPECT_TRUE(SerializationTools::DecodeJSON<PrefsDictionary>("{not json").empty());
    EXPECT_TRUE(SerializationTools::DecodeJSON<PrefsDictionary>("[1,2]").empty());
    EXPECT_TRUE(SerializationTools::DecodeJSON<PrefsDictionary>(R"({"a":{"nested":1}})").empty());
    ASSERT_EQ(log.Lines().size(), 3u);
    for (const auto& line : log.Lines()) {
        EXPECT_EQ(line.level, engine::LogLevel::Info);
        // A find that may match only at position 0 is a prefix test. The wording, spelling
        // included, is part of what is checked.
        EXPECT_EQ(line.text.rfind("IsValidJSON catched an exception: ", 0), 0u) << line.text;
        EXPECT_TRUE(line.text.ends_with(" fallback for default.")) << line.text;
    }
}

TEST(DecodeJSON, OtherTypesFallBackToTheirDefault) {
    engine::LogCapture log;
    EXPECT_EQ(SerializationTools::DecodeJSON<int>("27"), 27);
    EXPECT_EQ(SerializationTools::DecodeJSON<int>("\"x\""), 0);
    EXPECT_EQ(SerializationTools::DecodeJSON<std::vector<std::string>>(R"(["a"])"), (std::vector<std::string>{"a"}));
    EXPECT_TRUE(SerializationTools::DecodeJSON<std::vector<std::string>>("{}").empty());
    // The two lines come from the text read as an int and the object read as a vector. For a
    // vector {} is a wrong kind, whereas for a dictionary it is the default and logs nothing.
    EXPECT_EQ(log.Lines().size(), 2u);
}

// False has two meanings here: the text cannot be read, or it reads as the type's default. A
// stored 0 is thus reported as not valid, and only the unreadable text leaves a log line.
TEST(IsValidJSON, IsFalseForEmptyDefaultOrUnreadableText) {
    engine::LogCapture log;
    EXPECT_FALSE(SerializationTools::IsValidJSON<int>(""));
    EXPECT_FALSE(SerializationTools::IsValidJSON<int>("0"));  // the default value
    EXPECT_TRUE(SerializationTools::IsValidJSON<int>("5"));
    EXPECT_FALSE(SerializationTools::IsValidJSON<std::vector<std::string>>("[]"));
    EXPECT_TRUE(SerializationTools::IsValidJSON<std::vector<std::string>>(R"(["a"])"));
    EXPECT_TRUE(SerializationTools::IsValidJSON<PrefsDictionary>(R"({"a":1})"));
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_FALSE(SerializationTools::IsValidJSON<int>("five"));
    EXPECT_EQ(log.Lines().size(), 1u);
}

TEST(IsDefault, ComparesWithTheDefaultValue) {
    EXPECT_TRUE(SerializationTools::IsDefault(0));
    EXPECT_FALSE(SerializationTools::IsDefault(1));
    EXPECT_TRUE(SerializationTools::IsDefault(std::string()));
    EXPECT_TRUE(SerializationTools::IsDefault(PrefsDictionary{}));
    EXPECT_FALSE(SerializationTools::IsFakeObject(1));
}
