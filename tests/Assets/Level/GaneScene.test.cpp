// The level scene loads with every field known and runs.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <glm/gtc/constants.hpp>

#include <gtest/gtest.h>

#include "Assets/Scripts/AutoPlayWaypoint.h"
#include "Assets/Scripts/CameraController.h"
#include "Assets/Scripts/Door.h"
#include "Assets/Scripts/GameManager.h"
#include "Assets/Scripts/PauseGame.h"
#include "Assets/Scripts/PixelizeEffect.h"
#include "Assets/Scripts/PlayerRaycast.h"
#include "Engine/Audio/AudioOccluder.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/SceneFile.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Render/Bounds.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UIDrawList.h"
#include "tests/Assets/Level/LevelFixture.h"

namespace {

class GaneSceneTest : public grell::testing::LevelFixture {};

bool DrawnInHierarchy(engine::GameObject& object) {
    for (auto* renderer : object.GetComponentsInChildren<engine::MeshRenderer>())
        if (renderer->Enabled() && renderer->gameObject().ActiveInHierarchy()) return true;
    return false;
}

// The round shows a voice object's children at 25 s and hides them after a correct answer:
// they are the hint alone. The object itself must stay drawn and solid throughout, or an
// answered object vanishes while its prompt and collider stay behind.
TEST_F(GaneSceneTest, EveryVoiceObjectStaysDrawnAndSolidWhenTheRoundHidesItsChildren) {
    GameManager* manager = LoadGaneLevel();
    ASSERT_NE(manager, nullptr);
    ASSERT_FALSE(manager->audioGrellObjects.empty());
    for (const auto& voice : manager->audioGrellObjects) {
        ASSERT_TRUE(voice);
        const std::string name = voice->Name();
        auto* collider = voice->GetComponent<engine::Collider>();
        ASSERT_NE(collider, nullptr) << name;
        for (engine::Transform* child : voice->transform().Children()) {
            EXPECT_FALSE(child->gameObject().ActiveSelf())
                << name << ": the hint " << child->gameObject().Name() << " shows before 25 s";
            EXPECT_TRUE(child->gameObject().GetComponentsInChildren<engine::Collider>(true).empty())
                << name << ": the hint " << child->gameObject().Name() << " is solid";
        }
        EXPECT_TRUE(DrawnInHierarchy(*voice)) << name << " before the round";
        for (engine::Transform* child : voice->transform().Children()) child->gameObject().SetActive(true);
        EXPECT_TRUE(DrawnInHierarchy(*voice)) << name << " with its hint (25 s left)";
        for (engine::Transform* child : voice->transform().Children()) child->gameObject().SetActive(false);
        EXPECT_TRUE(DrawnInHierarchy(*voice)) << name << " after a correct answer";
        EXPECT_TRUE(collider->Enabled() && voice->ActiveInHierarchy()) << name;
    }
}

TEST_F(GaneSceneTest, LoadsAndRunsAFewFrames) {
    engine::SceneFile::Install(*engine_, grell::testing::SourceAssets() / "Scenes");
    engine_->LoadSceneNow("Gane");
    Tick(10);
    auto* manager = engine_->FindObjectOfType<GameManager>();
    ASSERT_NE(manager, nullptr);
    EXPECT_GE(manager->audioGrellObjects.size(), 5u);
    for (const auto& voice : manager->audioGrellObjects) {
        ASSERT_TRUE(voice);
        EXPECT_EQ(voice->Tag(), "soundgrell");
        // Every voice can be reached by the built-in player from the spawn.
        auto* spawn = AutoPlayWaypoint::Nearest(engine_->FindGameObject("Player")->transform().Position());
        ASSERT_NE(spawn, nullptr);
        EXPECT_FALSE(AutoPlayWaypoint::PathTo(*spawn, *voice).empty()) << voice->Name();
    }
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "")) << "errors while loading";
}

