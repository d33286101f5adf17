/*
 * Turns JSON text into typed field values and refuses whatever does not fit. A JsonFieldReader
 * wraps one JSON value; its field methods fetch a member through Lookup, check type and range, and
 * write the caller's variable, which keeps its value when the member is absent. Records, list
 * elements and event calls get readers of their own, sharing the JsonReadContext but carrying a
 * longer path prefix. Lookup notes the names it finds, so RejectUnknown has to run after the
 * fields have been visited. Scene references are only queued in the context.
 */
#include "Engine/Core/JsonFields.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "Engine/Core/Resources.h"

namespace engine {

using nlohmann::json;

// Scans the raw text once for bracket depth before any value is built. Other syntax errors are
// left to json::parse.
json ParseJson(std::string_view text) {
    // The parser itself keeps its own stack, but what walks the value afterwards recurses.
    std::size_t depth = 0;
    // Brackets inside a string are plain text and must not count towards the depth.
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Skips the escaped character, so the \" in "a\"[" does not end the string and the
            // bracket after it stays uncounted.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // Level 256 is still accepted, the next opening bracket throws. The position i + 1
            // counts bytes from 1.
            if (++depth > kMaxJsonDepth)
                throw json::parse_error::create(
                    101, i + 1, "syntax error: nesting deeper than " + std::to_string(kMaxJsonDepth) + " levels",
                    nullptr);
        } else if ((c == ']' || c == '}') && depth > 0) {
            // Guarded by depth > 0 because the unsigned counter would wrap on a stray closing
            // bracket; json::parse reports the mismatch.
            --depth;
        }
    }
    return json::parse(text);
}

std::string ShortJson(const json& value, std::size_t limit) {
    if (value.is_string()) {
        // Only the beginning of a long text is rendered: "abc... without its closing quote.
        const std::string& whole = value.get_ref<const std::string&>();
        // The cut counts bytes and can split a UTF-8 sequence; the replace handler then writes a
        // replacement character where the default handler would throw. Escapes can make the result
        // longer than limit.
        std::string text = json(whole.substr(0, limit)).dump(-1, ' ', false, json::error_handler_t::replace);
        if (whole.size() > limit) {
            // Drops the closing quote to show that the text goes on: with limit 3, "abcdef"
            // becomes "abc... in the message.
            text.pop_back();
            text += "...";
        }
        return text;
    }
    // Other values are serialised whole and cut afterwards. The dump recurses, so its depth is
    // bounded only for values that respect kMaxJsonDepth.
    std::string text = value.dump(-1, ' ', false, json::error_handler_t::replace);
    if (text.size() > limit) {
        text.resize(limit);
        text += "...";
    }
    return text;
}

void RequireJsonType(const json& root, const std::string& source, const std::string& type) {
    const auto found = root.is_object() ? root.find("$type") : root.end();
    // A missing "$type" and a text that differs share this message. A "$type" of another kind
    // passes on to the next check, where found is certain to point at a member.
    if (!root.is_object() || found == root.end() ||
        (found->is_string() && found->get_ref<const std::string&>() != type))
        throw DataFileError(source + ": expected a JSON object with \"$type\": \"" + type + "\".");
    if (!found->is_string())
        throw DataFileError(source + ": field \"$type\": expected \"" + type + "\", found " + DescribeJson(*found) +
                            ".");
}

std::string DescribeJson(const json& value) {
    switch (value.type()) {
    case json::value_t::null: return "null";
    case json::value_t::boolean: return value.get<bool>() ? "true" : "false";
    case json::value_t::string: {
        std::string text = value.get<std::string>();
        if (text.size() > 40) text = text.substr(0, 40) + "...";
        return "the text \"" + text + "\"";
    }
    case json::value_t::number_integer:
    case json::value_t::number_unsigned:
    case json::value_t::number_float: return "the number " + value.dump();
    case json::value_t::array: return "a list";
    case json::value_t::object: return "an object";
    // Reached by binary and discarded values, which ParseJson does not produce.
    default: return "an unreadable value";
    }
}

