#include "Assets/Scripts/AutoPlayWaypoint.h"

#include <algorithm>
#include <limits>
#include <map>

#include <glm/geometric.hpp>

#include "Engine/Core/Engine.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/GameObject.h"

void AutoPlayWaypoint::VisitFields(engine::FieldVisitor& v) {
    v.Field("links", links);
    v.Field("voice", voice);
}

std::vector<AutoPlayWaypoint*> AutoPlayWaypoint::PathTo(AutoPlayWaypoint& from, const engine::GameObject& target) {
    const auto all = engine::Engine::Current().FindObjectsOfType<AutoPlayWaypoint>();
    // Links are stored one way in the scene; walking them works both ways.
    std::map<AutoPlayWaypoint*, std::vector<AutoPlayWaypoint*>> neighbours;
    for (AutoPlayWaypoint* point : all)
        for (const auto& link : point->links)
            if (AutoPlayWaypoint* other = link.Get(); other && other->IsActiveAndEnabled()) {
                neighbours[point].push_back(other);
                neighbours[other].push_back(point);
            }

    // Dijkstra over a few dozen points: a linear scan for the nearest open node is plenty.
    std::map<AutoPlayWaypoint*, float> distance;
    std::map<AutoPlayWaypoint*, AutoPlayWaypoint*> previous;
    std::vector<AutoPlayWaypoint*> open{&from};
    distance[&from] = 0.0f;
    std::vector<AutoPlayWaypoint*> done;
    while (!open.empty()) {
        auto best = std::min_element(open.begin(), open.end(), [&](AutoPlayWaypoint* a, AutoPlayWaypoint* b) {
            return distance[a] < distance[b];
        });
        AutoPlayWaypoint* point = *best;
        open.erase(best);
        if (point->voice.Get() == &target) {
            std::vector<AutoPlayWaypoint*> path{point};
            while (previous.count(path.back())) path.push_back(previous[path.back()]);
            std::reverse(path.begin(), path.end());
            return path;
        }
        done.push_back(point);
        for (AutoPlayWaypoint* next : neighbours[point]) {
            if (std::find(done.begin(), done.end(), next) != done.end()) continue;
            const float through =
                distance[point] + glm::distance(point->transform().Position(), next->transform().Position());
            const bool known = distance.count(next) != 0;
            if (known && distance[next] <= through) continue;
            distance[next] = through;
            previous[next] = point;
            if (!known) open.push_back(next);
        }
    }
    return {};
}

AutoPlayWaypoint* AutoPlayWaypoint::Nearest(const glm::vec3& position) {
    AutoPlayWaypoint* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (AutoPlayWaypoint* point : engine::Engine::Current().FindObjectsOfType<AutoPlayWaypoint>()) {
        const float d = glm::distance(point->transform().Position(), position);
        if (d < best) {
            best = d;
            nearest = point;
        }
    }
    return nearest;
}
