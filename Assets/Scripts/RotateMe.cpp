/*
 * Picks a pivot once at start and turns the object about that fixed world point every frame.
 */
#include "Assets/Scripts/RotateMe.h"

#include "Engine/Core/Fields.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Render/Bounds.h"
#include "Engine/Render/Renderer.h"

void RotateMe::VisitFields(engine::FieldVisitor& v) { v.Field("center_to_ratate", center_to_ratate); }

void RotateMe::Start() {
    const auto renderers = gameObject().GetComponentsInChildren<engine::Renderer>();
    if (renderers.empty()) {
        // Nothing to average: turning about the object itself keeps it in place.
        center_to_ratate = transform().Position();
        return;
    }
    glm::vec3 sum(0.0f);
    for (const engine::Renderer* renderer : renderers) sum += renderer->WorldBounds().Center();
    // Each renderer counts equally, whatever its size: centres at x = 0 and x = 4 give x = 2.
    center_to_ratate = sum / static_cast<float>(renderers.size());
}

void RotateMe::Update() {
    const float dt = engine::Time::DeltaTime();
    transform().RotateAround(center_to_ratate, glm::vec3(0, 1, 0), dt * 10.0f);
    // Rotations do not commute, so swapping these two turns would change the tumbling path.
    transform().RotateAround(center_to_ratate, glm::vec3(0, 0, 1), dt * 15.0f);
}