// Leaves out untouched when it returns false. A number written with a fraction, such as 3.0, is
// stored as floating point and is refused even though it is whole.
bool JsonInteger(const json& value, long long min, long long max, long long& out) {
    // An unsigned past the signed range would wrap if read as signed; it is out of range anyway.
    if (value.is_number_unsigned()) {
        const unsigned long long n = value.get<unsigned long long>();
        // max < 0 is tested first: cast to unsigned, a negative max would become a huge bound that
        // lets nearly everything through.
        if (max < 0 || n > static_cast<unsigned long long>(max)) return false;
        out = static_cast<long long>(n);
        return true;
    }
    if (!value.is_number_integer()) return false;
    const long long n = value.get<long long>();
    if (n < min || n > max) return false;
    out = n;
    return true;
}

bool JsonFloat(const json& value, float& out) {
    if (!value.is_number()) return false;
    // Converting a double beyond the float range is undefined, and an infinity is no setting.
    const double d = value.get<double>();
    // The negated <= also refuses NaN, which fails every comparison. 1e39 is refused because the
    // largest float is about 3.4e38.
    if (!(std::abs(d) <= static_cast<double>(std::numeric_limits<float>::max()))) return false;
    out = static_cast<float>(d);
    return true;
}

// Keeps references to value and context, so both must outlive the reader. where names the object
// for messages, prefix the path of fields that led to this value.
JsonFieldReader::JsonFieldReader(const json& value, JsonReadContext& context, std::string where, std::string prefix,
                                 bool valueMode)
    : value_(value), context_(context), where_(std::move(where)), prefix_(std::move(prefix)), valueMode_(valueMode) {}

// With the prefix "waves[2]", the name "count" gives "waves[2].count"; an empty name, used for a
// list element itself, gives "waves[2]".
std::string JsonFieldReader::FieldPath(std::string_view name) const {
    if (name.empty()) return prefix_;
    return prefix_.empty() ? std::string(name) : prefix_ + "." + std::string(name);
}

// Builds texts such as: Menu.json: /Player: field "speed": expected a number, found the text
// "fast". Pass null for found when there is no value to show. It always throws, so callers need no
// return after it.
void JsonFieldReader::Fail(std::string_view name, std::string_view expected, const json* found) const {
    std::string message =
        context_.file + ": " + where_ + ": field \"" + FieldPath(name) + "\": expected " + std::string(expected);
    if (found) message += ", found " + DescribeJson(*found);
    throw DataFileError(message + ".");
}

void JsonFieldReader::RejectValue(std::string_view name, std::string_view expected) {
    // Finds the value again without Lookup, as it is wanted only for the message. If the member is
    // absent, found stays null and the "found" part is left out.
    const json* found = nullptr;
    if (name.empty() && valueMode_) {
        found = &value_;
    } else if (value_.is_object()) {
        auto it = value_.find(std::string(name));
        if (it != value_.end()) found = &*it;
    }
    Fail(name, expected, found);
}

const json* JsonFieldReader::Lookup(std::string_view name) {
    if (name.empty() && valueMode_) return &value_;
    if (!value_.is_object()) return nullptr;
    auto it = value_.find(std::string(name));
    if (it == value_.end()) return nullptr;
    // Marked as soon as it is found, before its type is checked and even when it is null, so a
    // null reference or asset is not reported as unknown.
    consumed_.emplace_back(name);
    return &*it;
}

// Checks the members of this value only; nested objects need a call on their own reader. A value
// that is no object has no members to refuse.
void JsonFieldReader::RejectUnknown(std::initializer_list<std::string_view> allowed) const {
    if (!value_.is_object()) return;
    for (auto it = value_.begin(); it != value_.end(); ++it) {
        const std::string& key = it.key();
        if (!key.empty() && key[0] == '$') continue;
        if (std::find(consumed_.begin(), consumed_.end(), key) != consumed_.end()) continue;
        if (std::find(allowed.begin(), allowed.end(), key) != allowed.end()) continue;
        throw DataFileError(context_.file + ": " + where_ + ": unknown field \"" + FieldPath(key) + "\".");
    }
}

