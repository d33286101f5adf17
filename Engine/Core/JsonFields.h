#pragma once
// Reading fields from JSON data files (scenes and data assets) through FieldVisitor.
// Every error names the file, the place in it (object path, component) and the field, and
// says what was expected. References to scene objects are collected and resolved by the caller
// once every object exists.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Engine/Core/Exceptions.h"
#include "Engine/Core/Fields.h"

namespace engine {

// A data file that cannot be used; the message says where and why.
struct DataFileError : FormatException {
    using FormatException::FormatException;
};

struct PendingReference {
    ReferenceSlot slot;
    std::string path;   // "/Root/Child"
    std::string where;  // for the error message
};

struct JsonReadContext {
    std::string file;             // as shown in messages, e.g. "Assets/Scenes/Menu.json"
    bool allowReferences = true;  // data assets cannot point at scene objects
    std::vector<PendingReference> references;
};

class JsonFieldReader final : public FieldVisitor {
public:
    // Reads the members of `value` (a JSON object), or `value` itself for an empty field name
    // when `valueMode` is set (list elements).
    JsonFieldReader(const nlohmann::json& value, JsonReadContext& context, std::string where, std::string prefix = {},
                    bool valueMode = false);

    void Field(std::string_view name, bool& value) override;
    void Field(std::string_view name, int& value) override;
    void Field(std::string_view name, float& value) override;
    void Field(std::string_view name, std::string& value) override;
    void Field(std::string_view name, glm::vec2& value) override;
    void Field(std::string_view name, glm::vec3& value) override;
    void Field(std::string_view name, glm::vec4& value) override;
    void Field(std::string_view name, LayerMask& value) override;
    void Field(std::string_view name, EventList& value) override;
    using FieldVisitor::Field;

    [[noreturn]] void RejectValue(std::string_view name, std::string_view expected) override;

    // Members never visited (other than "$..." and the names in `allowed`) are an error.
    void RejectUnknown(std::initializer_list<std::string_view> allowed = {}) const;

    [[noreturn]] void Fail(std::string_view name, std::string_view expected, const nlohmann::json* found) const;

protected:
    void EnumField(std::string_view name, long long& value, std::span<const EnumValueName> names) override;
    void ReferenceField(std::string_view name, const ReferenceSlot& slot) override;
    void AssetField(std::string_view name, const AssetSlot& slot) override;
    void ListField(std::string_view name, const ListSlot& slot) override;
    void RecordField(std::string_view name, const std::function<void(FieldVisitor&)>& visitFields) override;

private:
    const nlohmann::json* Lookup(std::string_view name);
    std::string FieldPath(std::string_view name) const;

    const nlohmann::json& value_;
    JsonReadContext& context_;
    std::string where_;
    std::string prefix_;
    bool valueMode_;
    std::vector<std::string> consumed_;
};

// Outside JSON nests at most this deep: the readers and checks that walk a value recurse, and
// an error text must not serialise an unbounded value.
inline constexpr std::size_t kMaxJsonDepth = 256;

// json::parse, refusing nesting deeper than kMaxJsonDepth (arrays and objects) with a
// json::parse_error, so each reader reports it as it reports any malformed text.
nlohmann::json ParseJson(std::string_view text);

// The JSON text of `value` for an error message, cut to about `limit` characters ("..." at the
// end when cut).
std::string ShortJson(const nlohmann::json& value, std::size_t limit = 200);

// "a string \"abc\"", "a number", ... for messages.
std::string DescribeJson(const nlohmann::json& value);

// Throws DataFileError "<source>: ..." unless `root` is an object whose "$type" is the text `type`;
// a "$type" that is no text is named with what it is.
void RequireJsonType(const nlohmann::json& root, const std::string& source, const std::string& type);

// A JSON integer within [min, max] (false for other values and for integers outside it).
bool JsonInteger(const nlohmann::json& value, long long min, long long max, long long& out);
// A JSON number a float can hold (false for other values and for numbers beyond its range).
bool JsonFloat(const nlohmann::json& value, float& out);

}  // namespace engine
