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

    // Searches the active waypoints of the running scene. It keeps its working lists between
    // searches, so once it has seen the level's graph a search allocates nothing (the player
    // searches on the frame a voice starts). Main thread only.
    class Search {
    public:
        // Fills `path` with the shortest chain of linked waypoints from `from` to one whose
        // `voice` is `target` (both ends included); leaves it empty when none is reachable.
        // Distances are straight-line; of equally short chains the first found wins.
        void PathTo(AutoPlayWaypoint& from, const engine::GameObject& target, std::vector<AutoPlayWaypoint*>& path);
        // The active waypoint nearest to `position`, or null when the scene has none.
        AutoPlayWaypoint* Nearest(const glm::vec3& position);
        // Makes room for searches of the running scene's graph now, in the working lists and
        // in `path`, so that the first search allocates nothing either.
        void Prepare(std::vector<AutoPlayWaypoint*>& path);

    private:
        int IndexOf(const AutoPlayWaypoint* point) const;

        std::vector<AutoPlayWaypoint*> points_;
        // Both directions of every link, in the order the links were read: a point's
        // neighbours are tried in that order.
        struct Edge {
            int from, to;
        };
        std::vector<Edge> edges_;
        std::vector<float> distance_;  // < 0: not reached yet
        std::vector<int> previous_;    // -1: none
        std::vector<char> done_;
        std::vector<int> open_;
    };

    // The same as Search::PathTo with a search of its own; returns the path.
    static std::vector<AutoPlayWaypoint*> PathTo(AutoPlayWaypoint& from, const engine::GameObject& target);
    // The waypoint nearest to `position`, or null when the scene has none.
    static AutoPlayWaypoint* Nearest(const glm::vec3& position);
};
