/*
 * Converts text to and from Base64, and prefs dictionaries to and from JSON. Encoder and decoder
 * share one alphabet, from which the decode table is built at compile time, so the two directions
 * cannot drift apart. Dictionary values pass through AppendPrefsValueJSON on the way out and
 * PrefsValueFromJSON on the way in. Malformed input is reported by exceptions rather than by a
 * partial result.
 */
#include "Runtime/Modules/Common/SerializationTools.h"
#include "Engine/Core/JsonFields.h"

#include <array>
#include <cstdint>

#include "Engine/Core/Exceptions.h"

namespace dorvane::VantorGames::CommonModules {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Maps a byte to its 6-bit value. Bytes outside the alphabet hold -1, because 0 is already the
// value of 'A'; '=' is one of them.
constexpr std::array<std::int8_t, 256> MakeDecodeTable() {
    std::array<std::int8_t, 256> table{};
    for (auto& entry : table) entry = -1;
    for (int i = 0; i < 64; ++i) table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::int8_t>(i);
    return table;
}
constexpr std::array<std::int8_t, 256> kDecode = MakeDecodeTable();

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

[[noreturn]] void ThrowInvalidBase64() {
    throw engine::FormatException(
        "The stored text is not Base64: it holds a character outside the alphabet or misplaced padding.");
}

}  // namespace

std::string SerializationTools::EncodeBase64(std::string_view input) {
    if (input.empty()) {
        engine::Log::Error("EncodeBase64: Input string is null or empty.");
        return std::string();
    }
    std::string out;
    // Four characters for each started group of three bytes: 4 bytes give (4 + 2) / 3 * 4 = 8.
    out.reserve((input.size() + 2) / 3 * 4);
    std::size_t i = 0;
    // Going through unsigned char stops bytes from 0x80 up from sign-extending into the higher
    // bits of the triple.
    auto byte = [&input](std::size_t n) { return static_cast<std::uint32_t>(static_cast<unsigned char>(input[n])); };
    for (; i + 3 <= input.size(); i += 3) {
        // Three bytes become four 6-bit indices: "Man" is 0x4D616E, which splits into 19, 22, 5
        // and 46, giving "TWFu".
        const std::uint32_t triple = byte(i) << 16 | byte(i + 1) << 8 | byte(i + 2);
        out += kAlphabet[triple >> 18 & 63];
        out += kAlphabet[triple >> 12 & 63];
        out += kAlphabet[triple >> 6 & 63];
        out += kAlphabet[triple & 63];
    }
    const std::size_t rest = input.size() - i;
    if (rest == 1) {
        // The missing bytes count as zero bits: a lone "M" is 0x4D0000, indices 19 and 16, giving
        // "TQ==".
        const std::uint32_t triple = byte(i) << 16;
        out += kAlphabet[triple >> 18 & 63];
        out += kAlphabet[triple >> 12 & 63];
        out += "==";
    } else if (rest == 2) {
        const std::uint32_t triple = byte(i) << 16 | byte(i + 1) << 8;
        out += kAlphabet[triple >> 18 & 63];
        out += kAlphabet[triple >> 12 & 63];
        out += kAlphabet[triple >> 6 & 63];
        out += '=';
    }
    return out;
}

std::string SerializationTools::DecodeBase64(std::string_view base64) {
    // Collect the significant characters (blanks are skipped), then check shape and padding.
    std::string chars;
    chars.reserve(base64.size());
    for (char c : base64)
        if (!IsBlank(c)) chars += c;
    if (chars.size() % 4 != 0)
        throw engine::FormatException("The stored text is not Base64: its length is not a multiple of 4.");
    // Counting goes on to a third '=' so that too much padding can be told from the two allowed;
    // "A===" stops at 3 and throws. Empty or all-blank input has no padding and decodes to an
    // empty string.
    std::size_t padding = 0;
    while (padding < chars.size() && padding < 3 && chars[chars.size() - 1 - padding] == '=') ++padding;
    if (padding > 2) ThrowInvalidBase64();
    const std::size_t significant = chars.size() - padding;

    std::string out;
    out.reserve(significant / 4 * 3 + 2);
    std::uint32_t accumulator = 0;
    int bits = 0;
    for (std::size_t n = 0; n < significant; ++n) {
        const std::int8_t value = kDecode[static_cast<unsigned char>(chars[n])];
        if (value < 0) ThrowInvalidBase64();  // also a "=" before the padding
        // At most 12 bits are pending at a time, so the mask drops only bits already written. For
        // "TQ==" the values 19 and 16 make 1232 with 12 bits; shifting right by 4 gives 77, "M",
        // and the last 4 bits are left unused.
        accumulator = (accumulator << 6 | static_cast<std::uint32_t>(value)) & 0xFFFFFF;
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out += static_cast<char>(accumulator >> bits & 0xFF);
        }
    }
    return out;
}

std::string SerializationTools::EncodeJSON(const PrefsDictionary& input) {
    std::string out = "{";
    bool first = true;
    for (const auto& [key, value] : input) {
        if (!first) out += ',';
        first = false;
        // The key is written by the same routine as the values, so both follow one set of text
        // rules.
        AppendPrefsValueJSON(out, PrefsValue(key));
        out += ':';
        AppendPrefsValueJSON(out, value);
    }
    out += '}';
    return out;
}

// The unnamed pointer only steers overload resolution: ReadValid passes a null PrefsDictionary*,
// and this non-template overload wins over the generic ReadAs.
PrefsDictionary SerializationTools::ReadAs(std::string_view json, PrefsDictionary*) {
    const nlohmann::json parsed = engine::ParseJson(json);
    PrefsDictionary dictionary;
    if (parsed.is_null()) return dictionary;
    if (!parsed.is_object())
        throw engine::FormatException(std::string("Cannot read a JSON ") + parsed.type_name() + " as a dictionary.");
    for (const auto& [key, value] : parsed.items()) dictionary.insert_or_assign(key, PrefsValueFromJSON(value));
    return dictionary;
}

}  // namespace dorvane::VantorGames::CommonModules
