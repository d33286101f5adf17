#include "Engine/Core/Log.h"

#include <thread>

#include <gtest/gtest.h>

namespace engine {
namespace {

// A worker's lines are held in their order and written where the main thread puts them; the
// main thread's own lines meanwhile are not held.
TEST(LogHold, AWorkersLinesWaitForTheMainThreadInTheirOrder) {
    LogCapture log;
    LogHold hold;
    std::thread worker([&hold] {
        hold.Start();
        Log::Info("worker one");
        Log::Warning("worker two");
        Log::Error("worker three");
        hold.Stop();
    });
    worker.join();
    Log::Info("main before");
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{"main before"}));
    ASSERT_EQ(hold.Lines().size(), 3u);
    hold.WriteHeld();
    EXPECT_TRUE(hold.Lines().empty());
    hold.WriteHeld();  // written once only
    Log::Info("main after");
    EXPECT_EQ(log.Texts(),
              (std::vector<std::string>{"main before", "worker one", "worker two", "worker three", "main after"}));
    EXPECT_EQ(log.Lines()[2].level, LogLevel::Warning);
    EXPECT_EQ(log.Lines()[3].level, LogLevel::Error);
}

TEST(LogHold, DiscardedLinesAreNeverWrittenAndAStoppedHoldHoldsNothing) {
    LogCapture log;
    LogHold hold;
    hold.Start();
    Log::Info("held");
    hold.Stop();
    Log::Info("written");
    hold.Discard();
    hold.WriteHeld();
    {
        LogHold gone;
        gone.Start();
        Log::Info("held by a hold that ends while started");
    }
    Log::Info("written too");  // the hold's end stopped it: nothing writes into a dead hold
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{"written", "written too"}));
}

}  // namespace
}  // namespace engine