void JsonFieldReader::Field(std::string_view name, bool& value) {
    const json* v = Lookup(name);
    if (!v) return;
    if (!v->is_boolean()) Fail(name, "true or false", v);
    value = v->get<bool>();
}

void JsonFieldReader::Field(std::string_view name, int& value) {
    const json* v = Lookup(name);
    if (!v) return;
    // True for signed and unsigned integers alike. 3000000000 gets the 32-bit message, while 2.5
    // or a text gets the whole number one.
    if (v->is_number_integer()) {
        long long n = 0;
        if (!JsonInteger(*v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), n))
            Fail(name, "a 32-bit integer", v);
        value = static_cast<int>(n);
        return;
    }
    Fail(name, "a whole number", v);
}

void JsonFieldReader::Field(std::string_view name, float& value) {
    const json* v = Lookup(name);
    if (!v) return;
    // Tested apart from JsonFloat so that a wrong type and a number out of range give different
    // messages.
    if (!v->is_number()) Fail(name, "a number", v);
    if (!JsonFloat(*v, value)) Fail(name, "a number within the range of a float", v);
}

void JsonFieldReader::Field(std::string_view name, std::string& value) {
    const json* v = Lookup(name);
    if (!v) return;
    if (!v->is_string()) Fail(name, "a text", v);
    value = v->get<std::string>();
}

