#pragma once
// A point on a walkable path of the level, for the built-in player (--autoplay). Links are
// straight, unobstructed walks; they count both ways. A waypoint with a `voice` is where that
// voice object can be seen and answered from (within the interaction distance).

#include <vector>

#include <glm/vec3.hpp>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"

namespace engine {
class GameObject;
}

class AutoPlayWaypoint : public engine::Component {
public:
    std::vector<engine::Ref<AutoPlayWaypoint>> links;
    engine::Ref<engine::GameObject> voice;  // may be empty

    void VisitFields(engine::FieldVisitor& visitor) override;

    // The shortest chain of linked waypoints from `from` to one whose `voice` is `target`
    // (both ends included); empty when none is reachable. Distances are straight-line.
    static std::vector<AutoPlayWaypoint*> PathTo(AutoPlayWaypoint& from, const engine::GameObject& target);
    // The waypoint nearest to `position`, or null when the scene has none.
    static AutoPlayWaypoint* Nearest(const glm::vec3& position);
};