// The world box of a box collider, from its local box through the object's transform.
engine::Bounds ColliderBounds(const engine::BoxCollider& collider) {
    engine::Bounds local;
    local.Encapsulate(collider.Center() - collider.Size() * 0.5f);
    local.Encapsulate(collider.Center() + collider.Size() * 0.5f);
    return local.Transformed(collider.transform().LocalToWorldMatrix());
}

// Each voice object is dressed as what it is by a sibling "<name>Dressing" (its children are
// the hint alone): the dressing draws several parts, none solid, and the voice's collider is
// the box around its body and all of them, so every aim at what is drawn finds the voice.
TEST_F(GaneSceneTest, EveryVoiceObjectIsDressedAndItsColliderCoversAllThatIsDrawn) {
    GameManager* manager = LoadGaneLevel();
    ASSERT_NE(manager, nullptr);
    for (const auto& voice : manager->audioGrellObjects) {
        ASSERT_TRUE(voice);
        const std::string name = voice->Name();
        engine::GameObject* dressing = engine_->FindGameObject(name + "Dressing");
        ASSERT_NE(dressing, nullptr) << name;
        EXPECT_NE(dressing->transform().Parent(), &voice->transform()) << name << ": the dressing would hide as a hint";
        EXPECT_TRUE(dressing->GetComponentsInChildren<engine::Collider>(true).empty()) << name;
        auto* body = voice->GetComponent<engine::MeshRenderer>();
        auto* collider = voice->GetComponent<engine::BoxCollider>();
        ASSERT_TRUE(body && collider) << name;
        engine::Bounds drawn = body->WorldBounds();
        const auto parts = dressing->GetComponentsInChildren<engine::MeshRenderer>();
        EXPECT_GE(parts.size(), 2u) << name;
        for (auto* part : parts) drawn.Encapsulate(part->WorldBounds());
        const engine::Bounds solid = ColliderBounds(*collider);
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(solid.min[axis], drawn.min[axis], 0.01f) << name << " axis " << axis;
            EXPECT_NEAR(solid.max[axis], drawn.max[axis], 0.01f) << name << " axis " << axis;
        }
    }
}

bool Under(const engine::Transform& transform, const engine::GameObject& ancestor) {
    for (const engine::Transform* t = &transform; t; t = t->Parent())
        if (&t->gameObject() == &ancestor) return true;
    return false;
}

// What holds a drawn part up: its own box collider, or (a mesh of several boxes drawn in one
// call) the colliders of its children that draw nothing themselves.
engine::Bounds SolidBounds(engine::MeshRenderer& part) {
    engine::Bounds solid;
    if (auto* own = part.gameObject().GetComponent<engine::BoxCollider>()) solid.Encapsulate(ColliderBounds(*own));
    for (auto* collider : part.gameObject().GetComponentsInChildren<engine::BoxCollider>())
        if (&collider->gameObject() != &part.gameObject() &&
            !collider->gameObject().GetComponent<engine::MeshRenderer>())
            solid.Encapsulate(ColliderBounds(*collider));
    return solid;
}

bool IsGlass(const engine::GameObject& object) {
    auto* occluder = object.GetComponent<engine::AudioOccluder>();
    return occluder && occluder->material == engine::AcousticMaterial::Glass;
}

