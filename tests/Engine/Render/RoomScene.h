#pragma once
// A small lit room: floor, three walls, a box in the middle and a lamp sphere, lit by a
// shadow-casting spot light from the front right. The points below are where the tests look.

#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "Engine/Render/MeshGenerators.h"
#include "Engine/Render/RenderFrame.h"

namespace engine::test {

struct RoomScene {
    Mesh plane{MeshGenerators::Plane(8.0f, 8.0f, 4)};
    Mesh box{MeshGenerators::Box(glm::vec3(0.6f))};
    Mesh sphere{MeshGenerators::Sphere(0.25f, 16, 12)};
    std::vector<Material> floor{Material()}, wall{Material()}, crate{Material()}, lamp{Material()};
    Material outline{ShaderKind::Outline};
    Material pixelate{ShaderKind::Pixelate};
    RenderFrame frame;

    // Floor points: in the cone, in the box's shadow; and a wall point outside the cone.
    glm::vec3 litPoint{0.8f, 0.0f, 0.8f};
    glm::vec3 shadowPoint{-0.7f, 0.0f, -0.35f};
    glm::vec3 unlitPoint{-2.5f, 2.0f, -3.99f};
    glm::vec3 boxCentre{0.0f, 0.3f, 0.0f};
    glm::vec3 lampCentre{-2.0f, 1.5f, -3.0f};

    explicit RoomScene(int width, int height) {
        floor[0].SetColor({0.8f, 0.8f, 0.8f, 1});
        wall[0].SetColor({0.7f, 0.7f, 0.75f, 1});
        crate[0].SetColor({0.8f, 0.5f, 0.3f, 1});
        lamp[0].SetColor({0.1f, 0.1f, 0.1f, 1});
        outline.SetColor("_OutlineColor", {1, 0, 1, 1});
        outline.SetFloat("_OutlineWidth", 3);
        pixelate.SetFloat("_PixelSize", 4);

        frame.width = width;
        frame.height = height;
        frame.camera.position = {0.0f, 2.5f, 3.5f};
        frame.camera.rotation =
            glm::quatLookAtLH(glm::normalize(glm::vec3(0, 0.6f, 0) - frame.camera.position), glm::vec3(0, 1, 0));
        frame.camera.fieldOfView = 65;
        frame.camera.clearColor = {0.0f, 0.0f, 0.0f, 1};
        frame.ambient = glm::vec3(0.03f);

        LightData spot;
        spot.type = LightType::Spot;
        spot.position = {2.0f, 3.0f, 1.0f};
        spot.direction = -spot.position;
        spot.spotAngle = 60;
        spot.range = 12;
        spot.intensity = 2.0f;
        spot.castsShadows = true;
        frame.lights.push_back(spot);

        const glm::mat4 identity(1.0f);
        auto add = [&](const Mesh& mesh, const std::vector<Material>& materials, const glm::mat4& model) {
            DrawItem item;
            item.mesh = &mesh;
            item.materials = materials;
            item.model = model;
            frame.items.push_back(item);
        };
        add(plane, floor, identity);
        // Walls: the plane faces +y, so tip it up to face into the room.
        add(plane, wall, glm::translate(identity, {0, 4, -4}) * glm::rotate(identity, glm::radians(90.0f), {1, 0, 0}));
        add(plane, wall, glm::translate(identity, {-4, 4, 0}) * glm::rotate(identity, glm::radians(-90.0f), {0, 0, 1}));
        add(plane, wall, glm::translate(identity, {4, 4, 0}) * glm::rotate(identity, glm::radians(90.0f), {0, 0, 1}));
        add(box, crate, glm::translate(identity, boxCentre));
        add(sphere, lamp, glm::translate(identity, lampCentre));
    }

    DrawItem& Box() { return frame.items[4]; }
    Material& LampMaterial() { return lamp[0]; }
};

}  // namespace engine::test
