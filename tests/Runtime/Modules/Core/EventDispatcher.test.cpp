// The dispatcher and its proxy: the object it makes, how handlers are added and removed, which
// engine callbacks raise which notification, and the real-time delay.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/Engine.h"
#include "Engine/Core/Time.h"
#include "Runtime/Modules/Core/EventDispatcher/EventDispatcher.h"
#include "tests/Support/EngineFixture.h"

namespace {

namespace CI = dorvane::VantorGames::CoreInterfaces;
namespace CM = dorvane::VantorGames::CoreModules;

// Adds nothing to the base fixture; it gives these tests their own suite name, while engine_, Tick
// and RunFor come from the fixture.
class EventDispatcherTest : public grell::testing::EngineFixture {};

// Handlers are matched by identity: a copy equals the handler it was copied from, while one built
// separately from the same code does not. With a, b, a in the list, removing a drops the last one
// and leaves a, b; dropping the first would leave b, a.
TEST(NotificationList, AddsByValueAndRemovesTheLastAddedCopy) {
    std::vector<std::string> calls;
    CI::Handler<> a([&] { calls.push_back("a"); });
    CI::Handler<> b([&] { calls.push_back("b"); });
    CI::Handler<> lookalike([&] { calls.push_back("a"); });
    CI::NotificationList<> list;
    EXPECT_EQ(list.Count(), 1u);  // the do-nothing handler
    // Raising a list that holds only its built-in handler must work and record nothing, so callers
    // need no check for an empty list.
    list.Raise();
    list.Add(a);
    list.Add(b);
    list.Add(a);
    list.Remove(lookalike);  // same behaviour, another handler: nothing removed
    list.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "a"}));
    calls.clear();
    list.Remove(a);
    list.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
}

TEST(NotificationList, AHandlerMayRemoveItselfWhileRaised) {
    CI::NotificationList<bool> list;
    int calls = 0;
    // The variable exists before the lambda that captures it, so the handler can name itself. The
    // list holds a copy, which still equals once when Remove runs.
    CI::Handler<bool> once;
    once = CI::Handler<bool>([&](bool) {
        ++calls;
        // Removal takes place while the raise is still walking the handlers, so the walk must not
        // depend on the list staying unchanged.
        list.Remove(once);
    });
    list.Add(once);
    list.Raise(true);
    list.Raise(true);
    EXPECT_EQ(calls, 1);
}

// Each raise walks the handlers as they were when it began, also when a handler raises the
// list again (the nested raise sees the handler added before it), and when a handler destroys
// the list: the raise finishes with the handlers it began with.
TEST(NotificationList, NestedRaisesAndADestroyedListEachKeepTheirOwnHandlers) {
    // The outer raise starts with first, second and third. First adds late and raises depth 1,
    // which runs all four; then second destroys the list at depth 0 and third still runs. Late is
    // never heard at depth 0.
    auto list = std::make_unique<CI::NotificationList<int>>();
    std::vector<std::string> heard;
    CI::Handler<int> late([&](int depth) { heard.push_back("late@" + std::to_string(depth)); });
    list->Add(CI::Handler<int>([&](int depth) {
        heard.push_back("first@" + std::to_string(depth));
        // Without the depth check the nested raise would raise again without end.
        if (depth == 0) {
            list->Add(late);
            list->Raise(1);
        }
    }));
    list->Add(CI::Handler<int>([&](int depth) {
        heard.push_back("second@" + std::to_string(depth));
        // The list goes away while its own Raise(0) is on the stack, so Raise may not touch any
        // member after this handler returns.
        if (depth == 0) list.reset();
    }));
    list->Add(CI::Handler<int>([&](int depth) { heard.push_back("third@" + std::to_string(depth)); }));
    list->Raise(0);
    EXPECT_EQ(list, nullptr);
    EXPECT_EQ(heard,
              (std::vector<std::string>{"first@0", "first@1", "second@1", "third@1", "late@1", "second@0", "third@0"}));
}