// The windows are cut into the outer walls: the frames, the panes and the walls around them
// are solid where they are drawn, every pane is glass to the ear, and around the openings the
// walls close up with no gap left by the cut (rays through the whole outer wall, from outside,
// all stop in it).
TEST_F(GaneSceneTest, WindowsAreGlassInClosedOuterWallsAndSolidWhereDrawn) {
    ASSERT_NE(LoadGaneLevel(), nullptr);
    engine::GameObject* windows = engine_->FindGameObject("Windows");
    ASSERT_NE(windows, nullptr);
    std::vector<engine::MeshRenderer*> drawnParts = windows->GetComponentsInChildren<engine::MeshRenderer>();
    ASSERT_GE(drawnParts.size(), 2u) << "frames and panes";
    for (const char* wall : {"WallSouth", "WallWest"}) {
        engine::GameObject* object = engine_->FindGameObject(wall);
        ASSERT_NE(object, nullptr) << wall;
        for (auto* part : object->GetComponentsInChildren<engine::MeshRenderer>()) drawnParts.push_back(part);
    }
    for (auto* part : drawnParts) {
        const std::string name = part->gameObject().Name();
        const engine::Bounds solid = SolidBounds(*part), drawn = part->WorldBounds();
        ASSERT_FALSE(solid.empty) << name << " is drawn but not solid";
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(solid.min[axis], drawn.min[axis], 0.002f) << name << " axis " << axis;
            EXPECT_NEAR(solid.max[axis], drawn.max[axis], 0.002f) << name << " axis " << axis;
        }
    }

    int panes = 0;
    for (auto* pane : windows->GetComponentsInChildren<engine::BoxCollider>()) {
        if (!IsGlass(pane->gameObject())) continue;
        ++panes;
        // Straight through each quarter of the pane: the glass stops the ray.
        const engine::Bounds box = ColliderBounds(*pane);
        const bool alongX = box.Size().x > box.Size().z;
        const glm::vec3 through = alongX ? glm::vec3(0, 0, 1) : glm::vec3(1, 0, 0);
        for (float a : {-0.25f, 0.25f})
            for (float h : {-0.25f, 0.25f}) {
                glm::vec3 from = box.Center() - through * 1.0f;
                from[alongX ? 0 : 2] += a * box.Size()[alongX ? 0 : 2];
                from.y += h * box.Size().y;
                engine::RaycastHit hit;
                ASSERT_TRUE(engine::Physics::Raycast(from, through, hit, 2.0f)) << pane->gameObject().Name();
                EXPECT_TRUE(IsGlass(hit.collider->gameObject()))
                    << pane->gameObject().Name() << ": the ray met " << hit.collider->gameObject().Name();
            }
    }
    EXPECT_GE(panes, 4) << "panes of glass";

    // The house's outline: (fixed coordinate, along-x wall?, from, to); the front door and the
    // closet's doorway are closed by their doors.
    struct Wall {
        float at;
        bool alongX;
        float from, to;
        float outwards;  // the side the rays come from
    };
    const Wall outer[] = {{0.0f, true, -10.0f, 10.0f, -1.0f},
                          {16.0f, true, -10.0f, -2.0f, 1.0f},
                          {16.0f, true, 2.0f, 10.0f, 1.0f},
                          {10.0f, false, 0.0f, 16.0f, 1.0f},
                          {-10.0f, false, 0.0f, 16.0f, -1.0f}};
    int throughWindows = 0;
    for (const Wall& wall : outer)
        for (float along = wall.from + 0.1f; along < wall.to - 0.05f; along += 0.2f)
            for (float y : {0.3f, 0.95f, 1.5f, 2.05f, 2.6f}) {
                const glm::vec3 onWall = wall.alongX ? glm::vec3(along, y, wall.at) : glm::vec3(wall.at, y, along);
                const glm::vec3 out = wall.alongX ? glm::vec3(0, 0, wall.outwards) : glm::vec3(wall.outwards, 0, 0);
                engine::RaycastHit hit;
                ASSERT_TRUE(engine::Physics::Raycast(onWall + out * 1.0f, -out, hit, 1.3f))
                    << "a gap in the outer wall at " << onWall.x << ", " << onWall.y << ", " << onWall.z;
                EXPECT_LT(hit.distance, 1.0f) << "the ray went past the wall's outer face at " << onWall.x << ", "
                                              << onWall.y << ", " << onWall.z;
                if (Under(hit.collider->transform(), *windows)) ++throughWindows;
            }
    EXPECT_GT(throughWindows, 0) << "the windows are in the outer walls";
}

