/*
 * Finds the shortest walk over linked waypoints to the one whose `voice` is a given object, and
 * the waypoint nearest to a position. A Search owns the working buffers, and each query refills
 * them from the loaded scene, so no result depends on an earlier query. Reusing one Search after
 * Prepare saves allocations; the static functions build a temporary one for each call.
 */
#include "Assets/Scripts/AutoPlayWaypoint.h"

#include <algorithm>
#include <limits>

#include <glm/geometric.hpp>

#include "Engine/Core/Engine.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/GameObject.h"

void AutoPlayWaypoint::VisitFields(engine::FieldVisitor& v) {
    v.Field("links", links);
    v.Field("voice", voice);
}

// The position found here is the point's number in the edges and in the distance, previous and
// done arrays, so it holds only until `points_` is filled again.
int AutoPlayWaypoint::Search::IndexOf(const AutoPlayWaypoint* point) const {
    const auto found = std::find(points_.begin(), points_.end(), point);
    return found == points_.end() ? -1 : static_cast<int>(found - points_.begin());
}

void AutoPlayWaypoint::Search::PathTo(AutoPlayWaypoint& from, const engine::GameObject& target,
                                      std::vector<AutoPlayWaypoint*>& path) {
    // The path stays empty when no reachable waypoint has the target; otherwise it holds both
    // ends, or a single point when the start is itself the goal.
    path.clear();
    engine::Engine::Current().FindObjectsOfType(points_);
    // Links are stored one way in the scene; walking them works both ways.
    edges_.clear();
    for (std::size_t i = 0; i < points_.size(); ++i)
        for (const auto& link : points_[i]->links)
            if (AutoPlayWaypoint* other = link.Get(); other && other->IsActiveAndEnabled()) {
                const int to = IndexOf(other);
                if (to < 0) continue;
                // A link stored at both ends gives duplicate edges, which cost time but do not
                // alter the result: the second one offers no shorter distance.
                edges_.push_back({static_cast<int>(i), to});
                edges_.push_back({to, static_cast<int>(i)});
            }
    // A start that is not active has no links of its own, but may itself be the goal.
    int start = IndexOf(&from);
    // Appending after the edges are built keeps the numbers in them valid.
    if (start < 0) {
        points_.push_back(&from);
        start = static_cast<int>(points_.size()) - 1;
    }

    // Dijkstra over a few dozen points: a linear scan for the nearest open node is plenty.
    distance_.assign(points_.size(), -1.0f);
    // -1 marks the end of the chain here and a point not yet reached in `distance_`, where real
    // distances are never negative.
    previous_.assign(points_.size(), -1);
    done_.assign(points_.size(), 0);
    open_.clear();
    open_.push_back(start);
    distance_[static_cast<std::size_t>(start)] = 0.0f;
    auto distanceOf = [this](int point) { return distance_[static_cast<std::size_t>(point)]; };
    while (!open_.empty()) {
        const auto best =
            std::min_element(open_.begin(), open_.end(), [&](int a, int b) { return distanceOf(a) < distanceOf(b); });
        const int point = *best;
        open_.erase(best);
        AutoPlayWaypoint& at = *points_[static_cast<std::size_t>(point)];
        // The goal is tested when a point is taken from the open list, not when it is first
        // reached, because only then is its distance final. The chain runs from goal to start,
        // hence the reversal.
        if (at.voice.Get() == &target) {
            for (int step = point; step >= 0; step = previous_[static_cast<std::size_t>(step)])
                path.push_back(points_[static_cast<std::size_t>(step)]);
            std::reverse(path.begin(), path.end());
            return;
        }
        done_[static_cast<std::size_t>(point)] = 1;
        for (const Edge& edge : edges_) {
            if (edge.from != point || done_[static_cast<std::size_t>(edge.to)]) continue;
            const auto next = static_cast<std::size_t>(edge.to);
            const float through =
                distanceOf(point) + glm::distance(at.transform().Position(), points_[next]->transform().Position());
            const bool known = distance_[next] >= 0.0f;
            // A shorter route replaces an earlier one. With A-B 3, B-D 6, A-C 5 and C-D 1, D is
            // first reached through B at 9, then improved through C to 6, and the path becomes A,
            // C, D.
            if (known && distance_[next] <= through) continue;
            distance_[next] = through;
            previous_[next] = point;
            // A point enters the open list only on first being reached; an improved distance is
            // picked up by the next scan. The list therefore never outgrows the number of points.
            if (!known) open_.push_back(edge.to);
        }
    }
}

AutoPlayWaypoint* AutoPlayWaypoint::Search::Nearest(const glm::vec3& position) {
    engine::Engine::Current().FindObjectsOfType(points_);
    AutoPlayWaypoint* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (AutoPlayWaypoint* point : points_) {
        const float d = glm::distance(point->transform().Position(), position);
        // On equal distances the point found first wins; without any waypoint the result is null.
        if (d < best) {
            best = d;
            nearest = point;
        }
    }
    return nearest;
}

// Reserves for the waypoints and links present now, so later searches need not grow these buffers
// unless the scene gains more. Each link counts twice because it is walked both ways: 30 links
// need room for 60 edges.
void AutoPlayWaypoint::Search::Prepare(std::vector<AutoPlayWaypoint*>& path) {
    engine::Engine::Current().FindObjectsOfType(points_);
    std::size_t linkCount = 0;
    for (const AutoPlayWaypoint* point : points_) linkCount += point->links.size();
    const std::size_t points = points_.size() + 1;  // and a start that is not active
    points_.reserve(points);
    edges_.reserve(2 * linkCount);
    distance_.reserve(points);
    previous_.reserve(points);
    done_.reserve(points);
    open_.reserve(points);
    path.reserve(points);
}

// The returned pointers do not own the waypoints and must not be used after those are destroyed.
std::vector<AutoPlayWaypoint*> AutoPlayWaypoint::PathTo(AutoPlayWaypoint& from, const engine::GameObject& target) {
    std::vector<AutoPlayWaypoint*> path;
    Search().PathTo(from, target, path);
    return path;
}

AutoPlayWaypoint* AutoPlayWaypoint::Nearest(const glm::vec3& position) { return Search().Nearest(position); }
