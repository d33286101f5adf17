// Typed access to a prefs dictionary: conversions, the change-detecting put with its
// float tolerance, and kind-exact equality across a reload.

#include "Runtime/Modules/Common/DictionaryExtensions.h"

#include <gtest/gtest.h>

#include "Engine/Core/Exceptions.h"

#include <cmath>
#include <limits>

#include "Runtime/Modules/Common/SerializationTools.h"

namespace CO = dorvane::VantorGames::CommonModules;
using CO::DictionaryExtensions;
using CO::PrefsDictionary;
using CO::PrefsValue;
using D = DictionaryExtensions;

namespace {
// A dictionary with the single key "k", so a test can name the stored kind and value inline. The
// kind matters: std::int32_t and std::int64_t make different PrefsValues.
PrefsDictionary One(PrefsValue value) { return PrefsDictionary{{"k", std::move(value)}}; }
// Stands for saving and loading: the entries go through JSON text and back. JSON does not tell
// integer widths apart, so an int32 comes back as an int64.
PrefsDictionary Reload(const PrefsDictionary& d) {
    return CO::SerializationTools::DecodeJSON<PrefsDictionary>(CO::SerializationTools::EncodeJSON(d));
}
}  // namespace

// The default is for a missing key alone. A key that holds a null value converts to false, 0 or
// empty text instead, as later tests show.
TEST(DictionaryGetters, AnswerTheDefaultForAnAbsentKey) {
    const PrefsDictionary empty;
    EXPECT_TRUE(D::GetBool(empty, "sound", true));
    EXPECT_EQ(D::GetInt(empty, "k", 7), 7);
    EXPECT_EQ(D::GetFloat(empty, "k", 0.25f), 0.25f);
    EXPECT_EQ(D::GetUlong(empty, "k", 9u), 9u);
    EXPECT_EQ(D::GetString(empty, "k", std::nullopt), std::nullopt);
    EXPECT_EQ(D::GetString(empty, "k", std::string("d")), std::string("d"));
}

TEST(DictionaryGetters, ConvertToBool) {
    EXPECT_TRUE(D::GetBool(One(true), "k", false));
    EXPECT_TRUE(D::GetBool(One(std::int64_t{2}), "k", false));
    EXPECT_FALSE(D::GetBool(One(std::int32_t{0}), "k", true));
    EXPECT_TRUE(D::GetBool(One(0.5), "k", false));
    // NaN counts as true because it is not equal to zero, the one number that reads as false.
    EXPECT_TRUE(D::GetBool(One(std::numeric_limits<double>::quiet_NaN()), "k", false));
    EXPECT_FALSE(D::GetBool(One(std::monostate{}), "k", true));
    EXPECT_TRUE(D::GetBool(One(std::string(" true ")), "k", false));
    EXPECT_FALSE(D::GetBool(One(std::string("FALSE")), "k", true));
    // Text must spell true or false, in any case and with optional blanks around it. Even "1" is
    // refused, although the number 1 would read as true.
    EXPECT_THROW(D::GetBool(One(std::string("yes")), "k", false), engine::FormatException);
    EXPECT_THROW(D::GetBool(One(std::string("1")), "k", false), engine::FormatException);
}

TEST(DictionaryGetters, ConvertToInt) {
    EXPECT_EQ(D::GetInt(One(true), "k", 0), 1);
    EXPECT_EQ(D::GetInt(One(std::int64_t{-42}), "k", 0), -42);
    EXPECT_EQ(D::GetInt(One(std::int64_t{2147483647}), "k", 0), 2147483647);
    // The lowest int is written as -2147483647 - 1 because 2147483648 does not fit an int, so its
    // negated literal would have a wider type.
    EXPECT_EQ(D::GetInt(One(std::int64_t{-2147483648LL}), "k", 0), -2147483647 - 1);
    EXPECT_THROW(D::GetInt(One(std::int64_t{2147483648LL}), "k", 0), engine::OverflowException);
    EXPECT_THROW(D::GetInt(One(std::int64_t{-2147483649LL}), "k", 0), engine::OverflowException);
    // The default 5 is ignored: the key is present, and its null value reads as 0.
    EXPECT_EQ(D::GetInt(One(std::monostate{}), "k", 5), 0);
}