// Moonlight through the windows lies on the floors as flat shapes drawn just above them (the
// floor's collider is what is walked on), at each floor's centre so that the floor's planks
// run on unbroken into the light.
TEST_F(GaneSceneTest, MoonlightLiesOnTheFloorsInTheirOwnTexturePhase) {
    ASSERT_NE(LoadGaneLevel(), nullptr);
    engine::GameObject* moonlight = engine_->FindGameObject("Moonlight");
    ASSERT_NE(moonlight, nullptr);
    const auto patches = moonlight->GetComponentsInChildren<engine::MeshRenderer>();
    ASSERT_GE(patches.size(), 2u);
    for (auto* patch : patches) {
        const std::string name = patch->gameObject().Name();
        EXPECT_TRUE(patch->gameObject().GetComponentsInChildren<engine::Collider>(true).empty()) << name;
        const engine::Bounds drawn = patch->WorldBounds();
        ASSERT_FALSE(drawn.empty) << name;
        EXPECT_GT(drawn.Size().x * drawn.Size().z, 0.5f) << name << ": big enough to see";
        int onFloor = 0;  // furniture may stand in the light: those points are skipped
        for (float fx : {0.1f, 0.5f, 0.9f})
            for (float fz : {0.1f, 0.5f, 0.9f}) {
                const glm::vec3 above(drawn.min.x + fx * drawn.Size().x, 1.0f, drawn.min.z + fz * drawn.Size().z);
                engine::RaycastHit hit;
                ASSERT_TRUE(engine::Physics::Raycast(above, {0, -1, 0}, hit, 2.0f)) << name;
                if (hit.collider->gameObject().Name().rfind("Floor", 0) != 0) continue;
                ++onFloor;
                const glm::vec3 floor = hit.collider->transform().Position();
                EXPECT_NEAR(drawn.max.y, hit.point.y, 0.01f) << name << " floats above or sinks into the floor";
                EXPECT_GT(drawn.min.y, hit.point.y) << name << " is drawn under the floor's top";
                EXPECT_NEAR(patch->transform().Position().x, floor.x, 1e-3f) << name;
                EXPECT_NEAR(patch->transform().Position().z, floor.z, 1e-3f) << name;
            }
        EXPECT_GT(onFloor, 0) << name << " lies on no floor";
    }
}

