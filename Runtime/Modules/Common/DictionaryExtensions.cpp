#include "Runtime/Modules/Common/DictionaryExtensions.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include "Engine/Core/Exceptions.h"

namespace dorvane::VantorGames::CommonModules {
namespace {

// ----------------------------------------------------------------------------- text parsing

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f' || c == '\0'; }

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

[[noreturn]] void ThrowFormat() { throw engine::FormatException("The stored text is not a number."); }
[[noreturn]] void ThrowOverflow(const char* typeName) {
    throw engine::OverflowException(std::string("The stored value does not fit in ") + typeName + ".");
}

bool ParseBool(const std::string& original) {
    const std::string_view text = Trim(original);
    if (EqualsIgnoreCase(text, "True")) return true;
    if (EqualsIgnoreCase(text, "False")) return false;
    throw engine::FormatException("The stored text '" + original.substr(0, 200) + "' is neither True nor False.");
}

// An integer with an optional sign; `T` gives the range.
template <class T>
T ParseInteger(const std::string& original, const char* typeName) {
    std::string_view text = Trim(original);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) ThrowFormat();
    for (char c : text)
        if (c < '0' || c > '9') ThrowFormat();
    // Magnitude in 64 unsigned bits, then the sign and the range of T.
    std::uint64_t magnitude = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    if (error == std::errc::result_out_of_range) ThrowOverflow(typeName);
    if (error != std::errc() || end != text.data() + text.size()) ThrowFormat();
    if constexpr (std::is_signed_v<T>) {
        const auto limit = static_cast<std::uint64_t>(std::numeric_limits<T>::max()) + (negative ? 1u : 0u);
        if (magnitude > limit) ThrowOverflow(typeName);
        return negative ? static_cast<T>(-static_cast<std::int64_t>(magnitude - 1) - 1) : static_cast<T>(magnitude);
    } else {
        if (negative && magnitude != 0) ThrowOverflow(typeName);
        if (magnitude > std::numeric_limits<T>::max()) ThrowOverflow(typeName);
        return static_cast<T>(magnitude);
    }
}

// Whether an unsigned decimal number ("12.5e-3", already read whole) is at least 1, from its
// first significant digit and its exponent; for texts beyond even a double's range.
bool IsBeyondOne(std::string_view text) {
    const std::size_t e = text.find_first_of("eE");
    const std::string_view mantissa = text.substr(0, e);
    long long exponent = 0;
    if (e != std::string_view::npos) {
        std::string_view digits = text.substr(e + 1);
        bool negative = false;
        if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
            negative = digits.front() == '-';
            digits.remove_prefix(1);
        }
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), exponent);
        if (error == std::errc::result_out_of_range) return !negative;  // the exponent alone decides
        if (negative) exponent = -exponent;
    }
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    for (std::size_t i = 0; i < mantissa.size(); ++i) {
        if (mantissa[i] == '0' || mantissa[i] == '.') continue;
        // The power of ten this digit stands for.
        const long long power = i < point ? static_cast<long long>(point - i - 1) : -static_cast<long long>(i - point);
        return exponent >= -power;
    }
    return false;
}

float ParseFloat(const std::string& original) {
    std::string_view text = Trim(original);
    if (EqualsIgnoreCase(text, "NaN")) return std::numeric_limits<float>::quiet_NaN();
    if (EqualsIgnoreCase(text, "Infinity") || EqualsIgnoreCase(text, "+Infinity"))
        return std::numeric_limits<float>::infinity();
    if (EqualsIgnoreCase(text, "-Infinity")) return -std::numeric_limits<float>::infinity();
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // from_chars would also take "inf" and "nan" spelled its way; the platform does not.
    if (text.empty() || !((text.front() >= '0' && text.front() <= '9') || text.front() == '.')) ThrowFormat();
    float value = 0;
    const auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    if (end != text.data() + text.size()) ThrowFormat();
    if (error == std::errc::result_out_of_range) {
        // Too large reads as infinity, too small as zero (the platform does not overflow here).
        double wide = 0;
        const auto [wideEnd, wideError] =
            std::from_chars(text.data(), text.data() + text.size(), wide, std::chars_format::general);
        const bool tooLarge = wideError == std::errc() ? std::fabs(wide) >= 1.0 : IsBeyondOne(text);
        value = tooLarge ? std::numeric_limits<float>::infinity() : 0.0f;
    } else if (error != std::errc()) {
        ThrowFormat();
    }
    return negative ? -value : value;
}

// ------------------------------------------------------------------- numeric conversions

// Round to nearest, ties to even, independent of the floating-point environment.
double RoundHalfToEven(double value) {
    const double floor = std::floor(value);
    const double difference = value - floor;
    if (difference > 0.5) return floor + 1;
    if (difference < 0.5) return floor;
    return std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1;
}

std::int32_t DoubleToInt32(double value) {
    if (std::isnan(value)) ThrowOverflow("an Int32");
    const double rounded = RoundHalfToEven(value);
    if (rounded < -2147483648.0 || rounded > 2147483647.0) ThrowOverflow("an Int32");
    return static_cast<std::int32_t>(rounded);
}