TEST(DictionaryGetters, RoundFloatsToNearestWithTiesToEven) {
    EXPECT_EQ(D::GetInt(One(2.5), "k", 0), 2);
    EXPECT_EQ(D::GetInt(One(3.5), "k", 0), 4);
    EXPECT_EQ(D::GetInt(One(-2.5), "k", 0), -2);
    EXPECT_EQ(D::GetInt(One(-3.5), "k", 0), -4);
    EXPECT_EQ(D::GetInt(One(2.4999), "k", 0), 2);
    EXPECT_EQ(D::GetInt(One(0.5f), "k", 9), 0);
    EXPECT_EQ(D::GetInt(One(1.5f), "k", 9), 2);
    // The range is checked after rounding. -2147483648.5 is a tie that goes to the even
    // -2147483648 and fits, while 2147483647.5 goes to the even 2147483648, one more than an int
    // can hold.
    EXPECT_EQ(D::GetInt(One(-2147483648.5), "k", 0), -2147483647 - 1);
    EXPECT_EQ(D::GetInt(One(2147483647.4), "k", 0), 2147483647);
    EXPECT_THROW(D::GetInt(One(2147483647.5), "k", 0), engine::OverflowException);
    EXPECT_THROW(D::GetInt(One(-2147483649.0), "k", 0), engine::OverflowException);
    EXPECT_THROW(D::GetInt(One(std::numeric_limits<double>::quiet_NaN()), "k", 0), engine::OverflowException);
    EXPECT_THROW(D::GetInt(One(std::numeric_limits<float>::infinity()), "k", 0), engine::OverflowException);
}

TEST(DictionaryGetters, ParseTextAsInt) {
    EXPECT_EQ(D::GetInt(One(std::string("42")), "k", 0), 42);
    EXPECT_EQ(D::GetInt(One(std::string(" -7 ")), "k", 0), -7);
    EXPECT_EQ(D::GetInt(One(std::string("+5")), "k", 0), 5);
    EXPECT_EQ(D::GetInt(One(std::string("-2147483648")), "k", 0), -2147483647 - 1);
    EXPECT_THROW(D::GetInt(One(std::string("2147483648")), "k", 0), engine::OverflowException);
    // Twenty nines exceed even a 64-bit integer, yet the text is still well-formed digits. It must
    // therefore fail as an overflow and not as a format error.
    EXPECT_THROW(D::GetInt(One(std::string("99999999999999999999")), "k", 0), engine::OverflowException);
    // These fail for their form, not their size: fractions, exponents, hexadecimal, doubled signs,
    // trailing letters and blank text are not accepted as an int.
    for (const char* bad : {"4.2", "", " ", "1e3", "0x10", "--1", "12a", "abc"})
        EXPECT_THROW(D::GetInt(One(std::string(bad)), "k", 0), engine::FormatException) << bad;
}