// A new player stands at the spawn looking ahead: the flashlight must be in view there, and
// aiming anywhere at what is drawn must give its prompt.
TEST_F(GaneSceneTest, TheFlashlightPickupIsInPlainViewFromTheSpawnAndAimingAtItGivesItsPrompt) {
    ASSERT_NE(LoadGaneLevel(), nullptr);
    engine::GameObject* pickup = engine_->FindGameObject("FlashlightPickup");
    engine::GameObject* body = engine_->FindGameObject("Player");
    ASSERT_TRUE(pickup && body);
    auto* camera = body->GetComponentInChildren<CameraController>(true);
    auto* raycast = body->GetComponentInChildren<PlayerRaycast>(true);
    ASSERT_TRUE(camera && raycast);
    EXPECT_EQ(pickup->Tag(), "flashlight");

    auto* renderer = pickup->GetComponent<engine::MeshRenderer>();
    auto* collider = pickup->GetComponent<engine::BoxCollider>();
    ASSERT_TRUE(renderer && collider);
    engine::Bounds drawn = renderer->WorldBounds();
    for (auto* part : pickup->GetComponentsInChildren<engine::MeshRenderer>()) drawn.Encapsulate(part->WorldBounds());
    const engine::Bounds solid = ColliderBounds(*collider);
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(solid.min[axis], drawn.min[axis], 0.01f) << "axis " << axis;
        EXPECT_NEAR(solid.max[axis], drawn.max[axis], 0.01f) << "axis " << axis;
    }
    const glm::vec3 size = drawn.Size();
    EXPECT_LT(std::max({size.x, size.y, size.z}), 0.4f) << "flashlight-sized";
    EXPECT_GT(std::max({size.x, size.y, size.z}), 0.15f) << "flashlight-sized";

    const glm::vec3 eye = camera->transform().Position();
    const glm::vec3 forward = body->transform().Forward();
    const glm::vec3 toPickup = drawn.Center() - eye;
    const float ahead =
        std::atan2(toPickup.x * forward.z - toPickup.z * forward.x, toPickup.x * forward.x + toPickup.z * forward.z);
    EXPECT_LT(std::abs(ahead) * 180.0f / glm::pi<float>(), 40.0f) << "in view from the spawn without turning";
    EXPECT_LT(glm::length(toPickup), raycast->raycastDistance) << "within reach from the spawn";

    auto aimAt = [&](glm::vec3 point) {
        const glm::vec3 d = point - camera->transform().Position();
        const float yaw = std::atan2(d.x, d.z) * 180.0f / glm::pi<float>();
        const float pitch = -std::atan2(d.y, std::hypot(d.x, d.z)) * 180.0f / glm::pi<float>();
        body->transform().SetEulerAngles(glm::vec3(0.0f, yaw, 0.0f));
        camera->xRotation = pitch;
        camera->transform().SetLocalEulerAngles(glm::vec3(pitch, 0.0f, 0.0f));
        Tick(2);
        return raycast->interactText->text();
    };
    // The middle and points along the long axis, towards both ends.
    const int longAxis = size.x >= size.z ? (size.x >= size.y ? 0 : 1) : (size.z >= size.y ? 2 : 1);
    for (float along : {0.0f, -0.35f, 0.35f}) {
        glm::vec3 point = drawn.Center();
        point[longAxis] += along * size[longAxis];
        EXPECT_EQ(aimAt(point), "Flashlight") << "aiming " << along << " along the flashlight";
    }
}

// What the UI draws this frame, in drawing order.
std::vector<engine::UIDrawCommand> DrawnCommands() {
    engine::UIDrawList list;
    engine::Canvas::AppendDrawCommands(list, engine::Screen::Height());
    return {list.Commands().begin(), list.Commands().end()};
}

bool Covers(const engine::Rect& outer, const engine::Rect& inner) {
    return outer.x <= inner.x && outer.y <= inner.y && outer.xMax() >= inner.xMax() && outer.yMax() >= inner.yMax();
}

// The round's prompt keeps its last text when a panel comes up (the player is gone on a win;
// the look ray runs on behind the pause menu): each panel must be drawn after it, opaque over
// it, so that nothing of it shows through.
// The level is pixelated to its end: the win and lose views too, not only the player's view
// (an end view drawn sharp also drew the scene at the full size, for its last seconds only).
TEST_F(GaneSceneTest, EveryCameraOfTheLevelPixelatesLikeThePlayersView) {
    GameManager* manager = LoadGaneLevel();
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(manager->cameraWin);
    auto* player = engine_->FindGameObject("Player");
    ASSERT_NE(player, nullptr);
    auto* playerEffect = player->GetComponentInChildren<PixelizeEffect>();
    ASSERT_NE(playerEffect, nullptr);
    const std::vector<engine::Camera*> cameras = engine_->FindObjectsOfType<engine::Camera>(true);
    EXPECT_GE(cameras.size(), 3u) << "the player's, the win and the lose view";
    bool winSeen = false;
    for (engine::Camera* camera : cameras) {
        const std::string name = camera->gameObject().Name();
        winSeen = winSeen || &camera->gameObject() == manager->cameraWin.Get();
        auto* effect = camera->GetComponent<PixelizeEffect>();
        ASSERT_NE(effect, nullptr) << name;
        EXPECT_TRUE(effect->pixelizeMaterial) << name;
        EXPECT_EQ(effect->pixelSize, playerEffect->pixelSize) << name;
    }
    EXPECT_TRUE(winSeen);
}