std::uint64_t DoubleToUInt64(double value) {
    if (std::isnan(value)) ThrowOverflow("a UInt64");
    const double rounded = RoundHalfToEven(value);
    if (rounded < 0.0 || rounded >= 18446744073709551616.0) ThrowOverflow("a UInt64");
    return rounded == 0.0 ? 0u : static_cast<std::uint64_t>(rounded);
}

template <class F>
std::string FloatText(F value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    std::string text(buffer.data(), result.ptr);
    for (char& c : text)
        if (c == 'e') c = 'E';  // the platform's spelling of the exponent
    return text;
}

const PrefsValue* Find(const PrefsDictionary& dictionary, std::string_view key) {
    const auto found = dictionary.find(key);
    return found == dictionary.end() ? nullptr : &found->second;
}

}  // namespace

bool DictionaryExtensions::ToBool(const PrefsValue& value) {
    return std::visit(
        [](const auto& v) -> bool {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>)
                return false;
            else if constexpr (std::is_same_v<T, std::string>)
                return ParseBool(v);
            else
                return v != 0;  // bool, integers, floats (NaN is non-zero)
        },
        value);
}

std::int32_t DictionaryExtensions::ToInt(const PrefsValue& value) {
    return std::visit(
        [](const auto& v) -> std::int32_t {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>)
                return 0;
            else if constexpr (std::is_same_v<T, bool>)
                return v ? 1 : 0;
            else if constexpr (std::is_same_v<T, std::int32_t>)
                return v;
            else if constexpr (std::is_same_v<T, std::int64_t>) {
                if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
                    ThrowOverflow("an Int32");
                return static_cast<std::int32_t>(v);
            } else if constexpr (std::is_floating_point_v<T>)
                return DoubleToInt32(static_cast<double>(v));
            else
                return ParseInteger<std::int32_t>(v, "an Int32");
        },
        value);
}

float DictionaryExtensions::ToFloat(const PrefsValue& value) {
    return std::visit(
        [](const auto& v) -> float {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>)
                return 0.0f;
            else if constexpr (std::is_same_v<T, bool>)
                return v ? 1.0f : 0.0f;
            else if constexpr (std::is_same_v<T, std::string>)
                return ParseFloat(v);
            else
                return static_cast<float>(v);  // integers and doubles: nearest float
        },
        value);
}

std::uint64_t DictionaryExtensions::ToUlong(const PrefsValue& value) {
    return std::visit(
        [](const auto& v) -> std::uint64_t {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>)
                return 0;
            else if constexpr (std::is_same_v<T, bool>)
                return v ? 1 : 0;
            else if constexpr (std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::int64_t>) {
                if (v < 0) ThrowOverflow("a UInt64");
                return static_cast<std::uint64_t>(v);
            } else if constexpr (std::is_floating_point_v<T>)
                return DoubleToUInt64(static_cast<double>(v));
            else
                return ParseInteger<std::uint64_t>(v, "a UInt64");
        },
        value);
}

std::string DictionaryExtensions::ToText(const PrefsValue& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>)
                return std::string();
            else if constexpr (std::is_same_v<T, bool>)
                return v ? "True" : "False";
            else if constexpr (std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::int64_t>)
                return std::to_string(v);
            else if constexpr (std::is_floating_point_v<T>)
                return FloatText(v);
            else
                return v;
        },
        value);
}

bool DictionaryExtensions::GetBool(const PrefsDictionary& dictionary, std::string_view key, bool defaultValue) {
    const PrefsValue* value = Find(dictionary, key);
    return value ? ToBool(*value) : defaultValue;
}

std::int32_t DictionaryExtensions::GetInt(const PrefsDictionary& dictionary, std::string_view key,
                                          std::int32_t defaultValue) {
    const PrefsValue* value = Find(dictionary, key);
    return value ? ToInt(*value) : defaultValue;
}

float DictionaryExtensions::GetFloat(const PrefsDictionary& dictionary, std::string_view key, float defaultValue) {
    const PrefsValue* value = Find(dictionary, key);
    return value ? ToFloat(*value) : defaultValue;
}

std::uint64_t DictionaryExtensions::GetUlong(const PrefsDictionary& dictionary, std::string_view key,
                                             std::uint64_t defaultValue) {
    const PrefsValue* value = Find(dictionary, key);
    return value ? ToUlong(*value) : defaultValue;
}

std::optional<std::string> DictionaryExtensions::GetString(const PrefsDictionary& dictionary, std::string_view key,
                                                           std::optional<std::string> defaultValue) {
    const PrefsValue* value = Find(dictionary, key);
    if (value == nullptr) return defaultValue;
    return ToText(*value);
}

bool DictionaryExtensions::IsApproximateTo(float valueA, float valueB) {
    const float difference = std::fabs(valueA - valueB);
    return difference <= proximityTolerance;
}

}  // namespace dorvane::VantorGames::CommonModules
