#include "Runtime/Modules/Common/PrefsValue.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "Engine/Core/Exceptions.h"

namespace dorvane::VantorGames::CommonModules {
namespace {

void AppendJSONString(std::string& out, const std::string& text) {
    // nlohmann escapes quotes, backslashes and control characters and leaves other UTF-8 as
    // it is; broken UTF-8 is replaced rather than thrown on.
    out += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

template <class F>
void AppendFloat(std::string& out, F value) {
    if (std::isnan(value)) {
        out += "\"NaN\"";
        return;
    }
    if (std::isinf(value)) {
        out += value > 0 ? "\"Infinity\"" : "\"-Infinity\"";
        return;
    }
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);  // shortest round trip
    std::string_view text(buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data()));
    out += text;
    // "1" would read back as an integer; keep the float kind.
    if (text.find_first_of(".eE") == std::string_view::npos) out += ".0";
}

}  // namespace

void AppendPrefsValueJSON(std::string& out, const PrefsValue& value) {
    std::visit(
        [&out](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>)
                out += "null";
            else if constexpr (std::is_same_v<T, bool>)
                out += v ? "true" : "false";
            else if constexpr (std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::int64_t>)
                out += std::to_string(v);
            else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>)
                AppendFloat(out, v);
            else
                AppendJSONString(out, v);
        },
        value);
}

PrefsValue PrefsValueFromJSON(const nlohmann::json& json) {
    switch (json.type()) {
    case nlohmann::json::value_t::null: return std::monostate{};
    case nlohmann::json::value_t::boolean: return json.get<bool>();
    case nlohmann::json::value_t::number_integer: return json.get<std::int64_t>();
    case nlohmann::json::value_t::number_unsigned: {
        const auto u = json.get<std::uint64_t>();
        // Beyond 64-bit signed range a JSON reader gives a big integer; the nearest double
        // keeps the magnitude.
        if (u <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            return static_cast<std::int64_t>(u);
        return static_cast<double>(u);
    }
    case nlohmann::json::value_t::number_float: return json.get<double>();
    case nlohmann::json::value_t::string: return json.get<std::string>();
    default: throw engine::FormatException(std::string("A prefs value cannot be a JSON ") + json.type_name() + ".");
    }
}

}  // namespace dorvane::VantorGames::CommonModules