TEST_F(GaneSceneTest, TheWinLoseAndPausePanelsHideThePromptCompletely) {
    engine::Screen::SetSize(1280, 720);
    GameManager* manager = LoadGaneLevel();
    ASSERT_NE(manager, nullptr);
    auto* pause = engine_->FindObjectOfType<PauseGame>();
    ASSERT_TRUE(pause && pause->pauseMenu);
    auto* raycast = engine_->FindObjectOfType<PlayerRaycast>(true);
    ASSERT_TRUE(raycast && raycast->interactText);
    // As on a win: the look ray no longer runs and the prompt keeps what it showed last.
    raycast->SetEnabled(false);
    raycast->interactText->SetText("Reply (E)");
    for (engine::GameObject* panel : {manager->winPanel.Get(), manager->losePanel.Get(), pause->pauseMenu.Get()}) {
        ASSERT_NE(panel, nullptr);
        panel->SetActive(true);
        Tick();
        const std::vector<engine::UIDrawCommand> commands = DrawnCommands();
        const auto prompt = std::find_if(commands.begin(), commands.end(), [](const engine::UIDrawCommand& c) {
            return c.kind == engine::UIDrawKind::Text && c.text == "Reply (E)";
        });
        ASSERT_NE(prompt, commands.end()) << "the prompt is drawn";
        const bool hidden = std::any_of(prompt + 1, commands.end(), [&](const engine::UIDrawCommand& c) {
            return c.kind != engine::UIDrawKind::Text && !c.texture && c.fillColor.a >= 0.999f &&
                   Covers(c.rect, prompt->rect);
        });
        EXPECT_TRUE(hidden) << panel->Name() << " does not cover the prompt opaquely, drawn after it";
        panel->SetActive(false);
    }
}

// Out of the front door lies the yard, dark and foggy. Wherever a player runs in it, something
// stops them before the terrain ends: past its edge there is nothing to stand on, and a player
// who ran off it fell for ever with the round still going.
TEST_F(GaneSceneTest, ThePlayerCannotRunOutOfTheYardOffTheTerrain) {
    struct Run {
        const char* name;
        glm::vec2 from;  // x, z
        float yaw;       // degrees, 0 = north
    };
    const Run runs[] = {
        {"south down the path", {0.0f, -2.0f}, 180.0f},  {"south-east", {0.0f, -2.0f}, 135.0f},
        {"south-west", {0.0f, -2.0f}, -135.0f},          {"east past the kitchen", {12.0f, 8.0f}, 90.0f},
        {"west past the study", {-12.0f, 8.0f}, -90.0f}, {"north behind the closet", {0.0f, 21.0f}, 0.0f},
        {"north-east", {12.0f, 21.0f}, 45.0f},
    };
    for (const Run& run : runs) {
        SCOPED_TRACE(run.name);
        GameManager* manager = LoadGaneLevel();
        ASSERT_NE(manager, nullptr);
        manager->StartGame();
        Tick(2);
        engine::GameObject* body = engine_->FindGameObject("Player");
        ASSERT_NE(body, nullptr);
        body->transform().SetPosition(glm::vec3(run.from.x, 0.9f, run.from.y));
        body->transform().SetEulerAngles(glm::vec3(0.0f, run.yaw, 0.0f));
        body->GetComponent<engine::Rigidbody>()->SetVelocity(glm::vec3(0.0f));
        Tick(5);
        scripted.KeyDown(engine::KeyCode::LeftShift);
        scripted.KeyDown(engine::KeyCode::W);
        float lowest = body->transform().Position().y;
        for (int second = 0; second < 12; ++second) {
            RunFor(1.0);
            lowest = std::min(lowest, body->transform().Position().y);
        }
        scripted.KeyUp(engine::KeyCode::W);
        scripted.KeyUp(engine::KeyCode::LeftShift);
        const glm::vec3 at = body->transform().Position();
        EXPECT_GT(lowest, 0.0f) << "fell, now at " << at.x << ", " << at.y << ", " << at.z;
        // Still well inside the terrain (x -40..40, z -50..30) and stopped by something.
        EXPECT_LT(std::abs(at.x), 35.0f);
        EXPECT_GT(at.z, -45.0f);
        EXPECT_LT(at.z, 25.0f + 4.0f);
        const glm::vec3 start(run.from.x, at.y, run.from.y);
        EXPECT_GT(glm::length(at - start), 3.0f) << "ran some way before being stopped";
    }
}

