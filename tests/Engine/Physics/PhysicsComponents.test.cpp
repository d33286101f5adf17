// The physics components and the Physics facade, through a running engine.
#include <gtest/gtest.h>

#include "Engine/Core/Engine.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/JsonFields.h"
#include "Engine/Core/SceneFile.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/PhysicsSubsystem.h"
#include "Engine/Physics/PhysicsTypes.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Physics/SphereCollider.h"
#include "Engine/Physics/TerrainCollider.h"
#include "Engine/Render/RenderTypes.h"
#include "Engine/Render/Terrain.h"
#include "Engine/Render/TerrainDataFile.h"
#include "tests/Support/EngineFixture.h"

namespace engine {
namespace {

constexpr int kInteractable = 9;

// Runs each test in an engine with its own physics subsystem. The engine is handed a pointer to a
// member of this class, so the order in which the two are destroyed matters.
class PhysicsComponents : public grell::testing::EngineFixture {
protected:
    PhysicsComponents() { engine_->AddSubsystem(&physics); }
    // Members of this class are destroyed before those of its base, so without the reset the
    // engine would outlive the subsystem it points to.
    ~PhysicsComponents() override { engine_.reset(); }

    // Layer, position and size are all set before the test queries, and the tests query the new
    // box without a tick in between. The size is the full edge length, not half of it: a wall 0.2
    // thick at z = 2 has its near face at 1.9.
    GameObject* Box(const char* name, glm::vec3 position, glm::vec3 size, int layer = 0) {
        GameObject* object = engine_->CreateGameObject(name);
        object->SetLayer(layer);
        object->transform().SetPosition(position);
        object->AddComponent<BoxCollider>()->SetSize(size);
        return object;
    }

