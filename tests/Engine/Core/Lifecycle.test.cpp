/*
 * Pins down the order in which the engine calls components and what happens to objects that are
 * created, disabled, destroyed or replaced along the way. Probe components write their callbacks
 * into a journal shared by the test, and a test compares that journal with the expected sequence
 * after running frames with Tick. Destroy and LoadScene take effect at the end of a frame, so most
 * checks on them come after a further Tick. The later tests cover scene loading, including scenes
 * that fail to load or build, and the text of the error for a missing reference.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "Engine/Core/Exceptions.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/TypeRegistry.h"
#include "tests/Engine/Core/Probe.h"
#include "tests/Support/EngineFixture.h"

namespace grell::testing {
namespace {

using Journal = std::vector<std::string>;

class LifecycleTest : public EngineFixture {
protected:
    // Shared by the probes of a test, in call order. An entry has the form "label:Callback", so
    // order between components can be checked as well as order within one.
    Journal journal;
    // Entries of one label, in order.
    Journal Of(const std::string& label) const {
        // The match includes the colon, so asking for "child" does not pick up entries of
        // "child0". Label and colon are cut off: "a:Awake" comes back as "Awake".
        Journal out;
        for (const auto& entry : journal)
            if (entry.rfind(label + ":", 0) == 0) out.push_back(entry.substr(label.size() + 1));
        return out;
    }
};

TEST_F(LifecycleTest, FullLifecycleInFrameOrder) {
    clock().SetFrameSeconds(0.02);  // exactly one fixed step per frame after the first
    auto* object = engine_->CreateGameObject("A");
    object->AddComponent<Probe>(journal, "a");
    // On an active object AddComponent runs Awake and OnEnable at once, while Start waits for the
    // next frame.
    EXPECT_EQ(Of("a"), (Journal{"Awake", "OnEnable"}));
    Tick();  // frame 0: no time has passed, so no fixed step yet
    Tick();
    // Destroying between frames still leaves the object one complete frame, which is why the
    // expected list has a third round of callbacks before OnDisable and OnDestroy.
    engine_->Destroy(object);
    EXPECT_FALSE(Of("a").empty());
    Tick();
    EXPECT_EQ(Of("a"), (Journal{"Awake", "OnEnable", "Start", "Update", "LateUpdate", "OnGUI", "FixedUpdate", "Update",
                                "LateUpdate", "OnGUI", "FixedUpdate", "Update", "LateUpdate", "OnGUI", "OnDisable",
                                "OnDestroy"}));
}

// Overrides that call the base versions: the base must not switch the component off.
class CallsTheBase : public engine::Component {
public:
    int fixed = 0, updates = 0, late = 0, gui = 0;

protected:
    void FixedUpdate() override {
        Component::FixedUpdate();
        ++fixed;
    }
    void Update() override {
        Component::Update();
        ++updates;
    }
    void LateUpdate() override {
        Component::LateUpdate();
        ++late;
    }
    void OnGUI() override {
        Component::OnGUI();
        ++gui;
    }
};
// The override is inherited by a final type, and one declared private counts as well.
class InheritsTheOverride final : public CallsTheBase {};
class PrivateUpdate final : public engine::Component {
public:
    int updates = 0;

private:
    // C++ checks access against the type a call is made through, so a virtual call through the
    // base class reaches this override although it is private here.
    void Update() override { ++updates; }
};

TEST_F(LifecycleTest, OverridesRunEveryFrameWhetherOrNotTheyCallTheBase) {
    clock().SetFrameSeconds(0.02);  // one fixed step per frame after the first
    auto* object = engine_->CreateGameObject("A");
    auto* direct = object->AddComponent<CallsTheBase>();
    auto* inherited = object->AddComponent<InheritsTheOverride>();
    auto* hidden = object->AddComponent<PrivateUpdate>();
    for (int frame = 0; frame < 10; ++frame) Tick();
    // The casts give both pointers one type, which the braced list needs for its element type to
    // be deduced.
    for (const CallsTheBase* c :
         {static_cast<const CallsTheBase*>(direct), static_cast<const CallsTheBase*>(inherited)}) {
        EXPECT_EQ(c->updates, 10);
        EXPECT_EQ(c->late, 10);
        EXPECT_EQ(c->gui, 10);
        EXPECT_EQ(c->fixed, 9);  // frame 0 has no time for a fixed step
    }
    EXPECT_EQ(hidden->updates, 10);
}

TEST_F(LifecycleTest, SceneBuildRunsEveryAwakeAndEnableBeforeAnyStart) {
    // Holds back Awake and OnEnable, which AddComponent would otherwise run at once, until
    // EndSceneBuild. That way an Awake can rely on the whole scene being there.
    engine_->BeginSceneBuild();
    auto* first = engine_->CreateGameObject("First");
    first->AddComponent<Probe>(journal, "first");
    auto* second = engine_->CreateGameObject("Second");
    second->AddComponent<Probe>(journal, "second");
    EXPECT_TRUE(journal.empty());
    engine_->EndSceneBuild();
    Tick();
    // Two Awakes, two OnEnables and two Starts make six entries. The per-frame callbacks after
    // them are not of interest here.
    Journal head(journal.begin(), journal.begin() + 6);
    EXPECT_EQ(head, (Journal{"first:Awake", "first:OnEnable", "second:Awake", "second:OnEnable", "first:Start",
                             "second:Start"}));
}

TEST_F(LifecycleTest, ObjectsCreatedDuringUpdateStartNextFrameAndDestroyedOnesFinishTheirFrame) {
    auto* spawner = engine_->CreateGameObject("Spawner");
    auto* probe = spawner->AddComponent<Probe>(journal, "spawner");
    engine::GameObject* victim = engine_->CreateGameObject("Victim");
    victim->AddComponent<Probe>(journal, "victim");
    int updates = 0;
    probe->onUpdate = [&](Probe&) {
        // The spawner's Update runs again in the second frame. Without this guard it would create
        // a second child under the same label and destroy a victim that is already gone.
        if (updates++ != 0) return;
        auto* child = engine_->CreateGameObject("Child");
        child->AddComponent<Probe>(journal, "child");
        engine_->Destroy(victim);
    };
    Tick();
    // The victim was destroyed during the spawner's Update: it still gets this frame's
    // callbacks (destroying is deferred) and its OnDestroy at the end of the frame.
    Journal victimEntries = Of("victim");
    EXPECT_EQ(victimEntries.back(), "OnDestroy");
    EXPECT_NE(std::find(victimEntries.begin(), victimEntries.end(), "Update"), victimEntries.end());
    // A component born during Update is awake at once but sits out the remainder of that frame,
    // LateUpdate and OnGUI included.
    EXPECT_EQ(Of("child"), (Journal{"Awake", "OnEnable"}));
    Tick();
    EXPECT_EQ(Of("child"), (Journal{"Awake", "OnEnable", "Start", "Update", "LateUpdate", "OnGUI"}));
    EXPECT_EQ(engine_->FindGameObject("Victim"), nullptr);
}

TEST_F(LifecycleTest, DeactivationDisablesChildrenAndReactivationDoesNotAwakeAgain) {
    clock().SetFrameSeconds(0.02);
    auto* parent = engine_->CreateGameObject("Parent");
    auto* child = engine_->CreateGameObject("Child");
    child->transform().SetParent(&parent->transform());
    child->AddComponent<Probe>(journal, "child");
    Tick();
    // Drops the entries of the first frame, so that the comparison below covers just the switching
    // off and on.
    journal.clear();
    parent->SetActive(false);
    EXPECT_FALSE(child->ActiveInHierarchy());
    EXPECT_TRUE(child->ActiveSelf());
    // A frame spent inactive must leave no entries at all between OnDisable and OnEnable.
    Tick();
    parent->SetActive(true);
    Tick();
    // Neither Awake nor Start comes a second time: both belong to the component's first
    // activation, and OnEnable alone marks the return.
    EXPECT_EQ(Of("child"), (Journal{"OnDisable", "OnEnable", "FixedUpdate", "Update", "LateUpdate", "OnGUI"}));
}

TEST_F(LifecycleTest, ComponentOnInactiveObjectAwakesOnFirstActivationAndStartsOnlyWhenEnabled) {
    clock().SetFrameSeconds(0.02);
    auto* object = engine_->CreateGameObject("Sleeper");
    // Must come before AddComponent, since adding to an active object would run Awake immediately.
    object->SetActive(false);
    auto* probe = object->AddComponent<Probe>(journal, "p");
    probe->SetEnabled(false);
    Tick();
    EXPECT_TRUE(journal.empty());
    object->SetActive(true);
    Tick();
    EXPECT_EQ(Of("p"), (Journal{"Awake"}));  // awake even though disabled; no Start yet
    probe->SetEnabled(true);
    Tick();
    // Start is held until the component is first enabled, and then comes ahead of that frame's
    // FixedUpdate.
    EXPECT_EQ(Of("p"), (Journal{"Awake", "OnEnable", "Start", "FixedUpdate", "Update", "LateUpdate", "OnGUI"}));
}

TEST_F(LifecycleTest, ReferencesReadEmptyOnceTheObjectIsDestroyed) {
    auto* object = engine_->CreateGameObject("Doomed");
    auto* probe = object->AddComponent<Probe>(journal, "d");
    engine::Ref<engine::GameObject> objectRef(object);
    // Both references are taken while the objects live. Destroying the object must empty the
    // reference to its component too, although that component was never destroyed by name.
    engine::Ref<Probe> componentRef(probe);
    engine_->Destroy(object);
    EXPECT_TRUE(objectRef);  // still there until the end of the frame
    Tick();
    EXPECT_FALSE(objectRef);
    EXPECT_FALSE(componentRef);
    // Get is the way to test for a missing object, as it returns null, while the arrow operator
    // throws instead of following a dead pointer.
    EXPECT_EQ(componentRef.Get(), nullptr);
    EXPECT_THROW((void)componentRef->label, engine::NullReferenceException);
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesItsObject) {
    auto* object = engine_->CreateGameObject("Keeper");
    auto* probe = object->AddComponent<Probe>(journal, "k");
    Tick();
    engine_->Destroy(probe);
    // Removal happens at the end of this frame, so GetComponent can be expected to find nothing
    // only after it.
    Tick();
    EXPECT_EQ(object->GetComponent<Probe>(), nullptr);
    EXPECT_NE(engine_->FindGameObject("Keeper"), nullptr);
    EXPECT_EQ(Of("k").back(), "OnDestroy");
}

TEST_F(LifecycleTest, AComponentDestroyedTwiceInOneFrameIsDestroyedOnce) {
    auto* object = engine_->CreateGameObject("Keeper");
    auto* twice = object->AddComponent<Probe>(journal, "twice");
    auto* first = object->AddComponent<Probe>(journal, "first");
    auto* peer = object->AddComponent<Probe>(journal, "peer");
    Tick();
    engine_->Destroy(twice);
    engine_->Destroy(twice);  // two triggers in one frame, say
    engine_->Destroy(first);
    engine_->Destroy(peer);
    // This third kind of repeat arrives while the engine is already carrying out destructions,
    // with peer requested earlier in the same frame.
    first->onDestroy = [&](Probe&) { engine_->Destroy(peer); };  // already on its way out
    Tick();
    EXPECT_EQ(object->GetComponent<Probe>(), nullptr);
    EXPECT_NE(engine_->FindGameObject("Keeper"), nullptr);
    for (const char* label : {"twice", "first", "peer"}) {
        Journal entries = Of(label);
        // An exact count is needed, because a second destruction of the same component would show
        // up as a second entry.
        EXPECT_EQ(std::count(entries.begin(), entries.end(), "OnDestroy"), 1) << label;
    }
}

TEST_F(LifecycleTest, ComponentsDestroyedFromOnDestroyOfTheirDyingObjectAreTakenWithIt) {
    auto* parent = engine_->CreateGameObject("Parent");
    auto* sibling = parent->AddComponent<Probe>(journal, "sibling");
    auto* child = engine_->CreateGameObject("Child");
    child->transform().SetParent(&parent->transform());
    auto* own = child->AddComponent<Probe>(journal, "own");
    auto* later = child->AddComponent<Probe>(journal, "later");
    // The child goes first; its first component tears down the one after it and the parent's.
    own->onDestroy = [&](Probe&) {
        engine_->Destroy(later);
        engine_->Destroy(sibling);
    };
    Tick();
    engine_->Destroy(parent);
    Tick();
    EXPECT_EQ(engine_->FindGameObject("Parent"), nullptr);
    // "later" belongs to the same dying child and "sibling" to its parent. Both are asked for
    // separately and also go with their objects, yet each may get just one OnDestroy.
    for (const char* label : {"own", "later", "sibling"}) {
        Journal entries = Of(label);
        EXPECT_EQ(std::count(entries.begin(), entries.end(), "OnDestroy"), 1) << label;
    }
}

TEST_F(LifecycleTest, AComponentAddedToADyingObjectByItsOnDestroyGoesWithIt) {
    auto* object = engine_->CreateGameObject("Dying");
    auto* probe = object->AddComponent<Probe>(journal, "first");
    object->AddComponent<Probe>(journal, "second");
    probe->onDestroy = [&](Probe&) {
        // Eight additions make the object's set of components grow while it is being torn down.
        // "second" was there beforehand and must still get its single OnDestroy.
        for (int i = 0; i < 8; ++i) object->AddComponent<Probe>(journal, "late" + std::to_string(i));
    };
    Tick();
    engine_->Destroy(object);
    Tick();
    EXPECT_EQ(engine_->FindGameObject("Dying"), nullptr);
    Journal second = Of("second");
    EXPECT_EQ(std::count(second.begin(), second.end(), "OnDestroy"), 1);
}

// A child's OnDestroy that gives its dying parent a new child: the newcomer goes with the
// parent (it would otherwise be left pointing at a freed parent), and the others' callbacks
// see none of the dying objects through the engine's lookups.
TEST_F(LifecycleTest, AChildAddedToADyingParentByAnOnDestroyGoesWithIt) {
    auto* parent = engine_->CreateGameObject("Parent");
    for (int i = 0; i < 3; ++i) {
        auto* child = engine_->CreateGameObject("Child" + std::to_string(i));
        child->transform().SetParent(&parent->transform());
        child->AddComponent<Probe>(journal, "child" + std::to_string(i));
    }
    // Lives outside the parent's tree, so it must be the one object left at the end.
    auto* watcher = engine_->CreateGameObject("Watcher")->AddComponent<Probe>(journal, "watcher");
    auto* first = parent->transform().GetChild(0)->gameObject().GetComponent<Probe>();
    // Starts as true so that the test also fails if the callback never runs.
    bool sawDyingSibling = true;
    first->onDestroy = [&](Probe&) {
        auto* late = engine_->CreateGameObject("Late");
        late->transform().SetParent(&parent->transform());
        late->AddComponent<Probe>(journal, "late");
        // Child2 is itself dying in this pass, so the lookup must already hide it from callbacks.
        sawDyingSibling = engine_->FindGameObject("Child2") != nullptr;
    };
    Tick();
    engine_->Destroy(parent);
    Tick();
    for (const char* name : {"Parent", "Child0", "Child1", "Child2", "Late"})
        EXPECT_EQ(engine_->FindGameObject(name), nullptr) << name;
    EXPECT_FALSE(sawDyingSibling);
    Journal late = Of("late");
    EXPECT_EQ(std::count(late.begin(), late.end(), "OnDestroy"), 1);
    // Counts what the name lookups could miss: a leftover object hidden from FindGameObject would
    // still raise this above the watcher alone.
    EXPECT_EQ(engine_->LiveObjectCount(), 1u);
    EXPECT_EQ(engine_->FindGameObject("Watcher"), &watcher->gameObject());
}

TEST_F(LifecycleTest, FocusReachesActiveComponentsOnly) {
    auto* awake = engine_->CreateGameObject("Awake");
    awake->AddComponent<Probe>(journal, "on");
    auto* asleep = engine_->CreateGameObject("Asleep");
    asleep->AddComponent<Probe>(journal, "off");
    asleep->SetActive(false);
    // Setting up the two probes has already written entries, among them the OnDisable of the
    // inactive one.
    journal.clear();
    engine_->NotifyFocus(false);
    EXPECT_EQ(journal, (Journal{"on:FocusLost"}));
}

TEST_F(LifecycleTest, FindIncludesInactiveOnlyWhenAsked) {
    auto* object = engine_->CreateGameObject("Hidden");
    object->AddComponent<Probe>();
    object->SetActive(false);
    EXPECT_TRUE(engine_->FindObjectsOfType<Probe>().empty());
    EXPECT_EQ(engine_->FindObjectsOfType<Probe>(true).size(), 1u);
}

// Adds nothing to the base fixture; it gives the scene loading tests a suite name of their own.
class SceneLoadTest : public LifecycleTest {};

TEST_F(SceneLoadTest, LoadRequestedMidFrameTakesEffectAtTheEndAndKeptObjectsSurvive) {
    int builds = 0;
    engine_->SetSceneLoader([&](const std::string& name) {
        // Loading has two stages: the loader turns a name into a build function, and the engine
        // runs that function to fill the scene. The name is captured by value because the loader's
        // parameter may be gone by the time the build runs.
        return [&, name](engine::Engine& e) {
            ++builds;
            e.CreateGameObject(name + "Root")->AddComponent<Probe>(journal, name);
        };
    });
    // Takes effect immediately, so OneRoot can be looked up a few lines later. LoadScene, used
    // below, waits for the end of the frame.
    engine_->LoadSceneNow("One");
    auto* kept = engine_->CreateGameObject("Kept");
    kept->AddComponent<Probe>(journal, "kept");
    engine_->DontDestroyOnLoad(kept);
    engine::Ref<engine::GameObject> oneRoot(engine_->FindGameObject("OneRoot"));
    Tick();

    engine_->FindGameObject("OneRoot")->GetComponent<Probe>()->onUpdate = [&](Probe&) { engine_->LoadScene("Two"); };
    journal.clear();
    Tick();
    // "One" still ran its LateUpdate and GUI pass in the frame that asked for the load.
    Journal one = Of("One");
    EXPECT_EQ(one, (Journal{"Update", "LateUpdate", "OnGUI", "OnDisable", "OnDestroy"}));
    EXPECT_FALSE(oneRoot);
    EXPECT_NE(engine_->FindGameObject("TwoRoot"), nullptr);
    EXPECT_NE(engine_->FindGameObject("Kept"), nullptr);
    EXPECT_EQ(engine_->ActiveSceneName(), "Two");
    // One build for each of the two loads; the request made during Update must not build the scene
    // twice.
    EXPECT_EQ(builds, 2);
}

TEST_F(SceneLoadTest, LoadingBeforeTheFirstFrameDropsComponentsThatNeverStarted) {
    engine_->SetSceneLoader([&](const std::string&) { return [](engine::Engine&) {}; });
    engine_->CreateGameObject("Early")->AddComponent<Probe>(journal, "early");
    engine_->LoadSceneNow("Next");  // unloads "Early" while its Start is still queued
    Tick();
    // No Start or Update appears: the queued Start has to be dropped with its component, or the
    // next frame would call into a destroyed object.
    EXPECT_EQ(Of("early"), (Journal{"Awake", "OnEnable", "OnDisable", "OnDestroy"}));
}

TEST_F(SceneLoadTest, UnreadableSceneKeepsTheCurrentOneAndLogsWhy) {
    engine_->SetSceneLoader([&](const std::string& name) -> engine::Engine::SceneBuild {
        // Thrown in the loader stage, before there is a build function to run. Nothing of the
        // current scene has to be given up, so "Good" stays active with its objects.
        if (name == "Broken") throw engine::FormatException("Assets/Scenes/Broken.json: not valid JSON.");
        return [](engine::Engine& e) { e.CreateGameObject("Fine"); };
    });
    engine_->LoadSceneNow("Good");
    engine_->LoadScene("Broken");
    Tick();
    EXPECT_NE(engine_->FindGameObject("Fine"), nullptr);
    EXPECT_EQ(engine_->ActiveSceneName(), "Good");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Assets/Scenes/Broken.json: not valid JSON."));
}

TEST_F(SceneLoadTest, ASceneThatFailsWhileBuildingWakesNoneOfWhatItBuilt) {
    engine_->SetSceneLoader([&](const std::string& name) -> engine::Engine::SceneBuild {
        return [&, name](engine::Engine& e) {
            e.CreateGameObject(name + "Root")->AddComponent<Probe>(journal, name);
            // Thrown in the build stage, after HalfRoot and its probe already exist. The engine
            // therefore has to clear away what was built, unlike with a scene that cannot be read.
            if (name == "Half") throw engine::FormatException("Assets/Scenes/Half.json: object /Second: bad field.");
        };
    });
    engine_->LoadSceneNow("Good");
    auto* kept = engine_->CreateGameObject("Kept");
    kept->AddComponent<Probe>(journal, "kept");
    engine_->DontDestroyOnLoad(kept);
    Tick();
    engine_->LoadScene("Half");
    Tick();
    // The first frame ends with the failing load. The second would give a surviving component of
    // the half-built scene its chance to run.
    Tick();
    // The half-read scene's components never run; objects kept across loads go on.
    EXPECT_TRUE(Of("Half").empty());
    EXPECT_EQ(engine_->FindGameObject("HalfRoot"), nullptr);
    EXPECT_NE(engine_->FindGameObject("Kept"), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Assets/Scenes/Half.json: object /Second: bad field."));
}

// A script that uses its reference every frame without looking, as the game's scripts do.
class FollowsTarget : public engine::Component {
public:
    // The test leaves target unset, fills spare, and gives waypoints one set and one empty entry,
    // so the error has to tell set references from missing ones.
    engine::Ref<engine::GameObject> target, spare;
    std::vector<engine::Ref<engine::GameObject>> waypoints;
    // The names passed here are the ones the error message quotes, with an index added for list
    // entries.
    void VisitFields(engine::FieldVisitor& v) override {
        v.Field("target", target);
        v.Field("spare", spare);
        v.Field("waypoints", waypoints);
    }
    // Chooses which callback meets the missing target first. When false, Start passes quietly and
    // Update is the one to throw.
    bool inStart = false;

protected:
    void Start() override {
        if (inStart) static_cast<void>(target->Name());
    }
    void Update() override { static_cast<void>(target->Name()); }
};

// The bare "referenced object is missing" says neither where nor which: the error names the
// scene, the object's path, the component and its reference fields that are not set.
TEST_F(LifecycleTest, AMissingReferenceIsNamedWithItsSceneObjectAndFields) {
    engine::TypeRegistry::Instance().AddComponent<FollowsTarget>("FollowsTarget");
    for (const bool inStart : {false, true}) {
        // The flag is captured by value in both lambdas, because the engine keeps the loader after
        // this pass of the loop has ended.
        engine_->SetSceneLoader([inStart](const std::string&) {
            return [inStart](engine::Engine& e) {
                auto* player = e.CreateGameObject("Player");
                auto* eye = e.CreateGameObject("Eye");
                eye->transform().SetParent(&player->transform());
                auto* follows = eye->AddComponent<FollowsTarget>();
                follows->inStart = inStart;
                follows->spare = player;
                // The first entry is valid and the second empty, hence "waypoints[1]" in the
                // expected text.
                follows->waypoints = {player, nullptr};
            };
        });
        engine_->LoadSceneNow("Yard");
        try {
            // The exception is expected to leave Tick and reach the caller, carrying the added
            // details in its message.
            Tick();
            ADD_FAILURE() << "the missing reference went unnoticed";
        } catch (const engine::NullReferenceException& error) {
            const std::string what = error.what();
            // Checks the parts separately, so the wording between them may change without breaking
            // the test.
            for (const char* part : {"scene \"Yard\"", "object \"/Player/Eye\"",
                                     inStart ? "FollowsTarget.Start: " : "FollowsTarget.Update: ",
                                     "The referenced object is missing", "\"target\"", "\"waypoints[1]\""})
                EXPECT_NE(what.find(part), std::string::npos) << part << " in " << what;
            // spare points at the player, so naming it would send the reader to a field that is in
            // order.
            EXPECT_EQ(what.find("\"spare\""), std::string::npos) << what;
        }
    }
}

}  // namespace
}  // namespace grell::testing
