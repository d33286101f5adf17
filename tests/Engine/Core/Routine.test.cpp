/*
 * Drives coroutines and delayed calls frame by frame and checks when they run, wait and end. A
 * Runner owns the routines and collects what they did in its events and resumes, while Tick
 * advances frames and RunFor advances seconds. The tests cover game time against real time, the
 * ways a routine is stopped (by handle, deactivation, destruction or an error), nesting, and calls
 * made by name.
 */
#include <memory>

#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/TypeRegistry.h"
#include "tests/Support/EngineFixture.h"

namespace grell::testing {
namespace {

struct Runner : engine::Component {
    std::vector<std::string> events;
    int resumes = 0;
    Runner* other = nullptr;
    void Ping() { events.push_back("ping"); }
    // Needs other to be set first. Cancelling goes by name, so it takes every pending "Ping" of
    // that runner with it.
    void CancelOther() { other->CancelInvoke("Ping"); }
};

// The coroutine keeps just a reference to the runner, so it must not be resumed once the runner is
// gone.
engine::Routine WaitGame(Runner& r, float seconds) {
    co_await engine::WaitForSeconds(seconds);
    r.events.push_back("game");
}
engine::Routine WaitReal(Runner& r, float seconds) {
    co_await engine::WaitForSecondsRealtime(seconds);
    r.events.push_back("real");
}
// Has no end of its own; resumes counts the first run plus one for each later resumption.
engine::Routine CountFrames(Runner& r) {
    for (;;) {
        ++r.resumes;
        co_await engine::NextFrame();
    }
}

class RoutineTest : public EngineFixture {
protected:
    void SetUp() override {
        // Invoke finds its method by text, so the names used in the tests have to be registered
        // here.
        engine::TypeRegistry::Instance()
            .AddComponent<Runner>("RoutineTestRunner")
            .Operation("Ping", &Runner::Ping)
            .Operation("CancelOther", &Runner::CancelOther);
        object = engine_->CreateGameObject("Runner");
        runner = object->AddComponent<Runner>();
    }
    engine::GameObject* object = nullptr;
    Runner* runner = nullptr;
};

TEST_F(RoutineTest, RunsToFirstWaitAtOnceThenOncePerFrame) {
    runner->StartCoroutine(CountFrames(*runner));
    // The body has already run up to its first wait inside StartCoroutine; three frames then bring
    // the count from 1 to 4.
    EXPECT_EQ(runner->resumes, 1);
    Tick(3);
    EXPECT_EQ(runner->resumes, 4);
}

TEST_F(RoutineTest, TimeScaleZeroFreezesGameTimeWaitsAndDelayedCallsButNotRealTimeWaits) {
    engine::Time::SetTimeScale(0.0f);
    runner->StartCoroutine(WaitGame(*runner, 1.0f));
    runner->StartCoroutine(WaitReal(*runner, 1.0f));
    runner->Invoke("Ping", 0.5f);
    // Three seconds pass, but game time stands still, so of the three waits just the real-time one
    // of 1 second ends.
    RunFor(3.0);
    EXPECT_EQ(runner->events, (std::vector<std::string>{"real"}));
    engine::Time::SetTimeScale(1.0f);
    // From here 1.1 seconds of game time pass: the call is due at 0.5 and the wait at 1.0, hence
    // "ping" before "game".
    RunFor(1.1);
    EXPECT_EQ(runner->events, (std::vector<std::string>{"real", "ping", "game"}));
}

TEST_F(RoutineTest, GameTimeWaitFollowsTheScale) {
    engine::Time::SetTimeScale(0.5f);
    runner->StartCoroutine(WaitGame(*runner, 1.0f));
    // At half speed 1.5 seconds give 0.75 of game time, short of 1. Another 0.6 make 2.1 seconds
    // in total, or 1.05 of game time, and the wait ends.
    RunFor(1.5);
    EXPECT_TRUE(runner->events.empty());
    RunFor(0.6);
    EXPECT_EQ(runner->events, (std::vector<std::string>{"game"}));
}

TEST_F(RoutineTest, DestroyedOwnerNeverResumes) {
    // The routine holds a reference to its owner; resuming it after the owner is freed would be
    // a use after free that the sanitizer build reports.
    runner->StartCoroutine(WaitGame(*runner, 0.1f));
    runner->StartCoroutine(CountFrames(*runner));
    engine_->Destroy(object);
    Tick();
    EXPECT_EQ(engine_->LiveRoutineCount(), 0u);
    RunFor(1.0);
}

TEST_F(RoutineTest, DeactivationStopsRoutinesButDisablingTheComponentDoesNot) {
    runner->StartCoroutine(CountFrames(*runner));
    runner->SetEnabled(false);
    Tick(2);
    // One run at the start and one in each of the two frames: a disabled component's routine keeps
    // going.
    EXPECT_EQ(runner->resumes, 3);
    object->SetActive(false);
    Tick(2);
    EXPECT_EQ(runner->resumes, 3);
    // Activating the object again does not bring the stopped routine back, so the count stays at
    // 3.
    object->SetActive(true);
    Tick(2);
    EXPECT_EQ(runner->resumes, 3);
}

TEST_F(RoutineTest, StopByHandleAndStartOnInactiveObjectIsRefused) {
    engine::RoutineHandle handle = runner->StartCoroutine(CountFrames(*runner));
    Tick();
    runner->StopCoroutine(handle);
    Tick(2);
    EXPECT_EQ(runner->resumes, 2);
    object->SetActive(false);
    // A refused start returns a handle that tests as false.
    EXPECT_FALSE(runner->StartCoroutine(CountFrames(*runner)));
}

engine::Routine Inner(Runner& r) {
    r.events.push_back("inner-begin");
    co_await engine::WaitForSeconds(0.5f);
    r.events.push_back("inner-end");
}
engine::Routine Outer(Runner& r) {
    r.events.push_back("outer-begin");
    // Awaiting a routine runs it at once up to its own first wait, so "inner-begin" is recorded
    // before StartCoroutine returns.
    co_await Inner(r);
    r.events.push_back("outer-end");
    // The predicate is asked again until it holds; resumes is still 0 here, so the routine stays
    // waiting until the test sets it.
    co_await engine::WaitUntil([&r] { return r.resumes > 0; });
    r.events.push_back("until");
}

TEST_F(RoutineTest, NestedRoutineCompletesBeforeTheOuterGoesOn) {
    runner->StartCoroutine(Outer(*runner));
    EXPECT_EQ(runner->events, (std::vector<std::string>{"outer-begin", "inner-begin"}));
    RunFor(0.6);
    EXPECT_EQ(runner->events, (std::vector<std::string>{"outer-begin", "inner-begin", "inner-end", "outer-end"}));
    runner->resumes = 1;
    Tick();
    EXPECT_EQ(runner->events.back(), "until");
}

engine::Routine Throws(Runner& r) {
    // Waiting a frame first makes the error arise while the engine resumes the routine, not inside
    // StartCoroutine.
    co_await engine::NextFrame();
    r.events.push_back("before");
    throw std::runtime_error("boom");
}

TEST_F(RoutineTest, AnErrorEndsTheRoutineAndIsLogged) {
    runner->StartCoroutine(Throws(*runner));
    Tick(3);
    EXPECT_EQ(runner->events, (std::vector<std::string>{"before"}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "A routine stopped with an error: boom"));
    EXPECT_EQ(engine_->LiveRoutineCount(), 0u);
}

engine::Routine DeactivatesItself(Runner& r, engine::GameObject& object) {
    co_await engine::NextFrame();
    // The coroutine is still on the call stack, so its state has to survive until the next wait;
    // stopping takes effect there.
    object.SetActive(false);  // stops this very routine while it runs
    r.events.push_back("after");
    co_await engine::NextFrame();
    r.events.push_back("never");
}

TEST_F(RoutineTest, RoutineThatStopsItselfFinishesItsStepAndNeverResumes) {
    runner->StartCoroutine(DeactivatesItself(*runner, *object));
    Tick(3);
    EXPECT_EQ(runner->events, (std::vector<std::string>{"after"}));
}

TEST_F(RoutineTest, DelayedCallsRunInDueOrderAndCancel) {
    runner->Invoke("Ping", 0.2f);
    // Falls due before "Ping". The unknown name is reported when the call is due, and the later
    // call still runs.
    runner->Invoke("Missing", 0.1f);
    EXPECT_TRUE(runner->IsInvoking("Ping"));
    RunFor(0.3);
    EXPECT_EQ(runner->events, (std::vector<std::string>{"ping"}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Trying to invoke method Runner.Missing couldn't be called."));
    runner->Invoke("Ping", 0.2f);
    runner->CancelInvoke("Ping");
    RunFor(0.3);
    // The one event is from the first call; the cancelled one added nothing.
    EXPECT_EQ(runner->events.size(), 1u);
}

TEST_F(RoutineTest, ACallCancelledByAnEarlierCallOfTheSameFrameDoesNotRun) {
    auto* second = engine_->CreateGameObject("Second")->AddComponent<Runner>();
    runner->other = second;
    // Both fall due in one frame; the first one cancels the second.
    runner->Invoke("CancelOther", 0.5f);
    second->Invoke("Ping", 0.5f);
    // A second pending "Ping", due slightly later, shows that cancelling by name drops both.
    second->Invoke("Ping", 0.505f);
    RunFor(1.0);
    EXPECT_TRUE(second->events.empty());
    EXPECT_FALSE(second->IsInvoking("Ping"));
}

}  // namespace
}  // namespace grell::testing

namespace grell::testing {
namespace {

// A wait whose predicate owns something: the count of owners must come back exactly, or a
// temporary was destroyed twice (the sanitizer build also reports the double release).
engine::Routine WaitOnShared(std::shared_ptr<int> value, Runner& r) {
    // The capture by value makes the predicate an owner of the integer, beside the coroutine's
    // parameter and the test's own pointer.
    auto ready = [value] { return *value > 0; };
    co_await engine::WaitUntil(std::move(ready));
    r.events.push_back("ready");
}

TEST_F(RoutineTest, PredicateOwningStateIsReleasedExactlyOnce) {
    auto value = std::make_shared<int>(0);
    runner->StartCoroutine(WaitOnShared(value, *runner));
    Tick();
    *value = 1;
    Tick(2);
    EXPECT_EQ(runner->events, (std::vector<std::string>{"ready"}));
    // With the routine finished, its parameter and predicate are gone and the test's pointer is
    // the one owner left.
    EXPECT_EQ(value.use_count(), 1);
}

}  // namespace
}  // namespace grell::testing