    PhysicsSubsystem physics;
};

TEST_F(PhysicsComponents, AWallInFrontOfAnInteractableBlocksTheDefaultRayButNotItsLayer) {
    GameObject* target = Box("Voice", {0, 1, 4}, glm::vec3(0.5f), kInteractable);
    GameObject* wall = Box("Wall", {0, 1, 2}, {4, 4, 0.2f});
    RaycastHit hit;

    ASSERT_TRUE(Physics::Raycast({0, 1, 0}, {0, 0, 1}, hit, 10.0f));
    EXPECT_EQ(hit.collider->gameObject().Name(), "Wall");
    EXPECT_EQ(&hit.transform()->gameObject(), wall);
    EXPECT_NEAR(hit.distance, 1.9f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);

    // The mask leaves the wall out, so the ray goes through it to the target, whose near face is
    // at 4 - 0.25 = 3.75. That is why the same ray limited to 3 m finds nothing.
    ASSERT_TRUE(Physics::Raycast({0, 1, 0}, {0, 0, 1}, hit, 10.0f, LayerBit(kInteractable)));
    EXPECT_EQ(&hit.collider->gameObject(), target);
    EXPECT_FALSE(Physics::Raycast({0, 1, 0}, {0, 0, 1}, hit, 3.0f, LayerBit(kInteractable))) << "out of reach";

    // Default rays skip "Ignore Raycast"; an explicit mask can still see it.
    wall->SetLayer(LayerMask::kIgnoreRaycast);
    RunFor(0.05);  // layers reach the world with the next physics step
    ASSERT_TRUE(Physics::Raycast({0, 1, 0}, {0, 0, 1}, hit, 10.0f));
    EXPECT_EQ(&hit.collider->gameObject(), target);
    // Both forms of Raycast are called, with and without a hit to fill in, since they must agree
    // on the mask.
    EXPECT_TRUE(Physics::Raycast({0, 1, 0}, {0, 0, 1}, 10.0f, Physics::AllLayers) &&
                Physics::Raycast({0, 1, 0}, {0, 0, 1}, hit, 10.0f, Physics::AllLayers) &&
                hit.collider->gameObject().Name() == "Wall");
}

TEST_F(PhysicsComponents, SphereChecksSeeLayersAndSkipTriggersUnlessAsked) {
    Box("Ground", {0, -0.5f, 0}, {10, 1, 10}, 8);
    GameObject* zone = Box("Zone", {5.5f, 0.5f, 5.5f}, glm::vec3(1.0f));
    zone->GetComponent<BoxCollider>()->SetIsTrigger(true);

    // The ground's top is at y = 0. A sphere of radius 0.4 at 0.2 reaches down to -0.2 and touches
    // it; at 1.0 it reaches only 0.6.
    EXPECT_TRUE(Physics::CheckSphere({0, 0.2f, 0}, 0.4f, LayerBit(8)));
    EXPECT_FALSE(Physics::CheckSphere({0, 0.2f, 0}, 0.4f, LayerBit(9)));
    EXPECT_FALSE(Physics::CheckSphere({0, 1.0f, 0}, 0.4f)) << "above the ground";

    EXPECT_FALSE(Physics::CheckSphere({5.5f, 0.5f, 5.5f}, 0.2f, Physics::AllLayers))
        << "a trigger only counts when asked";
    EXPECT_TRUE(Physics::CheckSphere({5.5f, 0.5f, 5.5f}, 0.2f, Physics::AllLayers, QueryTriggerInteraction::Collide));

    // The ground's corner and the trigger's corner are both within reach.
    EXPECT_EQ(Physics::OverlapSphere({4.9f, 0.1f, 4.9f}, 0.3f).size(), 1u);
    // From (4.9, 0.1, 4.9) the ground is 0.1 away, straight down, and the trigger's nearest edge,
    // at x = z = 5, is about 0.14 away, so a radius of 0.3 reaches both.
    const std::vector<Collider*> both =
        Physics::OverlapSphere({4.9f, 0.1f, 4.9f}, 0.3f, Physics::AllLayers, QueryTriggerInteraction::Collide);
    ASSERT_EQ(both.size(), 2u);
    // The order of the results is not part of the contract here, so the trigger may come first or
    // second.
    EXPECT_TRUE(both[0] == zone->GetComponent<BoxCollider>() || both[1] == zone->GetComponent<BoxCollider>());
}

TEST_F(PhysicsComponents, SettingTheVelocityMovesTheBodyAndItsTransform) {
    GameObject* body = Box("Body", {0, 0, 0}, glm::vec3(1.0f));
    auto* rigidbody = body->AddComponent<Rigidbody>();
    rigidbody->SetUseGravity(false);
    rigidbody->SetVelocity({2, 0, 0});
    RunFor(1.0);
    // 2 m/s for one second gives 2 m; the tolerance of 0.1 leaves room for time that does not
    // divide evenly into physics steps.
    EXPECT_NEAR(body->transform().Position().x, 2.0f, 0.1f);
    EXPECT_NEAR(body->transform().Position().y, 0.0f, 1e-3f) << "no gravity";
    EXPECT_NEAR(rigidbody->Velocity().x, 2.0f, 1e-3f);

    // Moving the transform from code teleports the body at the next step.
    body->transform().SetPosition({-5, 0, 0});
    // The body still moves at 2 m/s, which would carry it away from -5 before the position is
    // read.
    rigidbody->SetVelocity({0, 0, 0});
    Tick(3);
    EXPECT_NEAR(rigidbody->Position().x, -5.0f, 1e-3f);

    rigidbody->SetUseGravity(true);
    RunFor(0.5);
    EXPECT_LT(body->transform().Position().y, -0.5f) << "falls once gravity is back";
}

TEST_F(PhysicsComponents, ScaleOfTheObjectScalesItsCollider) {
    GameObject* box = Box("Box", {0, 0, 0}, glm::vec3(1.0f));
    EXPECT_FALSE(Physics::CheckSphere({0, 1.2f, 0}, 0.1f));
    // The unit box reaches up to y = 0.5, below the sphere's lowest point at 1.1. Scaled by 3 it
    // reaches 1.5 and contains the sphere.
    box->transform().SetLocalScale({1, 3, 1});
    // A new scale reaches the world with a physics step, so the query has to wait for one.
    RunFor(0.05);
    EXPECT_TRUE(Physics::CheckSphere({0, 1.2f, 0}, 0.1f));
}

TEST_F(PhysicsComponents, DestroyedOrInactiveCollidersLeaveTheQueries) {
    GameObject* wall = Box("Wall", {0, 0, 2}, {4, 4, 0.2f});
    const glm::vec3 origin(0, 0, 0), forward(0, 0, 1);
    ASSERT_TRUE(Physics::Raycast(origin, forward, 5.0f));

    // Switching the object or its collider off and on is checked without a tick in between, so the
    // queries must follow at once.
    wall->SetActive(false);
    EXPECT_FALSE(Physics::Raycast(origin, forward, 5.0f));
    wall->SetActive(true);
    EXPECT_TRUE(Physics::Raycast(origin, forward, 5.0f));
    wall->GetComponent<BoxCollider>()->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast(origin, forward, 5.0f));
    // The collider is switched back on so that a body exists when the wall is destroyed; otherwise
    // the checks below would pass whether or not destroying it did anything.
    wall->GetComponent<BoxCollider>()->SetEnabled(true);

