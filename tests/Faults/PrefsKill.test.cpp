// The prefs store killed with SIGKILL at random moments: a child process commits a counter
// to several keys in a loop and reports each finished commit through a pipe; after the kill the
// store must open intact, and every key must hold the last reported value or the one after it
// (a commit that finished but was not reported yet).
#include <chrono>
#include <csignal>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "Engine/Prefs/KeyValueStore.h"
#include "tests/Support/EngineFixture.h"

namespace grell::testing {
namespace {

constexpr int kTrials = 200;
constexpr int kKeys = 4;

std::string Key(int n) { return "key-" + std::to_string(n); }

std::int64_t ReadCounter(const engine::KeyValueStore& store) { return std::stoll(store.Get(Key(0)).value_or("0")); }

// The child: commits counter, counter + 1, ... to every key until it is killed.
[[noreturn]] void CommitForever(const std::filesystem::path& file, int reportFd) {
    engine::LogCapture quiet;
    auto store = engine::KeyValueStore::Open(file);
    for (std::int64_t counter = ReadCounter(*store) + 1;; ++counter) {
        for (int n = 0; n < kKeys; ++n)
            store->Set(Key(n), std::to_string(counter) + std::string(64 * static_cast<std::size_t>(n), 'x'));
        if (!store->Commit()) _exit(3);
        if (write(reportFd, &counter, sizeof counter) != static_cast<ssize_t>(sizeof counter)) _exit(4);
    }
}

TEST(PrefsKill, NeverCorruptNeverALostCommit) {
    TempFolder folder;
    const auto file = folder.Path() / "prefs.sqlite";
    std::mt19937 random(20240601);  // fixed, so a failing trial can be replayed
    std::uniform_int_distribution<int> delayMicroseconds(0, 4000);
    std::int64_t lastReported = 0;
    for (int trial = 0; trial < kTrials; ++trial) {
        int report[2];
        ASSERT_EQ(pipe(report), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(report[0]);
            CommitForever(file, report[1]);
        }
        close(report[1]);
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "trial " << trial << ": the writer stopped by itself, status " << status;
        std::int64_t value = 0;
        while (read(report[0], &value, sizeof value) == static_cast<ssize_t>(sizeof value)) lastReported = value;
        close(report[0]);

        engine::LogCapture log;
        auto store = engine::KeyValueStore::Open(file);
        ASSERT_TRUE(store->Persistent()) << "trial " << trial;
        ASSERT_TRUE(log.Lines().empty()) << "trial " << trial << ": " << log.Lines().front().text;
        const std::int64_t stored = ReadCounter(*store);
        ASSERT_TRUE(stored == lastReported || stored == lastReported + 1)
            << "trial " << trial << ": stored " << stored << ", last committed " << lastReported;
        for (int n = 1; n < kKeys; ++n) {
            // Before the first commit no key exists; after it, all hold the same commit.
            const std::optional<std::string> expected =
                stored == 0
                    ? std::nullopt
                    : std::optional(std::to_string(stored) + std::string(64 * static_cast<std::size_t>(n), 'x'));
            ASSERT_EQ(store->Get(Key(n)), expected) << "trial " << trial << ": keys of one commit disagree";
        }
        lastReported = stored;
    }
}

}  // namespace
}  // namespace grell::testing
