/*
 * Checks how simulation settings are read from JSON: the shipped file, the merging of defaults
 * into single units, and the errors for bad input. Parsing either returns complete settings or
 * throws engine::FormatException with the source name and the path of the field. A table of broken
 * texts feeds one parameterised test, so a new rule needs only a new row.
 */
#include "Packages/Mediation/SimulationSettings.h"

#include "Engine/Core/Exceptions.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace lumen {
namespace {

using ::testing::HasSubstr;

TEST(SimulationSettings, TheShippedFileLoads) {
    const std::string path = std::string(GRELL_SOURCE_DIR) + "/Assets/Resources/Mediation/LumenSimulation.json";
    // A file that breaks a rule throws here and fails the test. The check below adds that ads can
    // fill by default.
    const SimulationSettings settings = LoadSimulationSettings(path);
    EXPECT_GT(settings.defaultAdUnit.fillRate, 0.0);
}

TEST(SimulationSettings, AUnitOverridesTheDefaultFieldByField) {
    // The unit stands before the defaults in this text and still inherits from them, so the result
    // must not depend on the order of the keys.
    const SimulationSettings settings = ParseSimulationSettings(R"({
        "initializationSeconds": 2,
        "adUnits": { "0123456789abcdef": { "fillRate": 0.25 } },
        "defaultAdUnit": { "fillRate": 0.5, "loadLatencySeconds": 3, "loadErrorCode": "NetworkError",
                           "rewardAmount": 5 }
    })",
                                                                "test.json");
    EXPECT_EQ(settings.initializationSeconds, 2.0);
    const AdUnitSimulation& unit = settings.ForAdUnit("0123456789abcdef");
    // Only fillRate is the unit's own, 0.25 against a default of 0.5. The latency of 3, the error
    // code and the reward of 5 come from defaultAdUnit.
    EXPECT_EQ(unit.fillRate, 0.25);
    EXPECT_EQ(unit.loadLatencySeconds, 3.0);
    EXPECT_EQ(unit.loadErrorCode, ErrorCode::NetworkError);
    EXPECT_EQ(unit.rewardAmount, 5);
    // A unit that is not listed gets the defaults, not an error.
    EXPECT_EQ(settings.ForAdUnit("ffffffffffffffff").fillRate, 0.5);
}

struct BadFile {
    const char* name;
    const char* json;
    const char* expected;  // part of the message after "bad.json: "
    // Makes GoogleTest show the case name in its output instead of the bytes of the struct.
    friend void PrintTo(const BadFile& c, std::ostream* os) { *os << c.name; }
};

class BadSimulationFile : public ::testing::TestWithParam<BadFile> {};

TEST_P(BadSimulationFile, NamesTheFileAndTheField) {
    try {
        ParseSimulationSettings(GetParam().json, "bad.json");
        // Runs only if the bad text was accepted, since a throw skips it.
        FAIL() << "accepted";
    } catch (const engine::FormatException& error) {
        EXPECT_THAT(error.what(), HasSubstr(std::string("bad.json: ") + GetParam().expected));
    }
}

// Paths lead from the top level to the field, as in adUnits.u1.fill. Expected texts may stop
// early: "must be from 0" leaves the upper limit open. HugeReward is a whole number but too large
// for a 32-bit int, so it must fail on range and not on type. Error codes are accepted by name
// only, which is why the number 204 is refused.
INSTANTIATE_TEST_SUITE_P(
    Files, BadSimulationFile,
    ::testing::Values(
        BadFile{"NotJson", "{ fillRate: 1 }", "is not valid JSON"},
        BadFile{"NotAnObject", "[1, 2]", "must hold a JSON object"},
        BadFile{"UnknownTopLevel", R"({"initialisationSeconds": 1})", "initialisationSeconds: is not a known setting"},
        BadFile{"NegativeLatency", R"({"initializationSeconds": -1})", "initializationSeconds: must be from 0"},
        BadFile{"RateAboveOne", R"({"defaultAdUnit": {"fillRate": 1.5}})",
                "defaultAdUnit.fillRate: must be from 0 to 1"},
        BadFile{"RateAsText", R"({"defaultAdUnit": {"fillRate": "high"}})", "defaultAdUnit.fillRate: must be a number"},
        BadFile{"UnknownUnitField", R"({"adUnits": {"u1": {"fill": 1}}})", "adUnits.u1.fill: is not a known setting"},
        BadFile{"UnknownErrorCode", R"({"adUnits": {"u1": {"loadErrorCode": "Timeout"}}})",
                "adUnits.u1.loadErrorCode: is not an error code name"},
        BadFile{"ErrorCodeAsNumber", R"({"defaultAdUnit": {"loadErrorCode": 204}})",
                "defaultAdUnit.loadErrorCode: must be a text"},
        BadFile{"UnitsAsList", R"({"adUnits": ["u1"]})", "adUnits: must be an object"},
        BadFile{"UnitAsNumber", R"({"adUnits": {"u1": 3}})", "adUnits.u1: must be an object"},
        BadFile{"FractionalReward", R"({"defaultAdUnit": {"rewardAmount": 1.5}})",
                "defaultAdUnit.rewardAmount: must be a whole number"},
        BadFile{"HugeReward", R"({"defaultAdUnit": {"rewardAmount": 99999999999}})",
                "defaultAdUnit.rewardAmount: must be from 0"},
        BadFile{"DisplayRateNegative", R"({"defaultAdUnit": {"displayFailureRate": -0.1}})",
                "defaultAdUnit.displayFailureRate: must be from 0 to 1"}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(SimulationSettings, AMissingFileIsNamed) {
    // The lambda delays the call until the matcher runs it, so the exception is caught there and
    // its message compared.
    EXPECT_THAT([] { LoadSimulationSettings("/nonexistent/LumenSimulation.json"); },
                ::testing::ThrowsMessage<engine::FormatException>(
                    HasSubstr("/nonexistent/LumenSimulation.json: cannot be opened")));
}

}  // namespace
}  // namespace lumen
