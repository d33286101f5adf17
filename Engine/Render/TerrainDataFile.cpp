/*
 * Turns terrain JSON into a TerrainData whose array sizes agree with its stated dimensions. The
 * loader reads the file within a byte limit and hands its text to the parser. The parser fills the
 * structs through their VisitFields methods and only then checks sizes, filters and tiling, so
 * each check sees the complete data. A failed check throws with the source name in front, and no
 * partly checked terrain is returned.
 */
#include "Engine/Render/TerrainDataFile.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "Engine/Core/Fields.h"
#include "Engine/Core/FileRead.h"
#include "Engine/Core/JsonFields.h"

namespace engine {

void TerrainLayer::VisitFields(FieldVisitor& v) {
    v.Field("name", name);
    v.Field("color", color);
    v.Field("texture", texture);
    v.Field("textureFilter", textureFilter);
}

void TerrainData::VisitFields(FieldVisitor& v) {
    v.Field("heightmapResolution", heightmapResolution);
    v.Field("heights", heights);
    v.Field("size", size);
    v.Field("alphamapWidth", alphamapWidth);
    v.Field("alphamapHeight", alphamapHeight);
    v.Field("layers", layers);
    v.Field("alphamaps", alphamaps);
    v.Field("layerTiling", layerTiling);
}

TerrainData ParseTerrainDataJson(const std::string& text, const std::string& source) {
    nlohmann::json root;
    try {
        root = engine::ParseJson(text);
    } catch (const nlohmann::json::exception& error) {
        throw DataFileError(source + ": not valid JSON: " + error.what());
    }
    RequireJsonType(root, source, "TerrainData");
    TerrainData data;
    JsonReadContext context{source, false, {}};
    JsonFieldReader reader(root, context, "asset");
    data.VisitFields(reader);
    reader.RejectUnknown();

    // A negative resolution becomes 0 before the unsigned cast, which would otherwise turn -1 into
    // a huge n. Resolution 3 needs 9 heights; resolution 1 is refused even with its one sample.
    const auto n = static_cast<std::size_t>(std::max(data.heightmapResolution, 0));
    if (data.heightmapResolution < 2 || data.heights.size() != n * n)
        throw DataFileError(source +
                            ": \"heights\" must hold heightmapResolution x heightmapResolution (at least 2 x 2) "
                            "samples; found " +
                            std::to_string(data.heights.size()) + " for a resolution of " +
                            std::to_string(data.heightmapResolution) + ".");
    // Empty when the product is too large to hold, which is refused like a mismatch. A 2 x 2 map
    // with 2 layers needs 8 weights.
    const std::optional<std::size_t> weights = data.AlphamapWeightCount();
    if (!weights || data.alphamaps.size() != *weights)
        throw DataFileError(source +
                            ": \"alphamaps\" must hold alphamapWidth x alphamapHeight x layers weights; found " +
                            std::to_string(data.alphamaps.size()) + ", expected " +
                            (weights ? std::to_string(*weights) : std::string("more than can be held")) + ".");
    for (const TerrainLayer& layer : data.layers)
        if (!layer.textureFilter.empty() && layer.textureFilter != "pointMipmapped")
            throw DataFileError(source + ": layer \"" + layer.name +
                                "\": \"textureFilter\" must be \"pointMipmapped\" or left out; found \"" +
                                layer.textureFilter + "\".");
    // Zero, negative or not a number would collapse or flip every texel of the ground.
    if (!(data.layerTiling > 0.0f) || !std::isfinite(data.layerTiling))
        throw DataFileError(source + ": \"layerTiling\" must be a finite number above 0; found " +
                            std::to_string(data.layerTiling) + ".");
    return data;
}

std::shared_ptr<TerrainData> LoadTerrainDataFile(const std::filesystem::path& file) {
    const FileReadResult read = ReadRegularFile(file, kMaxDataFileBytes);
    // Null means only that there is no such file; one that is there but cannot be read or parsed
    // throws.
    if (read.status == FileReadStatus::Missing) return nullptr;
    if (!read.Ok()) throw DataFileError(file.string() + " " + read.Reason() + ".");
    return std::make_shared<TerrainData>(ParseTerrainDataJson(read.bytes, file.string()));
}

}  // namespace engine
