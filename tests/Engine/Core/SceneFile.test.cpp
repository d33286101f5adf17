/*
 * Builds scenes from JSON text and checks the resulting objects, or the error when a scene is
 * refused. Sample is a component with fields of many kinds; VisitFields offers them by name to
 * whichever visitor the engine passes, and the loader fills them from the matching keys.
 * References are resolved once the objects exist, so a scene may point forward. The error cases
 * run as one parameterised test, and the last test loads scenes by name from a folder.
 */
#include <fstream>

#include <gtest/gtest.h>

#include "Engine/Core/Fields.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/JsonFields.h"
#include "Engine/Core/SceneFile.h"
#include "Engine/Core/TypeRegistry.h"
#include "tests/Support/EngineFixture.h"

namespace grell::testing {
namespace {

enum class Mood { Calm, Angry };

// A plain struct, not a component: having VisitFields is enough for it to serve as a list element,
// and errors then name the element, as in "records[0].tag".
struct Record {
    std::string tag;
    float weight = 0;
    void VisitFields(engine::FieldVisitor& v) {
        v.Field("tag", tag);
        v.Field("weight", weight);
    }
};

// The defaults matter: a component whose scene entry leaves a field out keeps the value given
// here, such as 3 for count.
struct Sample : engine::Component {
    int count = 3;
    float speed = 1.5f;
    bool flag = false;
    std::string text;
    glm::vec3 offset{0.0f};
    glm::vec4 colour{1.0f};
    Mood mood = Mood::Calm;
    engine::LayerMask mask;
    engine::Ref<engine::GameObject> other;
    engine::Ref<Sample> peer;
    std::vector<Record> records;
    std::vector<engine::Ref<engine::GameObject>> targets;
    engine::EventList onFire;
    // Not offered in VisitFields, so it is no scene field; it just counts calls to Fire.
    int fired = 0;

    // The names passed here are the keys a scene may use. A key outside this list, such as "sped",
    // is refused as an unknown field.
    void VisitFields(engine::FieldVisitor& v) override {
        v.Field("count", count);
        v.Field("speed", speed);
        v.Field("flag", flag);
        v.Field("text", text);
        v.Field("offset", offset);
        v.Field("colour", colour);
        v.Field("mood", mood);
        v.Field("mask", mask);
        v.Field("other", other);
        v.Field("peer", peer);
        v.Field("records", records);
        v.Field("targets", targets);
        v.Field("onFire", onFire);
    }
    void Fire() { ++fired; }
};

}  // namespace
}  // namespace grell::testing

template <>
struct engine::EnumTraits<grell::testing::Mood> {
    // These texts are what a scene writes and what an error lists as "Calm, Angry". A scene may
    // also give the number, so 1 reads as Angry.
    static constexpr engine::EnumEntry<grell::testing::Mood> entries[] = {{grell::testing::Mood::Calm, "Calm"},
                                                                          {grell::testing::Mood::Angry, "Angry"}};
};