TEST(DictionaryGetters, ConvertToFloat) {
    EXPECT_EQ(D::GetFloat(One(true), "k", 0), 1.0f);
    EXPECT_EQ(D::GetFloat(One(std::int64_t{3}), "k", 0), 3.0f);
    EXPECT_EQ(D::GetFloat(One(0.1), "k", 0), 0.1f);  // a double rounds to the nearest float
    // A value too large for a float becomes infinity and does not throw, unlike the integer
    // getters, which refuse what they cannot hold.
    EXPECT_EQ(D::GetFloat(One(1e300), "k", 0), std::numeric_limits<float>::infinity());
    EXPECT_EQ(D::GetFloat(One(std::string("0.5")), "k", 0), 0.5f);
    EXPECT_EQ(D::GetFloat(One(std::string(" -1.25e2 ")), "k", 0), -125.0f);
    EXPECT_EQ(D::GetFloat(One(std::string(".5")), "k", 0), 0.5f);
    EXPECT_EQ(D::GetFloat(One(std::string("+2")), "k", 0), 2.0f);
    EXPECT_TRUE(std::isnan(D::GetFloat(One(std::string("NaN")), "k", 0)));
    EXPECT_EQ(D::GetFloat(One(std::string("-Infinity")), "k", 0), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(D::GetFloat(One(std::string("1e50")), "k", 0), std::numeric_limits<float>::infinity());
    // The default is 1 here, so the 0 can only come from the text, which is too small for a float.
    EXPECT_EQ(D::GetFloat(One(std::string("1e-50")), "k", 1), 0.0f);
    EXPECT_TRUE(std::isnan(D::GetFloat(One(std::string("nan")), "k", 0)));  // symbols in any case
    // "inf" is refused although "Infinity" is accepted, and a comma is not taken as a decimal
    // point.
    for (const char* bad : {"abc", "", "1.5x", "inf", "1,5"})
        EXPECT_THROW(D::GetFloat(One(std::string(bad)), "k", 0), engine::FormatException) << bad;
}

TEST(DictionaryGetters, ATextBeyondEvenADoublesRangeReadsAsInfinityOrZero) {
    const float infinity = std::numeric_limits<float>::infinity();
    // A one with 400 zeros is 1e400, and the text below it is 1e-401. Both lie outside a double's
    // range, about 1.8e308 at the top and 4.9e-324 at the bottom, and neither has an exponent to
    // give its size away.
    const std::string hugeDigits = "1" + std::string(400, '0');
    const std::string tinyDigits = "0." + std::string(400, '0') + "1";
    struct Case {
        std::string text;
        float expected;
    };
    // The exponent alone does not decide: 0.001e312 is 1e309 and too large, 100e-330 is 1e-328 and
    // too small. The twenty-digit exponents would not fit a 64-bit integer either, so reading them
    // must not wrap round.
    for (const Case& c :
         {Case{"1e400", infinity}, Case{"-1e400", -infinity}, Case{"0.001e312", infinity}, Case{hugeDigits, infinity},
          Case{hugeDigits + ".5", infinity}, Case{"1e99999999999999999999", infinity}, Case{"1e-400", 0.0f},
          Case{"100e-330", 0.0f}, Case{tinyDigits, 0.0f}, Case{"1e-99999999999999999999", 0.0f}}) {
        const float read = D::GetFloat(One(c.text), "k", 7.0f);
        EXPECT_EQ(read, c.expected) << c.text;
        // Zero and negative zero compare equal, so the sign is checked separately; a tiny positive
        // text has to give positive zero.
        EXPECT_EQ(std::signbit(read), c.text.front() == '-') << c.text;
    }
}

TEST(DictionaryGetters, ConvertToUlong) {
    EXPECT_EQ(D::GetUlong(One(std::int64_t{5}), "k", 0), 5u);
    EXPECT_EQ(D::GetUlong(One(1.5), "k", 0), 2u);
    EXPECT_EQ(D::GetUlong(One(2.5), "k", 0), 2u);
    // This is 2^64 - 1, the largest value the type holds; one more, tried below, overflows.
    EXPECT_EQ(D::GetUlong(One(std::string("18446744073709551615")), "k", 0), 18446744073709551615u);
    EXPECT_THROW(D::GetUlong(One(std::int32_t{-1}), "k", 0), engine::OverflowException);
    EXPECT_THROW(D::GetUlong(One(-1.0), "k", 0), engine::OverflowException);
    EXPECT_THROW(D::GetUlong(One(std::string("18446744073709551616")), "k", 0), engine::OverflowException);
    // A negative number in text is well-formed but out of range, so it fails in the same way as a
    // stored -1.
    EXPECT_THROW(D::GetUlong(One(std::string("-3")), "k", 0), engine::OverflowException);
}

TEST(DictionaryGetters, GiveTheTextForm) {
    EXPECT_EQ(D::GetString(One(true), "k", std::nullopt), std::string("True"));
    EXPECT_EQ(D::GetString(One(false), "k", std::nullopt), std::string("False"));
    EXPECT_EQ(D::GetString(One(std::int32_t{42}), "k", std::nullopt), std::string("42"));
    EXPECT_EQ(D::GetString(One(std::int64_t{-5000000000}), "k", std::nullopt), std::string("-5000000000"));
    // The float is written with the shortest digits that identify it. Widened to a double first,
    // it would show as 0.10000000149 and so on.
    EXPECT_EQ(D::GetString(One(0.1f), "k", std::nullopt), std::string("0.1"));
    EXPECT_EQ(D::GetString(One(1.5), "k", std::nullopt), std::string("1.5"));
    EXPECT_EQ(D::GetString(One(1e20), "k", std::nullopt), std::string("1E+20"));
    EXPECT_EQ(D::GetString(One(std::string("YWJj")), "k", std::nullopt), std::string("YWJj"));
    // Null gives empty text although a default is supplied, in line with the other getters.
    EXPECT_EQ(D::GetString(One(std::monostate{}), "k", std::string("d")), std::string(""));
}

TEST(DictionarySet, AddsAnAbsentKey) {
    PrefsDictionary d;
    EXPECT_TRUE(D::Set(d, "sound", true));
    EXPECT_EQ(d.at("sound"), PrefsValue(true));
}

// Set answers whether the dictionary changed, so a caller can tell if there is anything new to
// save. Literals, strings and string views are all stored as the same text kind and compare alike.
TEST(DictionarySet, SameKindAndValueIsNoChange) {
    PrefsDictionary d;
    D::Set(d, "b", false);
    D::Set(d, "i", std::int32_t{3});
    D::Set(d, "s", "abc");
    EXPECT_FALSE(D::Set(d, "b", false));
    EXPECT_FALSE(D::Set(d, "i", std::int32_t{3}));
    EXPECT_FALSE(D::Set(d, "s", std::string("abc")));
    EXPECT_TRUE(D::Set(d, "b", true));
    EXPECT_TRUE(D::Set(d, "i", std::int32_t{4}));
    EXPECT_TRUE(D::Set(d, "s", std::string_view("abd")));
    EXPECT_EQ(d.at("s"), PrefsValue(std::string("abd")));
}

TEST(DictionarySet, AFloatWithinTheToleranceIsNoChange) {
    // The first value is about 0.0000005 from 0.5, inside the tolerance of 0.000001; the second is
    // about 0.000002 away and outside it.
    PrefsDictionary d{{"a", 0.5000005f}, {"b", 0.5000020f}};
    EXPECT_FALSE(D::Set(d, "a", 0.5f));
    // Within the tolerance the old value stays, so it is not even replaced by the nearly equal new
    // one.
    EXPECT_EQ(d.at("a"), PrefsValue(0.5000005f));  // unchanged
    EXPECT_TRUE(D::Set(d, "b", 0.5f));
    EXPECT_EQ(d.at("b"), PrefsValue(0.5f));
}

TEST(DictionarySet, TheToleranceIsInclusive) {
    EXPECT_TRUE(D::IsApproximateTo(1e-6f, 0.0f));
    EXPECT_TRUE(D::IsApproximateTo(0.0f, -1e-6f));
    // nextafter gives the very next float above the tolerance, so the limit is tested to the last
    // bit: equal is still close enough, one step more is not.
    EXPECT_FALSE(D::IsApproximateTo(std::nextafter(1e-6f, 1.0f), 0.0f));
    EXPECT_EQ(D::proximityTolerance, 1e-6f);
    PrefsDictionary d{{"k", 0.0f}};
    EXPECT_FALSE(D::Set(d, "k", 1e-6f));
}

TEST(DictionarySet, AnIntReadBackFromStorageDiffersFromTheSameIntSetAgain) {
    PrefsDictionary d;
    D::Set(d, "best", std::int32_t{120});
    PrefsDictionary reloaded = Reload(d);
    EXPECT_EQ(reloaded.at("best"), PrefsValue(std::int64_t{120}));
    // Equality includes the kind, so the first put after a reload reports a change even though the
    // number is the same. It also stores the int32, which makes the next identical put no change.
    EXPECT_TRUE(D::Set(reloaded, "best", std::int32_t{120}));  // int64 -> int32: a change
    EXPECT_EQ(reloaded.at("best"), PrefsValue(std::int32_t{120}));
    EXPECT_FALSE(D::Set(reloaded, "best", std::int32_t{120}));
}

// Unlike integers, these kinds survive the trip: putting the same value after a reload reports
// nothing to save. 0.1f has no exact binary form, so it also checks that its text reads back close
// enough.
TEST(DictionarySet, BoolsFloatsAndTextsCompareEqualAcrossAReload) {
    PrefsDictionary d;
    D::Set(d, "b", true);
    D::Set(d, "f", 0.1f);
    D::Set(d, "g", 1.0f);
    D::Set(d, "s", "YWJj");
    PrefsDictionary reloaded = Reload(d);
    EXPECT_FALSE(D::Set(reloaded, "b", true));
    EXPECT_FALSE(D::Set(reloaded, "f", 0.1f));
    EXPECT_FALSE(D::Set(reloaded, "g", 1.0f));
    EXPECT_FALSE(D::Set(reloaded, "s", "YWJj"));
}

TEST(DictionarySet, ADifferentKindIsAChange) {
    PrefsDictionary d{{"k", std::int32_t{1}}};
    // The stored 1 would read as true, and true has the text form "True", yet each put is a change
    // because the kinds differ. Conversion belongs to the getters, not to this comparison.
    EXPECT_TRUE(D::Set(d, "k", true));
    EXPECT_EQ(d.at("k"), PrefsValue(true));
    EXPECT_TRUE(D::Set(d, "k", std::string("True")));
}

TEST(DictionarySet, NaNEqualsNaN) {
    PrefsDictionary d;
    EXPECT_TRUE(D::Set(d, "k", std::numeric_limits<float>::quiet_NaN()));
    // NaN differs from itself in ordinary comparison, and a difference of two NaNs is not within
    // any tolerance. It needs its own rule, or each put of NaN would look like a change.
    EXPECT_FALSE(D::Set(d, "k", std::numeric_limits<float>::quiet_NaN()));
}

TEST(DictionarySet, AFloatOverTextThatIsNoNumberFailsAsTheReadDoes) {
    PrefsDictionary d{{"k", std::string("abc")}};
    // A float put first reads the stored value as a float in order to compare, and "abc" fails
    // there. The exception comes before the write, so the old text is kept.
    EXPECT_THROW(D::Set(d, "k", 1.0f), engine::FormatException);
    EXPECT_EQ(d.at("k"), PrefsValue(std::string("abc")));
}
