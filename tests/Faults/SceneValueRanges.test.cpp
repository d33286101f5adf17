// Scene values outside what they can mean (a negative mass, a volume of 3e38, a pitch of 0, a
// field of view of -1, colours of 1e23) were taken as they stood; each is now refused with the
// file, the object and the field.
#include <string>

#include <gtest/gtest.h>

#include "Engine/Audio/AudioTypes.h"
#include "Engine/Core/Engine.h"
#include "Engine/Core/JsonFields.h"
#include "Engine/Core/SceneFile.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Physics/PhysicsTypes.h"
#include "Engine/Render/RenderTypes.h"

namespace grell::testing {
namespace {

// The field member holds a whole JSON pair, key and value, which the test pastes into a scene. It
// has to begin with the quoted key followed by a colon, because the expected field name is cut out
// of it at the first colon.
struct RangeCase {
    const char* component;
    const char* field;
};

class SceneValueRanges : public ::testing::TestWithParam<RangeCase> {
protected:
    static void SetUpTestSuite() {
        engine::TypeRegistry& registry = engine::TypeRegistry::Instance();
        // A function-local static runs its initializer once per process, so the types are
        // registered a single time even if the suite is set up again, as with a repeated gtest
        // run.
        static const bool registered = [&] {
            engine::RegisterPhysicsTypes(registry);
            engine::RegisterAudioTypes(registry);
            engine::RegisterRenderTypes(registry);
            return true;
        }();
        (void)registered;
    }
};

TEST_P(SceneValueRanges, AValueOutsideItsRangeIsRefusedByFileAndField) {
    // For the first case this gives {"objects": [{"name": "A", "components": [{"type":
    // "Rigidbody", "mass": -1}]}]}, so the bad value is the only field set.
    const std::string scene = std::string(R"({"objects": [{"name": "A", "components": [{"type": ")") +
                              GetParam().component + "\", " + GetParam().field + "}]}]}";
    engine::Engine engine;
    try {
        engine::SceneFile::BuildFromText(engine, scene, "Assets/Scenes/Ranges.json");
        ADD_FAILURE() << scene << " was accepted";
    } catch (const engine::DataFileError& error) {
        // The cut keeps the quotes: "mass": -1 becomes "mass", and the message has to show the key
        // quoted as well.
        const std::string name = std::string(GetParam().field).substr(0, std::string(GetParam().field).find(':'));
        const std::string text = error.what();
        // Searching backwards from position 0 can match only at the very start, so the result is 0
        // or npos, and the message must open with this text.
        EXPECT_EQ(text.rfind("Assets/Scenes/Ranges.json: object /A, component " + std::string(GetParam().component), 0),
                  0u)
            << text;
        EXPECT_NE(text.find("field " + name), std::string::npos) << text;
    }
}

// 3e38 and 1e23 still fit in a float, so these cases need a real range check and not just an
// overflow check.
INSTANTIATE_TEST_SUITE_P(
    Cases, SceneValueRanges,
    ::testing::Values(RangeCase{"Rigidbody", R"("mass": -1)"}, RangeCase{"Rigidbody", R"("mass": 0)"},
                      RangeCase{"AudioSource", R"("volume": 3e38)"}, RangeCase{"AudioSource", R"("pitch": 0)"},
                      RangeCase{"AudioSource", R"("pitch": -1)"}, RangeCase{"Camera", R"("fieldOfView": -1)"},
                      RangeCase{"Camera", R"("clearColor": [1e23, 0, 0, 1])"},
                      RangeCase{"Camera", R"("clearColor": [0, -1, 0])"}));

}  // namespace
}  // namespace grell::testing