namespace {
// Fills N consecutive floats starting at out. The length must match exactly. On false the leading
// elements may already be written, so callers go on to Fail, which throws.
template <int N>
bool ReadNumbers(const json& v, float* out) {
    if (!v.is_array() || v.size() != N) return false;
    for (int i = 0; i < N; ++i)
        if (!JsonFloat(v[i], out[i])) return false;
    return true;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool ReadHexColour(const std::string& text, glm::vec4& colour) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
    // Alpha starts at 1 and stays so for the seven-character form.
    float channels[4] = {0, 0, 0, 1};
    // Each step takes the two digits after position i, and i / 2 is the channel. In "#ff8000" the
    // pair at i = 2 is "80", 8 * 16 + 0 = 128, so green becomes 128 / 255, about 0.5.
    for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
        int hi = HexDigit(text[i + 1]), lo = HexDigit(text[i + 2]);
        if (hi < 0 || lo < 0) return false;
        channels[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    colour = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}
}  // namespace

void JsonFieldReader::Field(std::string_view name, glm::vec2& value) {
    const json* v = Lookup(name);
    if (v && !ReadNumbers<2>(*v, &value.x)) Fail(name, "a list of 2 numbers", v);
}

void JsonFieldReader::Field(std::string_view name, glm::vec3& value) {
    const json* v = Lookup(name);
    if (v && !ReadNumbers<3>(*v, &value.x)) Fail(name, "a list of 3 numbers", v);
}

void JsonFieldReader::Field(std::string_view name, glm::vec4& value) {
    const json* v = Lookup(name);
    if (!v) return;
    // Hex channels lie from 0 to 1 and need no range check. A malformed text falls through to
    // ReadNumbers<4>, which refuses it because it is no array.
    if (v->is_string() && ReadHexColour(v->get<std::string>(), value)) return;
    // Three numbers mean an opaque colour. A list of three with a bad entry also ends at the Fail
    // below, since its size is not 4.
    if (v->is_array() && v->size() == 3 && ReadNumbers<3>(*v, &value.x)) {
        value.w = 1.0f;
        for (int i = 0; i < 3; ++i)
            if (!(value[i] >= 0.0f && value[i] <= 16.0f)) Fail(name, "a colour whose parts lie from 0 to 16", v);
        return;
    }
    if (!ReadNumbers<4>(*v, &value.x)) Fail(name, "a colour (\"#rrggbb\", \"#rrggbbaa\" or 3 or 4 numbers)", v);
    // Colours past this are no colour but a value that overflows what is lit or blended with it.
    for (int i = 0; i < 4; ++i)
        if (!(value[i] >= 0.0f && value[i] <= 16.0f)) Fail(name, "a colour whose parts lie from 0 to 16", v);
}

void JsonFieldReader::Field(std::string_view name, LayerMask& value) {
    const json* v = Lookup(name);
    if (!v) return;
    if (v->is_number_integer()) {
        long long bits = 0;
        if (!JsonInteger(*v, 0, std::numeric_limits<std::uint32_t>::max(), bits))
            Fail(name, "a layer mask of 32 bits", v);
        value.value = static_cast<std::uint32_t>(bits);
        return;
    }
    if (v->is_array()) {
        // Built in a local mask and assigned at the end, so an unknown name leaves value as it
        // was. An empty list gives an empty mask, and a repeated name sets the same bit again.
        LayerMask mask;
        for (const json& entry : *v) {
            // An entry that is no text takes -1 as well, so both kinds of bad entry are refused by
            // one test.
            int layer = entry.is_string() ? LayerMask::NameToLayer(entry.get<std::string>()) : -1;
            if (layer < 0) Fail(name, "a list of layer names", &entry);
            mask.value |= 1u << layer;
        }
        value = mask;
        return;
    }
    Fail(name, "a layer mask (a number or a list of layer names)", v);
}

void JsonFieldReader::Field(std::string_view name, EventList& value) {
    const json* v = Lookup(name);
    if (!v) return;
    if (!v->is_array()) Fail(name, "a list of event calls", v);
    auto& calls = value.Calls();
    // Cleared before resizing so that each call starts from a fresh EventCall; otherwise members
    // absent from the JSON would keep values of the former list.
    calls.clear();
    calls.resize(v->size());
    for (std::size_t i = 0; i < v->size(); ++i) {
        const json& entry = (*v)[i];
        std::string where = FieldPath(name) + "[" + std::to_string(i) + "]";
        if (!entry.is_object()) Fail(name, "an event call object", &entry);
        // The longer prefix makes errors read like "onClick[1].operation", while where_ still
        // names the same object.
        JsonFieldReader reader(entry, context_, where_, where);
        EventCall& call = calls[i];
        reader.Field("target", call.target);
        reader.Field("component", call.component);
        reader.Field("operation", call.operation);
        if (call.operation.empty()) reader.Fail("operation", "the name of an operation", nullptr);
        // The JSON type picks the type stored: 3 becomes an int, 3.0 a float. Integers must be
        // tested before is_number, which accepts them too. Without an argument the default stays.
        if (auto it = entry.find("argument"); it != entry.end()) {
            if (it->is_boolean())
                call.argument = it->get<bool>();
            else if (long long n = 0; it->is_number_integer()) {
                if (!JsonInteger(*it, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), n))
                    reader.Fail("argument", "a 32-bit integer", &*it);
                call.argument = static_cast<int>(n);
            } else if (float f = 0.0f; it->is_number()) {
                if (!JsonFloat(*it, f)) reader.Fail("argument", "a number within the range of a float", &*it);
                call.argument = f;
            } else if (it->is_string())
                call.argument = it->get<std::string>();
            else
                reader.Fail("argument", "true, false, a number or a text", &*it);
            // Read through find rather than Lookup, so it has to be marked by hand or
            // RejectUnknown would refuse it.
            reader.consumed_.emplace_back("argument");
        }
        // A nonempty component was read from the entry, so the member exists; operator[] on a
        // const object requires that.
        if (!call.component.empty() && !TypeRegistry::Instance().FindComponent(call.component))
            reader.Fail("component", "a registered component type", &entry["component"]);
        reader.RejectUnknown();
    }
}

