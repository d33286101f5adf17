/*
 * Builds a Material from JSON text in one pass over the members of the root object, and throws a
 * DataFileError that begins with the source at the first problem it finds. The reading helpers
 * either return a usable value or throw, so no half-filled Material is ever returned. File loading
 * is a thin layer that reads the bytes and passes them on with the path as source. Parsing also
 * has an outside effect: it loads the named texture through Resources and may change that
 * texture's sampler.
 */
#include "Engine/Render/MaterialFile.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "Engine/Core/FileRead.h"
#include "Engine/Core/JsonFields.h"
#include "Engine/Core/Resources.h"
#include "Engine/Render/Texture.h"

namespace engine {
namespace {
using nlohmann::json;

[[noreturn]] void Fail(const std::string& source, const std::string& what) {
    throw DataFileError(source + ": " + what);
}

// Starts from all ones, so an array of three numbers keeps alpha 1: [0.8, 0.8, 0.8] becomes (0.8,
// 0.8, 0.8, 1).
glm::vec4 ReadColour(const json& value, const std::string& source, const std::string& field) {
    glm::vec4 colour(1.0f);
    // A number beyond the float range has no float to become: refused like any other non-colour.
    bool ok = value.is_array() && (value.size() == 3 || value.size() == 4);
    // The test of ok comes first, so a value of the wrong kind or length is never indexed, and the
    // first bad element ends the loop.
    for (std::size_t i = 0; ok && i < value.size(); ++i) ok = JsonFloat(value[i], colour[static_cast<int>(i)]);
    if (!ok)
        Fail(source,
             "field \"" + field + "\": expected a colour of 3 or 4 numbers, found " + DescribeJson(value) + ".");
    return colour;
}

// Names match exactly, including case. A string that matches none falls through to the same error
// as a value that is not a string.
ShaderKind ReadShader(const json& value, const std::string& source) {
    static constexpr std::pair<std::string_view, ShaderKind> kinds[] = {
        {"Standard", ShaderKind::Standard}, {"Unlit", ShaderKind::Unlit},     {"Terrain", ShaderKind::Terrain},
        {"Pixelate", ShaderKind::Pixelate}, {"Outline", ShaderKind::Outline},
    };
    if (value.is_string())
        for (const auto& [name, kind] : kinds)
            if (value.get<std::string>() == name) return kind;
    Fail(source, "field \"shader\": expected one of Standard, Unlit, Terrain, Pixelate, Outline, found " +
                     DescribeJson(value) + ".");
}

}  // namespace

Material ParseMaterialJson(const std::string& text, const std::string& source) {
    json root;
    try {
        root = engine::ParseJson(text);
    } catch (const json::exception& error) {
        Fail(source, std::string("not valid JSON: ") + error.what());
    }
    // This has to come before the member loop, because items() on an array would hand out its
    // positions as keys.
    if (!root.is_object()) Fail(source, "expected a JSON object.");
    auto type = root.find("$type");
    // is_string() is tested before get, which would otherwise throw the library's own type error
    // instead of a DataFileError.
    if (type == root.end() || !type->is_string() || type->get<std::string>() != "Material")
        Fail(source, "expected \"$type\": \"Material\".");

    Material material;
    for (const auto& [key, value] : root.items()) {
        // Skips each key that begins with '$', not just the "$type" checked above, so such keys
        // never reach the unknown-field error.
        if (key.rfind('$', 0) == 0) continue;
        if (key == "shader") {
            material.SetShader(ReadShader(value, source));
        } else if (key == "color") {
            material.SetColor(ReadColour(value, source, key));
        } else if (key == "emissionColor") {
            material.SetColor("_EmissionColor", ReadColour(value, source, key));
        } else if (key == "mainTexture") {
            if (!value.is_string())
                Fail(source, "field \"mainTexture\": expected a texture path, found " + DescribeJson(value) + ".");
            auto texture = Resources::Load<Texture>(value.get<std::string>());
            if (!texture)
                Fail(source,
                     "field \"mainTexture\": no texture \"" + value.get<std::string>() + "\" under Assets/Resources.");
            // "pointMipmapped": the texture (shared by every material that names it) is
            // sampled at its nearest texel and mipmap level.
            // (A filter of another kind gets its own error at its own field.)
            const auto filter = root.find("mainTextureFilter");
            // The filter is looked up in the root here, so the outcome does not depend on which of
            // the two members the loop meets first. Only the filter mode is replaced; the texture
            // keeps its wrap mode.
            if (filter != root.end() && filter->is_string() &&
                filter->get_ref<const std::string&>() == "pointMipmapped")
                texture->SetSampler({FilterMode::PointMipmapped, texture->Sampler().wrap});
            material.SetMainTexture(std::move(texture));
        } else if (key == "mainTextureFilter") {
            // This branch only validates. The filter is applied in the "mainTexture" branch, so
            // without a texture it is checked but changes nothing.
            if (!value.is_string() || value.get<std::string>() != "pointMipmapped")
                Fail(source,
                     "field \"mainTextureFilter\": expected \"pointMipmapped\", found " + DescribeJson(value) + ".");
        } else if (key == "keywords") {
            if (!value.is_array())
                Fail(source, "field \"keywords\": expected a list of keywords, found " + DescribeJson(value) + ".");
            for (const json& keyword : value) {
                if (!keyword.is_string())
                    Fail(source, "field \"keywords\": expected keyword texts, found " + DescribeJson(keyword) + ".");
                material.EnableKeyword(keyword.get<std::string>());
            }
        } else if (key == "floats") {
            if (!value.is_object())
                Fail(source, "field \"floats\": expected an object of numbers, found " + DescribeJson(value) + ".");
            for (const auto& [name, number] : value.items()) {
                float f = 0.0f;
                if (!JsonFloat(number, f))
                    Fail(source, "field \"floats." + name +
                                     "\": expected a number within the range of a float, found " +
                                     DescribeJson(number) + ".");
                // The name is stored as written, without checking that the chosen shader reads it.
                material.SetFloat(name, f);
            }
        } else {
            Fail(source, "unknown field \"" + key + "\".");
        }
    }
    return material;
}

// Returns null only for a missing file. A file that exists but cannot be read or parsed throws, so
// callers can tell absent from broken.
std::shared_ptr<Material> LoadMaterialFile(const std::filesystem::path& file) {
    const FileReadResult read = ReadRegularFile(file, kMaxDataFileBytes);
    if (read.status == FileReadStatus::Missing) return nullptr;
    if (!read.Ok()) throw DataFileError(file.string() + " " + read.Reason() + ".");
    return std::make_shared<Material>(ParseMaterialJson(read.bytes, file.string()));
}

}  // namespace engine
