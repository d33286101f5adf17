// The built-in player's way through the waypoint graph: shortest by straight-line length,
// links walked both ways, inactive waypoints left out, and one kept search giving the same
// answers as a fresh one, without allocating once it has seen the graph.

#include "Assets/Scripts/AutoPlayWaypoint.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "tests/Support/AllocationCounter.h"
#include "tests/Support/EngineFixture.h"

namespace {

// A small house plan:
//
//   start (0,0) --- near (1,0) --- goal (2,0)         goal holds the voice "radio"
//      \                          /
//       +------ far (1,6) ------+                      the long way round
//
//   island (9,9)                                       holds "clock", linked to nothing
//
// Links are stored one way only, some against the walking direction.
class WaypointGraphTest : public grell::testing::EngineFixture {
protected:
    WaypointGraphTest() {
        start = Point("start", {0.0f, 0.0f, 0.0f});
        near = Point("near", {1.0f, 0.0f, 0.0f});
        far = Point("far", {1.0f, 0.0f, 6.0f});
        goal = Point("goal", {2.0f, 0.0f, 0.0f});
        island = Point("island", {9.0f, 0.0f, 9.0f});
        near->links.push_back(start);  // start -> near only as a reverse walk
        goal->links.push_back(near);
        start->links.push_back(far);
        far->links.push_back(goal);
        radio = engine::GameObject::Create("radio");
        clock = engine::GameObject::Create("clock");
        goal->voice = radio;
        island->voice = clock;
        Tick();
    }

    AutoPlayWaypoint* Point(const std::string& name, glm::vec3 at) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->transform().SetPosition(at);
        return object->AddComponent<AutoPlayWaypoint>();
    }

    static std::vector<std::string> Names(const std::vector<AutoPlayWaypoint*>& path) {
        std::vector<std::string> names;
        for (const AutoPlayWaypoint* point : path) names.push_back(point->gameObject().Name());
        return names;
    }

    AutoPlayWaypoint *start = nullptr, *near = nullptr, *far = nullptr, *goal = nullptr, *island = nullptr;
    engine::GameObject *radio = nullptr, *clock = nullptr;
};

using Path = std::vector<std::string>;

TEST_F(WaypointGraphTest, FindsTheShortestWayOverLinksStoredEitherWay) {
    EXPECT_EQ(Names(AutoPlayWaypoint::PathTo(*start, *radio)), (Path{"start", "near", "goal"}));
    EXPECT_EQ(Names(AutoPlayWaypoint::PathTo(*goal, *radio)), (Path{"goal"}));  // already there
    EXPECT_TRUE(AutoPlayWaypoint::PathTo(*start, *clock).empty());              // no way to the island
    EXPECT_EQ(Names(AutoPlayWaypoint::PathTo(*island, *clock)), (Path{"island"}));
}

TEST_F(WaypointGraphTest, AnInactiveWaypointIsWalkedAround) {
    near->gameObject().SetActive(false);
    EXPECT_EQ(Names(AutoPlayWaypoint::PathTo(*start, *radio)), (Path{"start", "far", "goal"}));
    far->SetEnabled(false);
    EXPECT_TRUE(AutoPlayWaypoint::PathTo(*start, *radio).empty());
    // A start that is itself inactive has no way out, but may be the goal.
    EXPECT_TRUE(AutoPlayWaypoint::PathTo(*near, *radio).empty());
    EXPECT_EQ(AutoPlayWaypoint::Nearest({0.9f, 0.0f, 0.1f}), start);  // near is not among them
}

// One search kept across changes of the graph answers as a fresh one does: nothing it kept
// from an earlier search leaks into the next.
TEST_F(WaypointGraphTest, AKeptSearchAnswersAsAFreshOneThroughChangesOfTheGraph) {
    AutoPlayWaypoint::Search kept;
    std::vector<AutoPlayWaypoint*> path{island};  // whatever was in it before is replaced
    auto check = [&](const char* when) {
        for (AutoPlayWaypoint* from : {start, near, far, goal, island})
            for (engine::GameObject* target : {radio, clock}) {
                kept.PathTo(*from, *target, path);
                EXPECT_EQ(Names(path), Names(AutoPlayWaypoint::PathTo(*from, *target)))
                    << when << ": from " << from->gameObject().Name() << " to " << target->Name();
            }
    };
    check("all active");
    near->gameObject().SetActive(false);
    check("near switched off");
    near->gameObject().SetActive(true);
    island->links.push_back(goal);
    check("the island linked in");
    EXPECT_EQ(Names(AutoPlayWaypoint::PathTo(*island, *radio)), (Path{"island", "goal"}));
    EXPECT_EQ(kept.Nearest({1.9f, 0.0f, 0.4f}), goal);
}

TEST_F(WaypointGraphTest, APreparedSearchAllocatesNothing) {
    AutoPlayWaypoint::Search kept;
    std::vector<AutoPlayWaypoint*> path;
    kept.Prepare(path);
    const grell::testing::AllocationCounter counter;
    kept.PathTo(*start, *radio, path);
    const std::size_t found = path.size();
    kept.PathTo(*start, *clock, path);  // searches the whole reachable graph
    kept.PathTo(*island, *clock, path);
    AutoPlayWaypoint* nearest = kept.Nearest({0.1f, 0.0f, 0.0f});
    EXPECT_EQ(counter.Count(), 0u);
    EXPECT_EQ(found, 3u);
    EXPECT_EQ(path.size(), 1u);
    EXPECT_EQ(nearest, start);
}

}  // namespace