    GameObject::Destroy(wall);
    // Destroy takes effect by the end of the frame, not within the call, so a tick has to pass
    // first.
    Tick();
    EXPECT_FALSE(Physics::Raycast(origin, forward, 5.0f));
    // The count shows that the body itself is gone, not merely hidden from queries.
    EXPECT_EQ(physics.World().BodyCount(), 0u);
}

TEST_F(PhysicsComponents, IgnoredLayersPassThroughEachOther) {
    Box("Floor", {0, -0.5f, 0}, {10, 1, 10}, 10);
    GameObject* crate = Box("Crate", {0, 1, 0}, glm::vec3(1.0f), 11);
    crate->AddComponent<Rigidbody>();
    // The rule is set after both bodies exist, and read back with the layers swapped because a
    // pair has no order.
    Physics::IgnoreLayerCollision(10, 11);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(11, 10));
    RunFor(1.0);
    // The floor fills y from -1 to 0 and would hold the crate's centre at 0.5, so a centre below
    // -1 can only be reached by passing through.
    EXPECT_LT(crate->transform().Position().y, -1.0f) << "fell through the floor";
}

TEST_F(PhysicsComponents, DestroyingTheRigidbodyLeavesItsColliderStatic) {
    Box("Floor", {0, -0.5f, 0}, {10, 1, 10});
    GameObject* crate = Box("Crate", {0, 3, 0}, glm::vec3(1.0f));
    auto* rigidbody = crate->AddComponent<Rigidbody>();
    RunFor(0.2);
    const float fallen = crate->transform().Position().y;
    EXPECT_LT(fallen, 2.9f) << "the crate falls while it has a Rigidbody";

    // Without its Rigidbody the crate is static: it stays where it was left.
    GameObject::Destroy(rigidbody);
    Tick();
    // Read after the tick, because the crate may still move until the Rigidbody is really gone.
    const float left = crate->transform().Position().y;
    RunFor(0.5);
    // The crate hangs well above the floor here, so staying put cannot be explained by resting on
    // it. The comparison is exact because nothing should write to the transform any more.
    EXPECT_EQ(crate->transform().Position().y, left) << "a collider without a Rigidbody does not fall";
    // The speed gained while falling must not stay on the static body.
    EXPECT_EQ(physics.World().LinearVelocity(crate->GetComponent<BoxCollider>()->Body()), glm::vec3(0.0f));
}

TerrainData TwoLayerTerrain() {
    return ParseTerrainDataJson(R"({"$type": "TerrainData", "heightmapResolution": 2, "heights": [0, 0, 0, 0],
        "size": [10, 2, 10], "alphamapWidth": 2, "alphamapHeight": 1,
        "layers": [{"name": "grass", "color": [0, 1, 0, 1]}, {"name": "gravel"}],
        "alphamaps": [0.9, 0.1,  0.3, 0.7]})",
                                "terrain.json");
}

TEST_F(PhysicsComponents, TerrainPaintMapLookupFollowsTheTerrainObject) {
    GameObject* object = engine_->CreateGameObject("Terrain");
    object->transform().SetPosition({100, 0, 50});
    auto* terrain = object->AddComponent<Terrain>();
    terrain->SetTerrainData(std::make_shared<TerrainData>(TwoLayerTerrain()));
    object->AddComponent<TerrainCollider>();

    // The lookup gets only the terrain's data and a world point, so the object's position has to
    // arrive through that data. World x = 102 is 2 m from the corner and falls in the grass cell;
    // 108 is 8 m from it and falls in the gravel cell.
    EXPECT_EQ(terrain->Data().layers[DominantLayerIndex(terrain->Data(), {102, 0, 55})].name, "grass");
    EXPECT_EQ(terrain->Data().layers[DominantLayerIndex(terrain->Data(), {108, 0, 55})].name, "gravel");
    EXPECT_TRUE(Physics::Raycast({105, 5, 55}, {0, -1, 0}, 10.0f)) << "the collider sits at the corner";
    // This point would be over the terrain if the collider had stayed at the origin.
    EXPECT_FALSE(Physics::Raycast({5, 5, 5}, {0, -1, 0}, 10.0f));
    ASSERT_NE(terrain->DrawMesh(), nullptr) << "the terrain draws";

    object->transform().SetPosition({0, 0, 0});
    // With the corner now at the origin, x = 8 is the gravel cell again, and no tick is needed for
    // the lookup to follow.
    EXPECT_EQ(terrain->Data().layers[DominantLayerIndex(terrain->Data(), {8, 0, 5})].name, "gravel");
}