namespace grell::testing {
namespace {

class SceneFileTest : public EngineFixture {
protected:
    void SetUp() override {
        // Fire is registered by name because the event lists in the scenes refer to it as text.
        engine::TypeRegistry::Instance().AddComponent<Sample>("Sample").Operation("Fire", &Sample::Fire);
    }
    // The scene comes from the text itself; the path serves as the name that error messages begin
    // with.
    void Build(const std::string& text) { engine::SceneFile::BuildFromText(*engine_, text, "Assets/Scenes/Test.json"); }
    // A scene that builds gives "no error", so a case that should have failed shows that text in
    // its output. Other kinds of exception pass through and fail the test.
    std::string BuildError(const std::string& text) {
        try {
            Build(text);
        } catch (const engine::DataFileError& error) {
            return error.what();
        }
        return "no error";
    }
};

TEST_F(SceneFileTest, ReadsEveryKindOfFieldAndResolvesReferencesAfterAllObjectsExist) {
    // The first object refers to /B/C, which comes later in the text, so the references can be
    // resolved only after both top-level objects are built.
    Build(R"({"objects": [
      {"name": "A", "position": [1, 2, 3], "rotation": [0, 90, 0], "components": [
        {"type": "Sample", "count": 7, "speed": 2, "flag": true, "text": "hi", "offset": [1, 0, 0],
         "colour": "#ff000080", "mood": "Angry", "mask": ["Default", "UI"], "other": "/B/C", "peer": "/B/C",
         "records": [{"tag": "wood", "weight": 0.5}], "targets": ["/B", "/B/C"],
         "onFire": [{"target": "/B/C", "component": "Sample", "operation": "Fire"}]}]},
      {"name": "B", "active": false, "children": [{"name": "C", "components": [{"type": "Sample"}]}]}
    ]})");
    auto* a = engine_->FindGameObject("A")->GetComponent<Sample>();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->count, 7);
    EXPECT_FLOAT_EQ(a->speed, 2.0f);
    EXPECT_TRUE(a->flag);
    EXPECT_EQ(a->text, "hi");
    // The last two hex digits are the alpha: 80 is 128, which gives 128 / 255, about 0.502.
    EXPECT_NEAR(a->colour.a, 128.0f / 255.0f, 1e-6);
    EXPECT_EQ(a->mood, Mood::Angry);
    // A mask is written as a list of layer names, each setting one bit: "Default" is bit 0 and
    // "UI" is bit 5, so the value is 1 + 32 = 33.
    EXPECT_EQ(a->mask.value, (1u << 0) | (1u << 5));
    ASSERT_TRUE(a->other);
    EXPECT_EQ(a->other->Name(), "C");
    ASSERT_TRUE(a->peer);
    EXPECT_EQ(a->peer->count, 3);  // untouched fields keep their defaults
    ASSERT_EQ(a->records.size(), 1u);
    EXPECT_EQ(a->records[0].tag, "wood");
    ASSERT_EQ(a->targets.size(), 2u);
    EXPECT_FALSE(a->other->ActiveInHierarchy());  // "B" is inactive
    // Rotations are in degrees: a quarter turn about the y axis brings the forward direction onto
    // positive x.
    EXPECT_NEAR(a->transform().Forward().x, 1.0f, 1e-5);
    // The event reaches the component on C, the same one that peer refers to, so its counter shows
    // the call.
    a->onFire.Invoke();
    EXPECT_EQ(a->peer->fired, 1);
}

TEST_F(SceneFileTest, NumbersAtTheEdgesOfTheirFieldsAreRead) {
    // Each number is at or near the limit of its field: 31 is the highest of 32 layers,
    // -2147483648 the lowest 32-bit integer, and 4294967295 sets all 32 mask bits. Here the event
    // entry names no component, just the target and the operation.
    Build(R"({"objects": [{"name": "A", "layer": 31, "components": [
        {"type": "Sample", "count": -2147483648, "speed": -3.4e38, "mood": 1, "mask": 4294967295,
         "onFire": [{"target": "/A", "operation": "Fire", "argument": 2147483647}]}]}]})");
    auto* a = engine_->FindGameObject("A")->GetComponent<Sample>();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->gameObject().Layer(), 31);
    EXPECT_EQ(a->count, -2147483648);
    EXPECT_FLOAT_EQ(a->speed, -3.4e38f);
    EXPECT_EQ(a->mood, Mood::Angry);
    EXPECT_EQ(a->mask.value, 0xFFFFFFFFu);
    ASSERT_EQ(a->onFire.Calls().size(), 1u);
    // std::get throws if the argument holds another type, so this also checks that the number was
    // stored as an int.
    EXPECT_EQ(std::get<int>(a->onFire.Calls()[0].argument), 2147483647);
}

// expected is a part of the message, not the whole, so a case can check just the field or the
// object path as well.
struct ErrorCase {
    const char* scene;
    const char* expected;
};

// Each case is a test of its own with a new fixture, so the object count is not affected by the
// case before it.
class SceneFileErrorTest : public SceneFileTest, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(SceneFileErrorTest, NamesTheFileTheObjectAndTheField) {
    std::string message = BuildError(GetParam().scene);
    EXPECT_NE(message.find(GetParam().expected), std::string::npos) << message;
    // The message must begin with the file's name, whatever the kind of error.
    EXPECT_EQ(message.rfind("Assets/Scenes/Test.json", 0), 0u) << message;
    // Building is all or nothing: objects made before the faulty one was reached have to be
    // removed again.
    EXPECT_EQ(engine_->LiveObjectCount(), 0u) << "a refused scene leaves nothing behind";
}