TEST_F(EventDispatcherTest, ProxyObjectSurvivesSceneLoadsAndRelaysTheEngineCallbacks) {
    CM::EventDispatcher dispatcher;
    // The dispatcher creates this object in its constructor, and the lookup depends on the exact
    // name.
    engine::GameObject* object = engine_->FindGameObject("LifecycleProxy");
    ASSERT_NE(object, nullptr);
    EXPECT_TRUE(object->KeptAcrossLoads());
    ASSERT_EQ(object->GetComponent<CM::LifecycleProxy>(), dispatcher.Proxy());

    std::vector<std::string> calls;
    // The handlers go in before the first Tick, because that frame is the one that raises started,
    // followed by late and gui.
    dispatcher.AddStarted([&] { calls.push_back("started"); });
    dispatcher.AddFocusSwitched([&](bool focus) { calls.push_back(focus ? "focus" : "blur"); });
    dispatcher.AddPauseSwitched([&](bool paused) { calls.push_back(paused ? "paused" : "resumed"); });
    dispatcher.AddLateFrame([&] { calls.push_back("late"); });
    dispatcher.AddGuiPass([&] { calls.push_back("gui"); });
    dispatcher.AddDestroyed([&] { calls.push_back("destroyed"); });
    Tick();
    engine_->NotifyFocus(false);
    engine_->NotifyPause(true);
    engine_->NotifyPause(false);
    engine_->NotifyFocus(true);
    // Destroying the engine takes the proxy with it and raises destroyed, while the dispatcher
    // lives on without a proxy.
    engine_.reset();
    EXPECT_EQ(calls,
              (std::vector<std::string>{"started", "late", "gui", "blur", "paused", "resumed", "focus", "destroyed"}));

    // Once the proxy is gone nothing starts and nothing is added.
    EXPECT_FALSE(dispatcher.StartWithDelay([] {}, 1.0f));
    // There is no result to compare; the call only has to return without reaching for the
    // destroyed proxy.
    dispatcher.AddStarted([] {});
}

// With a time scale of 0, game time stands still, so only real time can finish the delay. It is
// still waiting at 1.9 seconds, has fired at 2.1, and does not repeat during the next 3.
TEST_F(EventDispatcherTest, StartWithDelayRunsOutInRealTimeEvenWhileTimeIsFrozen) {
    CM::EventDispatcher dispatcher;
    int fired = 0;
    engine::Time::SetTimeScale(0.0f);
    dispatcher.StartWithDelay([&] { ++fired; }, 2.0f);
    RunFor(1.9);
    EXPECT_EQ(fired, 0);
    RunFor(0.2);
    EXPECT_EQ(fired, 1);
    RunFor(3.0);
    EXPECT_EQ(fired, 1);
}

TEST_F(EventDispatcherTest, AStoppedDelayNeverFires) {
    CM::EventDispatcher dispatcher;
    int fired = 0;
    const engine::RoutineHandle handle = dispatcher.StartWithDelay([&] { ++fired; }, 0.5f);
    // A valid handle shows that the delay really started; otherwise the zero at the end would
    // prove nothing.
    ASSERT_TRUE(handle);
    dispatcher.StopRoutine(handle);
    // Runs for twice the delay, so a routine that was still alive would have fired.
    RunFor(1.0);
    EXPECT_EQ(fired, 0);
}

// A lambda cannot be compared, so the Add call returns the handler it made from it, and that value
// is the only key for removal. Callers who drop it cannot remove the handler later.
TEST_F(EventDispatcherTest, AHandlerAddedAsALambdaIsRemovedThroughTheHandleItsAddReturned) {
    CM::EventDispatcher dispatcher;
    int guiPasses = 0;
    int lateFrames = 0;
    const CI::IEventDispatcher::Action guiHandle = dispatcher.AddGuiPass([&] { ++guiPasses; });
    const CI::IEventDispatcher::Action lateHandle = dispatcher.AddLateFrame([&] { ++lateFrames; });
    const CI::IEventDispatcher::BoolAction focusHandle = dispatcher.AddFocusSwitched([](bool) {});
    Tick();
    EXPECT_EQ(lateFrames, 1);
    // The focus handler does nothing visible, so its removal is measured by the count: one fewer
    // than before, whatever else is subscribed.
    const std::size_t focusHandlers = dispatcher.Proxy()->FocusSwitchedEvent.Count();

    dispatcher.RemoveLateFrame(lateHandle);
    dispatcher.RemoveGuiPass(guiHandle);
    dispatcher.RemoveFocusSwitched(focusHandle);
    // Compared with the count before the removal, so the test does not rely on how many gui passes
    // a frame makes.
    const int guiBefore = guiPasses;
    Tick(3);
    EXPECT_EQ(lateFrames, 1);
    EXPECT_EQ(guiPasses, guiBefore);
    EXPECT_EQ(dispatcher.Proxy()->FocusSwitchedEvent.Count(), focusHandlers - 1);
    EXPECT_EQ(dispatcher.Proxy()->LateFrameEvent.Count(), 1u) << "only the do-nothing handler is left";
}

}  // namespace
