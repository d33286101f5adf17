#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "tests/Support/EngineFixture.h"

namespace grell::testing {
namespace {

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
    t.SetLocalEulerAngles({30, 0, 0});
    EXPECT_LT(t.Forward().y, 0.0f);
}

TEST_F(TransformTest, EulerAnglesRoundTrip) {
    auto& t = engine_->CreateGameObject()->transform();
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
    ExpectNear(child->transform().Position(), {12, 0, 0});
    child->transform().SetParent(nullptr, true);
    ExpectNear(child->transform().Position(), {12, 0, 0});
    ExpectNear(child->transform().Forward(), {1, 0, 0});
    EXPECT_EQ(parent->transform().Find("C"), nullptr);
}

TEST_F(TransformTest, RotateAroundMovesThePositionAboutThePoint) {
    auto& t = engine_->CreateGameObject()->transform();
    t.SetPosition({2, 0, 0});
    t.RotateAround({1, 0, 0}, {0, 1, 0}, 180.0f);
    ExpectNear(t.Position(), {0, 0, 0});
}

TEST_F(TransformTest, SetParentRefusesCycles) {
    auto* a = engine_->CreateGameObject("A");
    auto* b = engine_->CreateGameObject("B");
    b->transform().SetParent(&a->transform());
    a->transform().SetParent(&b->transform());
    EXPECT_EQ(a->transform().Parent(), nullptr);
}

}  // namespace
}  // namespace grell::testing