// The oversized numbers are chosen so that plain narrowing would hide them: 18446744073709551615
// cut to 32 bits is -1, and 4294967296 becomes 0, which is a valid layer and a valid mask. 1e39
// lies beyond the largest float, about 3.4e38, and would turn into infinity.
INSTANTIATE_TEST_SUITE_P(
    Cases, SceneFileErrorTest,
    ::testing::Values(
        ErrorCase{
            R"({"objects": [{"name": "A", "children": [{"name": "B", "components": [{"type": "Sample", "speed": "fast"}]}]}]})",
            "object /A/B, component Sample: field \"speed\": expected a number, found the text \"fast\""},
        ErrorCase{R"({"objects": [{"name": "A", "components": [{"type": "Sample", "sped": 2}]}]})",
                  "object /A, component Sample: unknown field \"sped\""},
        ErrorCase{R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})",
                  "object /A: unknown component type \"Nope\""},
        ErrorCase{R"({"objects": [{"name": "A", "components": [{"type": "Sample", "mood": "Sad"}]}]})",
                  "field \"mood\": expected one of Calm, Angry"},
        ErrorCase{R"({"objects": [{"name": "A", "components": [{"type": "Sample", "records": [{"tag": 3}]}]}]})",
                  "field \"records[0].tag\": expected a text"},
        ErrorCase{R"({"objects": [{"name": "A", "components": [{"type": "Sample", "other": "/Nowhere"}]}]})",
                  "component Sample: field \"other\": no object at \"/Nowhere\""},
        ErrorCase{R"({"objects": [{"name": "A", "components": [{"type": "Sample", "peer": "/A/B"}]}, )"
                  R"({"name": "X"}]})",
                  "no object at \"/A/B\""},
        ErrorCase{R"({"objects": [{"name": "A", "layer": "Nonexistent"}]})", "field \"layer\": expected a layer"},
        ErrorCase{R"({"objects": [{"nam": "A"}]})", "an object needs a \"name\" text"},
        // Numbers the field cannot hold are refused, not wrapped or overflowed.
        ErrorCase{R"({"objects": [{"name": "A", "components": [{"type": "Sample", "count": 18446744073709551615}]}]})",
                  "field \"count\": expected a 32-bit integer"},
        ErrorCase{R"({"objects": [{"name": "A", "layer": 4294967296}]})", "field \"layer\": expected a layer"},
        ErrorCase{R"({"objects": [{"name": "A", "components": [{"type": "Sample", "mask": 4294967296}]}]})",
                  "field \"mask\": expected a layer mask of 32 bits"},
        ErrorCase{R"({"objects": [{"name": "A", "components": [{"type": "Sample", "speed": 1e39}]}]})",
                  "field \"speed\": expected a number within the range of a float"},
        ErrorCase{R"({"objects": [{"name": "A", "components": [{"type": "Sample", "offset": [0, -1e39, 0]}]}]})",
                  "field \"offset\": expected a list of 3 numbers"},
        ErrorCase{R"({"objects": [{"name": "A", "components": [{"type": "Sample", "mood": 7}]}]})",
                  "field \"mood\": expected one of Calm, Angry, found the number 7"},
        ErrorCase{R"({"objects": [{"name": "A", "components": [{"type": "Sample", "onFire": )"
                  R"([{"target": "/A", "operation": "Fire", "argument": 4294967296}]}]}]})",
                  "field \"onFire[0].argument\": expected a 32-bit integer"},
        // A wrong value on a later object, after earlier ones were already built.
        ErrorCase{R"({"objects": [{"name": "A", "components": [{"type": "Sample"}]}, )"
                  R"({"name": "B", "components": [{"type": "Sample", "flag": 1}]}]})",
                  "object /B, component Sample: field \"flag\": expected true or false"},
        ErrorCase{R"({"objects": [ {"name": "A",} ]})", "not valid JSON"}));

TEST_F(SceneFileTest, InstalledLoaderRefusesMissingScenesAndNamesThatLeaveTheFolder) {
    std::ofstream(data.Path() / "Room.json")
        << R"({"objects": [{"name": "Lamp", "components": [{"type": "Sample"}]}]})";
    // This file really exists one level above the scenes folder, so the refusal below is due to
    // the name leaving the folder and not to a missing file.
    std::ofstream(data.Path() / "secret.json") << R"({"objects": []})";
    std::filesystem::create_directories(data.Path() / "scenes");
    engine::SceneFile::Install(*engine_, data.Path() / "scenes");
    // Room.json lies in the parent folder, so it counts as missing here.
    EXPECT_THROW(engine_->LoadSceneNow("Room"), engine::DataFileError);
    EXPECT_THROW(engine_->LoadSceneNow("../secret"), engine::DataFileError);
    // Installing again replaces the folder, and the name that was just refused now loads.
    engine::SceneFile::Install(*engine_, data.Path());
    engine_->LoadSceneNow("Room");
    // The active scene goes by the name asked for, without folder or extension.
    EXPECT_EQ(engine_->ActiveSceneName(), "Room");
    EXPECT_NE(engine_->FindGameObject("Lamp"), nullptr);
}

}  // namespace
}  // namespace grell::testing
