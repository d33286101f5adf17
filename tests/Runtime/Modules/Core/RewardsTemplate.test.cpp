// The rewards template: GiveReward runs a known tag's action once and logs it; an
// unknown tag fails and logs nothing.

#include <gtest/gtest.h>

#include "Engine/Core/Exceptions.h"

#include <memory>

#include "Runtime/Modules/Core/EventAggregator/EventAggregator.h"
#include "Runtime/Modules/Core/Templates/DefaultRewardsTemplate.h"
#include "tests/Runtime/Support/EventRecorder.h"

namespace CM = dorvane::VantorGames::CoreModules;

// Exercises reward lookup against a template, aggregator and log recorder that are rebuilt for
// each test. SetUp hands the template the same aggregator the recorder was built on, so a line
// logged by GiveReward can be read back from log. Tests fill the map returned by Actions() with
// lambdas over local counters, call GiveReward, then compare counter and log.
class RewardsTemplateTest : public ::testing::Test {
protected:
    void SetUp() override { rewards.Initialize(aggregator); }

    std::shared_ptr<CM::EventAggregator> aggregator = std::make_shared<CM::EventAggregator>();
    grell::test::LogRecorder log{aggregator};
    CM::DefaultRewardsTemplate rewards;
};

TEST_F(RewardsTemplateTest, ActionsStartEmpty) { EXPECT_TRUE(rewards.Actions().empty()); }

TEST_F(RewardsTemplateTest, GivingAKnownRewardLogsAndRunsItsActionOnce) {
    int coins = 0;
    rewards.Actions()["coins"] = [&] { ++coins; };
    rewards.GiveReward("coins");
    EXPECT_EQ(coins, 1);
    EXPECT_EQ(
        log.Lines(),
        (std::vector<std::string>{"DefaultRewardsTemplate|Message|Invoking reward (coins) in rewards template."}));
}

TEST_F(RewardsTemplateTest, GivingAnUnknownRewardFailsAndLogsNothing) {
    int coins = 0;
    rewards.Actions()["coins"] = [&] { ++coins; };
    try {
        rewards.GiveReward("gems");
        // Reached only if GiveReward returns normally, so a silent return for a missing tag counts
        // as a failure.
        FAIL() << "expected an out-of-range error";
    } catch (const engine::ArgumentOutOfRangeException& error) {
        EXPECT_STREQ(error.what(), "There is no (gems) in rewards template.");
    }
    EXPECT_EQ(coins, 0);
    EXPECT_EQ(log.Count(), 0u);
}

TEST_F(RewardsTemplateTest, AnActionMayReplaceItsOwnEntry) {
    int runs = 0;
    rewards.Actions()["once"] = [&] {
        ++runs;
        // The key stays in the map with an empty callable, which differs from an unknown tag: the
        // second call must not throw, so the log reaches 2 while runs stays 1.
        rewards.Actions()["once"] = nullptr;
    };
    rewards.GiveReward("once");
    rewards.GiveReward("once");  // now empty: logs, runs nothing
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(log.Count(), 2u);
}
