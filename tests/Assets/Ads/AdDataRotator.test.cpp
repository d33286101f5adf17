/*
 * Checks which placement the rotator hands out next, through the returned unit and the log line
 * that names the index picked. MakeRotator fills interRotatedData after adding the component and
 * then ticks once, so Start sees the final list before the first getMiddleInterData call. Two
 * entries leave one possible choice per pick, four bring the random generator in, and one or none
 * are the edge cases.
 */
#include "Assets/AdDataRotator.h"

#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Random.h"
#include "tests/Assets/Ads/AdsFixture.h"

namespace grell::testing {
namespace {

class AdDataRotatorTest : public AdsFixture {
protected:
    AdDataRotator* MakeRotator(std::vector<std::string> placements) {
        auto* rotator = engine::GameObject::Create("Rotator")->AddComponent<AdDataRotator>();
        rotator->interRotatedData = std::move(placements);
        Tick();  // Start
        return rotator;
    }
};

TEST_F(AdDataRotatorTest, TwoPlacementsAlternateFromTheSecond) {
    AdDataRotator* rotator = MakeRotator({"0000000000000000", "1111111111111111"});
    std::vector<std::string> picks(6);
    // Index 0 counts as already handed out, so the first pick must be index 1, and barring the
    // previous index then forces 0, 1, 0 and so on. No seed is needed.
    for (std::string& pick : picks) pick = rotator->getMiddleInterData();
    EXPECT_EQ(picks, (std::vector<std::string>{"1111111111111111", "0000000000000000", "1111111111111111",
                                               "0000000000000000", "1111111111111111", "0000000000000000"}));
    EXPECT_EQ(LogCount("current Ad Placement Index1"), 3u);
    EXPECT_EQ(LogCount("current Ad Placement Index0"), 3u);
}

TEST_F(AdDataRotatorTest, ManyPlacementsNeverRepeatBackToBackAndAllComeUp) {
    const std::vector<std::string> placements{"a", "b", "c", "d"};
    AdDataRotator* rotator = MakeRotator(placements);
    std::set<std::string> seen;
    std::string previous = "a";  // the rotation starts with index 0 as the last one handed out
    for (int seed : {1, 2, 3}) {
        // Reseeding changes the random sequence but not the rotator, which keeps its last index.
        // previous is carried over too, so the first pick after a reseed is also checked for a
        // repeat.
        engine::Random::InitState(static_cast<std::uint64_t>(seed));
        for (int i = 0; i < 200; ++i) {
            std::string pick = rotator->getMiddleInterData();
            ASSERT_NE(pick, previous) << "pick " << i << " with seed " << seed;
            seen.insert(pick);
            previous = pick;
        }
    }
    EXPECT_EQ(seen, (std::set<std::string>(placements.begin(), placements.end())));
}

TEST_F(AdDataRotatorTest, OnePlacementComesBackEveryTime) {
    AdDataRotator* rotator = MakeRotator({"2222222222222222"});
    // The rule against repeats gives way when there is nothing else to pick.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(rotator->getMiddleInterData(), "2222222222222222");
    EXPECT_EQ(LogCount("current Ad Placement Index0"), 3u);
}

TEST_F(AdDataRotatorTest, NoPlacementGivesAnEmptyUnitAndAWarning) {
    AdDataRotator* rotator = MakeRotator({});
    EXPECT_EQ(rotator->getMiddleInterData(), "");
    ASSERT_FALSE(log.Lines().empty());
    EXPECT_EQ(log.Lines().back().level, engine::LogLevel::Warning);
    EXPECT_NE(log.Lines().back().text.find("interRotatedData is empty"), std::string::npos);
}

TEST_F(AdDataRotatorTest, LevelPlacementsAndRandomIndex) {
    auto* rotator = engine::GameObject::Create("Rotator")->AddComponent<AdDataRotator>();
    rotator->levelStartInter = "s";
    rotator->levelWinInter = "w";
    rotator->levelLooseInter = "l";
    EXPECT_EQ(rotator->_getLevelStartInter(), "s");
    EXPECT_EQ(rotator->_getLevelWinInter(), "w");
    EXPECT_EQ(rotator->_getLevelLooseInter(), "l");
    std::set<int> drawn;
    for (int i = 0; i < 100; ++i) drawn.insert(rotator->randomIndex(3, 6));
    // The upper bound is excluded, so randomIndex(3, 6) yields 3, 4 or 5. In 100 draws, missing
    // one of them by chance is practically impossible.
    EXPECT_EQ(drawn, (std::set<int>{3, 4, 5}));
}

}  // namespace
}  // namespace grell::testing
