#include "Packages/Mediation/SimulationSettings.h"
#include "Engine/Core/FileRead.h"
#include "Engine/Core/JsonFields.h"

#include "Engine/Core/Exceptions.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

namespace lumen {
namespace {

using nlohmann::json;

class Reader {
public:
    explicit Reader(std::string_view source) : source_(source) {}

    [[noreturn]] void Fail(const std::string& field, const std::string& problem) const {
        std::string where = field.empty() ? std::string() : field + ": ";
        throw engine::FormatException(std::string(source_) + ": " + where + problem);
    }

    double Number(const json& value, const std::string& field, double min, double max) const {
        if (!value.is_number()) Fail(field, "must be a number (got " + engine::ShortJson(value) + ")");
        double number = value.get<double>();
        if (!std::isfinite(number) || number < min || number > max) {
            std::ostringstream range;
            range << "must be from " << min << " to ";
            if (max == std::numeric_limits<double>::max())
                range << "any larger value";
            else
                range << max;
            Fail(field, range.str() + " (got " + engine::ShortJson(value) + ")");
        }
        return number;
    }

    std::string Text(const json& value, const std::string& field) const {
        if (!value.is_string()) Fail(field, "must be a text (got " + engine::ShortJson(value) + ")");
        return value.get<std::string>();
    }

    void AdUnit(const json& object, const std::string& field, AdUnitSimulation& unit) const {
        constexpr double kAny = std::numeric_limits<double>::max();
        if (!object.is_object()) Fail(field, "must be an object");
        for (const auto& [key, value] : object.items()) {
            const std::string name = field + "." + key;
            if (key == "fillRate")
                unit.fillRate = Number(value, name, 0.0, 1.0);
            else if (key == "loadLatencySeconds")
                unit.loadLatencySeconds = Number(value, name, 0.0, kAny);
            else if (key == "displayFailureRate")
                unit.displayFailureRate = Number(value, name, 0.0, 1.0);
            else if (key == "revenue")
                unit.revenue = Number(value, name, 0.0, kAny);
            else if (key == "networkName")
                unit.networkName = Text(value, name);
            else if (key == "rewardLabel")
                unit.rewardLabel = Text(value, name);
            else if (key == "rewardMinimumViewSeconds")
                unit.rewardMinimumViewSeconds = Number(value, name, 0.0, kAny);
            else if (key == "rewardAmount") {
                if (!value.is_number_integer())
                    Fail(name, "must be a whole number (got " + engine::ShortJson(value) + ")");
                long long amount = value.get<long long>();
                if (amount < 0 || amount > std::numeric_limits<int>::max())
                    Fail(name, "must be from 0 to " + std::to_string(std::numeric_limits<int>::max()));
                unit.rewardAmount = static_cast<int>(amount);
            } else if (key == "loadErrorCode") {
                auto code = engine::EnumFromName<ErrorCode>(Text(value, name));
                if (!code) Fail(name, "is not an error code name (got " + engine::ShortJson(value) + ")");
                unit.loadErrorCode = *code;
            } else {
                Fail(name, "is not a known setting");
            }
        }
    }

private:
    std::string_view source_;
};

}  // namespace

const AdUnitSimulation& SimulationSettings::ForAdUnit(const std::string& adUnitId) const {
    auto found = adUnits.find(adUnitId);
    return found == adUnits.end() ? defaultAdUnit : found->second;
}

SimulationSettings ParseSimulationSettings(std::string_view jsonText, std::string_view sourceName) {
    Reader reader(sourceName);
    json root;
    try {
        root = engine::ParseJson(jsonText);
    } catch (const json::exception& error) {
        reader.Fail("", std::string("is not valid JSON: ") + error.what());
    }
    if (!root.is_object()) reader.Fail("", "must hold a JSON object");

    SimulationSettings settings;
    // Units inherit the default, so read it before any unit whatever the key order.
    if (auto found = root.find("defaultAdUnit"); found != root.end())
        reader.AdUnit(*found, "defaultAdUnit", settings.defaultAdUnit);
    for (const auto& [key, value] : root.items()) {
        if (key == "defaultAdUnit") continue;
        if (key == "initializationSeconds") {
            settings.initializationSeconds = reader.Number(value, key, 0.0, std::numeric_limits<double>::max());
        } else if (key == "adUnits") {
            if (!value.is_object()) reader.Fail(key, "must be an object of ad-unit identifiers");
            for (const auto& [unitId, unit] : value.items()) {
                if (unitId.empty()) reader.Fail(key, "an ad-unit identifier must not be empty");
                AdUnitSimulation simulation = settings.defaultAdUnit;
                reader.AdUnit(unit, "adUnits." + unitId, simulation);
                settings.adUnits.emplace(unitId, std::move(simulation));
            }
        } else {
            reader.Fail(key, "is not a known setting");
        }
    }
    return settings;
}

SimulationSettings LoadSimulationSettings(const std::string& path) {
    const engine::FileReadResult read = engine::ReadRegularFile(path, engine::kMaxDataFileBytes);
    if (read.status == engine::FileReadStatus::Missing) throw engine::FormatException(path + ": cannot be opened");
    if (!read.Ok()) throw engine::FormatException(path + " " + read.Reason() + ".");
    return ParseSimulationSettings(read.bytes, path);
}

}  // namespace lumen
