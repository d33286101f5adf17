/*
 * Moves an object back and forth by flipping a direction flag at either end of a z range.
 */
#include "Assets/Scripts/MoveMe.h"

#include "Engine/Core/Fields.h"
#include "Engine/Core/GameObject.h"

void MoveMe::VisitFields(engine::FieldVisitor& v) {
    v.Field("forwarding", forwarding);
    v.Field("delta", delta);
}

void MoveMe::Update() {
    const float z = transform().Position().z;
    // At z 0.5 the flag clears, and this same update already steps by -delta.
    if (forwarding && z > 0.0f) forwarding = false;
    if (!forwarding && z < -260.0f) forwarding = true;
    transform().Translate(glm::vec3(0.0f, 0.0f, forwarding ? delta : -delta), engine::Space::Self);
}
