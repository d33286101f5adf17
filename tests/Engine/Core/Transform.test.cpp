/*
 * Checks Transform's rotation conventions, its parent and child arithmetic and its cached world
 * poses. Objects come from the fixture's engine, and the expected vectors are worked out by hand
 * for quarter and half turns, where the axes map onto each other exactly. The hierarchy tests set
 * local values on one object and read world values from a descendant, so a wrong order of scale,
 * rotation and translation shows up as a wrong position.
 */
#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "tests/Support/EngineFixture.h"

namespace grell::testing {
namespace {

using engine::Transform;

// Compares with a small tolerance per component, because sines and cosines in float leave tiny
// remainders where the exact answer is 0 or 1.
void ExpectNear(glm::vec3 actual, glm::vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class TransformTest : public EngineFixture {};

TEST_F(TransformTest, YawTurnsRightAndPitchTiltsForwardDown) {
    auto& t = engine_->CreateGameObject()->transform();
    t.SetLocalEulerAngles({0, 90, 0});
    ExpectNear(t.Forward(), {1, 0, 0});
    ExpectNear(t.Right(), {0, 0, -1});
    // Replaces the yaw set above instead of adding to it. A pitch of 30 degrees gives a forward y
    // of about -0.5.
    t.SetLocalEulerAngles({30, 0, 0});
    EXPECT_LT(t.Forward().y, 0.0f);
}

TEST_F(TransformTest, EulerAnglesRoundTrip) {
    auto& t = engine_->CreateGameObject()->transform();
    // 270 and 350 must come back as they are, not as -90 and -10, so the angles are read in the
    // range from 0 up to 360.
    for (glm::vec3 angles : {glm::vec3(10, 20, 30), glm::vec3(0, 270, 0), glm::vec3(350, 45, 5), glm::vec3(0, 0, 0)}) {
        t.SetLocalEulerAngles(angles);
        ExpectNear(t.LocalEulerAngles(), angles);
    }
}

TEST_F(TransformTest, ChildFollowsParentAndKeepsWorldPoseWhenReparented) {
    auto* parent = engine_->CreateGameObject("P");
    auto* child = engine_->CreateGameObject("C");
    parent->transform().SetPosition({10, 0, 0});
    parent->transform().SetLocalEulerAngles({0, 90, 0});
    child->transform().SetParent(&parent->transform(), false);
    child->transform().SetLocalPosition({0, 0, 2});
    // The parent's yaw turns the local offset (0, 0, 2) into (2, 0, 0), and adding the parent's x
    // of 10 gives 12.
    ExpectNear(child->transform().Position(), {12, 0, 0});
    // With true the world pose is kept, so the local pose has to take over the parent's offset and
    // yaw.
    child->transform().SetParent(nullptr, true);
    ExpectNear(child->transform().Position(), {12, 0, 0});
    ExpectNear(child->transform().Forward(), {1, 0, 0});
    EXPECT_EQ(parent->transform().Find("C"), nullptr);
}

// World poses are cached: each change below comes after the descendants were read, so a cache
// that missed a change of an ancestor (or of the hierarchy) would show the old pose.
TEST_F(TransformTest, CachedWorldPoseFollowsEveryAncestorChange) {
    auto& root = engine_->CreateGameObject("Root")->transform();
    auto& middle = engine_->CreateGameObject("Middle")->transform();
    auto& leaf = engine_->CreateGameObject("Leaf")->transform();
    middle.SetParent(&root, false);
    leaf.SetParent(&middle, false);
    middle.SetLocalPosition({0, 0, 1});
    leaf.SetLocalPosition({0, 0, 1});
    ExpectNear(leaf.Position(), {0, 0, 2});

    // The steps build on each other: each starts from the pose the one before it left, so
    // reordering or removing one changes the expected values after it.
    const struct {
        const char* change;
        void (*apply)(Transform& root, Transform& middle, Transform& leaf);
        glm::vec3 leafPosition;
        glm::vec3 leafForward;
    } steps[] = {
        {"root moves",
         [](Transform& r, Transform&, Transform&) {
             r.SetLocalPosition({5, 0, 0});
         },
         {5, 0, 2},
         {0, 0, 1}},
        {"root turns",
         [](Transform& r, Transform&, Transform&) {
             r.SetLocalEulerAngles({0, 90, 0});
         },
         {7, 0, 0},
         {1, 0, 0}},
        {"root scales",
         [](Transform& r, Transform&, Transform&) {
             // The scale doubles the leaf's offset from the root from 2 to 4, so x goes from 7 to
             // 5 + 4 = 9.
             r.SetLocalScale({2, 2, 2});
         },
         {9, 0, 0},
         {1, 0, 0}},
        {"middle turns",
         [](Transform&, Transform& m, Transform&) {
             // The middle sits at x = 5 + 2 = 7. The two quarter turns add up to 180 degrees, so
             // the leaf's scaled offset of 2 points along -Z.
             m.SetLocalRotation(Transform::FromEuler({0, 90, 0}));
         },
         {7, 0, -2},
         {0, 0, -1}},
        {"middle leaves root",
         [](Transform&, Transform& m, Transform&) { m.SetParent(nullptr, false); },
         {1, 0, 1},
         {1, 0, 0}},
        {"leaf moves in world",
         [](Transform&, Transform&, Transform& l) {
             // The middle is now unparented at (0, 0, 1) with a yaw of 90, so this world position
             // becomes the local position (-2, 0, 3). The last step depends on it: doubled and
             // turned by 180 degrees it is (4, 0, -6), which added to the middle's (7, 0, 0) gives
             // (11, 0, -6).
             l.SetPosition({3, 0, 3});
         },
         {3, 0, 3},
         {1, 0, 0}},
        {"middle moves back under root",
         [](Transform& r, Transform& m, Transform&) { m.SetParent(&r, false); },
         {11, 0, -6},
         {0, 0, -1}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.change);
        (void)leaf.Position();  // read first: the caches are fresh when the change comes
        step.apply(root, middle, leaf);
        ExpectNear(leaf.Position(), step.leafPosition);
        ExpectNear(leaf.Forward(), step.leafForward);
        // Column 3 of a glm matrix holds the translation, so the matrix must agree with Position()
        // after the same change.
        ExpectNear(glm::vec3(leaf.LocalToWorldMatrix()[3]), step.leafPosition);
    }
}

TEST_F(TransformTest, RotateAroundMovesThePositionAboutThePoint) {
    auto& t = engine_->CreateGameObject()->transform();
    t.SetPosition({2, 0, 0});
    // The offset from the point is (1, 0, 0); half a turn about Y makes it (-1, 0, 0), which lands
    // on the origin.
    t.RotateAround({1, 0, 0}, {0, 1, 0}, 180.0f);
    ExpectNear(t.Position(), {0, 0, 0});
}

TEST_F(TransformTest, SetParentRefusesCycles) {
    auto* a = engine_->CreateGameObject("A");
    auto* b = engine_->CreateGameObject("B");
    b->transform().SetParent(&a->transform());
    // Accepting this would make a its own ancestor, and a walk up the parents would have no end.
    // The call leaves a without a parent.
    a->transform().SetParent(&b->transform());
    EXPECT_EQ(a->transform().Parent(), nullptr);
}

}  // namespace
}  // namespace grell::testing