// The study's alcove is a small room of its own behind a sliding door: shut, the door closes
// its doorway and its other sides are walls; open, the door lies along the alcove's wall on the
// study's side and the doorway is clear. (The door used to sit inside a solid wall with the
// alcove's side open beside it, and opening it slid it out into the middle of the study.)
TEST_F(GaneSceneTest, TheAlcoveIsClosedByItsSlidingDoorWhichOpensAlongItsWall) {
    GameManager* manager = LoadGaneLevel();
    ASSERT_NE(manager, nullptr);
    engine::GameObject* doorObject = engine_->FindGameObject("AlcoveDoor");
    ASSERT_NE(doorObject, nullptr);
    auto* door = doorObject->GetComponent<Door>();
    auto* doorCollider = doorObject->GetComponent<engine::BoxCollider>();
    ASSERT_TRUE(door && doorCollider);
    const glm::vec3 inside(-9.3f, 0.0f, 14.5f);  // the alcove's middle, on its floor
    auto firstHit = [](glm::vec3 from, glm::vec3 direction, float reach) {
        engine::RaycastHit hit;
        return engine::Physics::Raycast(from, direction, hit, reach, engine::Physics::AllLayers) ? hit.collider
                                                                                                 : nullptr;
    };
    // Shut: every way out of the alcove meets a wall within its size, and south the door.
    for (float y : {0.5f, 1.2f, 2.0f}) {
        SCOPED_TRACE(y);
        const glm::vec3 from = inside + glm::vec3(0, y, 0);
        for (glm::vec3 direction : {glm::vec3(1, 0, 0), glm::vec3(-1, 0, 0), glm::vec3(0, 0, 1)}) {
            engine::Collider* wall = firstHit(from, direction, 2.0f);
            ASSERT_NE(wall, nullptr) << "the alcove is open towards " << direction.x << ", " << direction.z;
            EXPECT_NE(wall, doorCollider);
        }
        for (float x : {-9.7f, -9.3f, -8.9f})
            EXPECT_EQ(firstHit(glm::vec3(x, y, inside.z), glm::vec3(0, 0, -1), 2.0f), doorCollider) << x;
    }

    door->OpenDoor();
    RunFor(3.0);
    // Open: the doorway is clear, and the door stands just in front of a wall on the study side.
    for (float x : {-9.6f, -9.3f, -9.0f}) {
        engine::Collider* met = firstHit(glm::vec3(x, 1.2f, inside.z), glm::vec3(0, 0, -1), 2.0f);
        EXPECT_EQ(met, nullptr) << x << ": " << (met ? met->gameObject().Path() : "");
    }
    // From beyond the wall, looking back at the open door: the wall comes first, a hand's width
    // behind the door.
    const engine::Bounds leaf = ColliderBounds(*doorCollider);
    for (float x : {leaf.min.x + 0.1f, leaf.Center().x, leaf.max.x - 0.1f}) {
        engine::RaycastHit hit;
        ASSERT_TRUE(engine::Physics::Raycast(glm::vec3(x, 1.2f, leaf.max.z + 0.6f), glm::vec3(0, 0, -1), hit, 1.0f,
                                             engine::Physics::AllLayers))
            << x;
        EXPECT_NE(hit.collider, doorCollider) << x << ": the open door stands in the room, in front of no wall";
        EXPECT_LT(hit.point.z - leaf.max.z, 0.3f) << x << ": " << hit.collider->gameObject().Path();
    }
}

}  // namespace