// Accepts a listed number or a listed name, compared exactly. Without names any integer that fits
// a long long is taken.
void JsonFieldReader::EnumField(std::string_view name, long long& value, std::span<const EnumValueName> names) {
    const json* v = Lookup(name);
    if (!v) return;
    // A number names a value directly; for a named enumeration it must be one of its values.
    if (long long n = 0;
        JsonInteger(*v, std::numeric_limits<long long>::min(), std::numeric_limits<long long>::max(), n)) {
        if (names.empty() ||
            std::any_of(names.begin(), names.end(), [n](const EnumValueName& entry) { return entry.value == n; })) {
            value = n;
            return;
        }
    }
    if (v->is_string()) {
        std::string text = v->get<std::string>();
        for (const EnumValueName& entry : names)
            if (entry.name == text) {
                value = entry.value;
                return;
            }
    }
    std::string expected = "one of";
    // Lists at most 12 names to keep the message short; more are hinted at by "...".
    for (std::size_t i = 0; i < names.size() && i < 12; ++i) expected += (i ? ", " : " ") + std::string(names[i].name);
    if (names.size() > 12) expected += ", ...";
    if (names.empty()) expected = "a whole number";
    Fail(name, expected, v);
}

// Null leaves the slot alone. A path is stored with its own copy of the location, because this
// reader may be gone when the caller resolves it.
void JsonFieldReader::ReferenceField(std::string_view name, const ReferenceSlot& slot) {
    const json* v = Lookup(name);
    if (!v || v->is_null()) return;
    if (!v->is_string()) Fail(name, "an object path such as \"/Player/Camera\"", v);
    if (!context_.allowReferences) Fail(name, "no reference to a scene object (data files cannot hold one)", v);
    context_.references.push_back({slot, v->get<std::string>(), where_ + ": field \"" + FieldPath(name) + "\""});
}

void JsonFieldReader::AssetField(std::string_view name, const AssetSlot& slot) {
    const json* v = Lookup(name);
    if (!v || v->is_null()) return;
    if (v->is_object()) {
        // An object written in place of a path is possible only for data assets.
        if (!slot.dataAsset) Fail(name, "the path of an asset", v);
        std::shared_ptr<DataAsset> inlineAsset = Resources::ReadInlineAsset(*v, context_, where_, FieldPath(name));
        if (!slot.set(nullptr, inlineAsset)) Fail(name, "an asset of the field's type", v);
        return;
    }
    if (!v->is_string()) Fail(name, "the path of an asset", v);
    std::string path = v->get<std::string>();
    // set takes an untyped pointer and a data asset, and each call here fills one of them. For a
    // data asset a false result means that its type does not suit the field.
    if (slot.dataAsset) {
        std::shared_ptr<DataAsset> asset = Resources::LoadDataAsset(path);
        if (!asset) Fail(name, "an existing asset under Assets/Resources", v);
        if (!slot.set(nullptr, asset)) Fail(name, "an asset of the field's type", v);
    } else {
        std::shared_ptr<void> asset = Resources::LoadUntyped(path, slot.type);
        if (!asset) Fail(name, "an existing asset under Assets/Resources", v);
        slot.set(asset, nullptr);
    }
}

void JsonFieldReader::ListField(std::string_view name, const ListSlot& slot) {
    const json* v = Lookup(name);
    if (!v) return;
    if (!v->is_array()) Fail(name, "a list", v);
    // The list takes the length of the JSON array before its elements are visited, so every index
    // handed to visitElement exists.
    slot.resize(v->size());
    for (std::size_t i = 0; i < v->size(); ++i) {
        // In value mode the element answers to the empty name, which lets plain numbers and texts
        // be read by the same methods as named members.
        JsonFieldReader element((*v)[i], context_, where_, FieldPath(name) + "[" + std::to_string(i) + "]", true);
        slot.visitElement(element, i);
    }
}

void JsonFieldReader::RecordField(std::string_view name, const std::function<void(FieldVisitor&)>& visitFields) {
    const json* v = Lookup(name);
    if (!v) return;
    if (!v->is_object()) Fail(name, "an object", v);
    // The nested reader keeps its own list of consumed names, so it must refuse unknown members
    // itself once visitFields has run.
    JsonFieldReader record(*v, context_, where_, FieldPath(name));
    visitFields(record);
    record.RejectUnknown();
}

}  // namespace engine