// A scene file may list the collider before the terrain it reads: the collider still gets the
// terrain's heights, not the empty data of a terrain that has not woken yet.
TEST_F(PhysicsComponents, ATerrainColliderListedBeforeItsTerrainCollides) {
    // The scene file names its components by type, so both sets of types must be registered before
    // it is built.
    RegisterPhysicsTypes(TypeRegistry::Instance());
    RegisterRenderTypes(TypeRegistry::Instance());
    SceneFile::BuildFromText(*engine_, R"({"objects": [{"name": "Yard", "position": [-40, 0, -40], "components": [
        {"type": "TerrainCollider"}, {"type": "Terrain", "terrainData": "Terrain/Yard"}]}]})");
    GameObject* yard = GameObject::Find("Yard");
    ASSERT_NE(yard, nullptr);
    EXPECT_TRUE(physics.World().IsValid(yard->GetComponent<TerrainCollider>()->Body()));
    EXPECT_TRUE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, 20.0f));
    // A collider that first looked for its heights too early and complained would pass the checks
    // above, so the log must hold no warning either.
    for (const auto& line : log.Lines()) EXPECT_NE(line.level, LogLevel::Warning) << line.text;
}

// Subsystems need not go in the reverse order of their making; none that is gone stays current.
TEST(PhysicsSubsystemTest, DestroyingThemInAnyOrderLeavesALiveOneCurrent) {
    PhysicsSubsystem* const before = PhysicsSubsystem::Current();
    auto first = std::make_unique<PhysicsSubsystem>();
    auto second = std::make_unique<PhysicsSubsystem>();
    EXPECT_EQ(PhysicsSubsystem::Current(), second.get());
    first.reset();
    EXPECT_EQ(PhysicsSubsystem::Current(), second.get());
    second.reset();
    EXPECT_EQ(PhysicsSubsystem::Current(), before);
}

// Each text has one fault, and the error must name it: a resolution of 3 needs 3 × 3 = 9 heights
// but gets 4, and a 2 × 1 paint map with one layer needs 2 weights but gets 1. The last text has
// matching sizes and is refused for its unknown field alone.
TEST(TerrainDataFile, RefusesDataWhoseSizesDisagree) {
    struct Case {
        const char* what;
        const char* json;
        const char* message;
    };
    const Case cases[] = {
        {"wrong type", R"({"$type": "Material"})", "\"$type\": \"TerrainData\""},
        {"too few heights", R"({"$type": "TerrainData", "heightmapResolution": 3, "heights": [0, 0, 0, 0]})",
         "\"heights\""},
        {"too few weights",
         R"({"$type": "TerrainData", "heightmapResolution": 2, "heights": [0, 0, 0, 0], "alphamapWidth": 2,
             "alphamapHeight": 1, "layers": [{"name": "a"}], "alphamaps": [1]})",
         "\"alphamaps\""},
        {"unknown field", R"({"$type": "TerrainData", "heightmapResolution": 2, "heights": [0, 0, 0, 0], "colour": 1})",
         "colour"},
    };
    for (const Case& c : cases) {
        try {
            ParseTerrainDataJson(c.json, "t.json");
            // Reached only when the parser did not throw, since a throw skips straight to the
            // handler.
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const DataFileError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << c.what << ": " << error.what();
            // Searching backwards from position 0 can match only at the very start, so this checks
            // that the message begins with the file's name.
            EXPECT_EQ(std::string(error.what()).rfind("t.json", 0), 0u) << error.what();
        }
    }
}

}  // namespace
}  // namespace engine
