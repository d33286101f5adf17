#pragma once
// The engine instance: it owns the scene objects, the clock, the routines and delayed calls,
// and runs frames in this order:
//   input (subsystems' BeginFrame) -> pending Starts -> fixed steps (FixedUpdate, then the
//   subsystems' FixedStep, e.g. physics; capped per frame) -> Update -> due routines and
//   delayed calls -> LateUpdate -> render and image pass (subsystems) -> GUI pass (OnGUI between
//   the subsystems' GuiBegin/GuiEnd) -> end of frame (deferred destroys, then a requested scene
//   load, then the subsystems' EndFrame, e.g. the key-value store's commit).
// One engine is current at a time (the last one constructed); the static facades (Time,
// Input, SceneManager, ...) act on it. Main thread only.

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Clock.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/Time.h"

namespace engine {

// A backend or service that takes part in the frame (physics, audio, rendering, GUI, prefs).
class EngineSubsystem {
public:
    virtual ~EngineSubsystem() = default;
    virtual void BeginFrame() {}
    virtual void FixedStep(float /*fixedDeltaTime*/) {}
    virtual void Render() {}
    virtual void GuiBegin() {}
    virtual void GuiEnd() {}
    virtual void EndFrame() {}
    // Called when a scene has been unloaded (before the next one is built).
    virtual void SceneUnloaded() {}
};

struct EngineOptions {
    std::unique_ptr<Clock> clock;  // null: a simulated clock of 1/60 s per frame
};

class Engine {
public:
    explicit Engine(EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The current engine; throws InvalidOperationException when none exists.
    static Engine& Current();
    static Engine* CurrentOrNull();

    // Runs one frame.
    void Tick();

    GameObject* CreateGameObject(std::string name = "GameObject");
    void Destroy(GameObject* object);
    void Destroy(Component* component);
    void DontDestroyOnLoad(GameObject* object);

    // Scene loading by name goes through a loader (the JSON scene reader installs one): it reads
    // and checks the scene and returns the step that builds it, or throws when the scene is
    // missing or malformed. LoadScene takes effect at the end of the frame; a scene that cannot
    // be read is reported in the log and the current scene stays. A build that fails later (a
    // wrong field value) has already unloaded the current scene: what it built is discarded
    // unwoken, leaving the objects kept across loads. LoadSceneNow (before the first frame)
    // lets the error through to the caller.
    using SceneBuild = std::function<void(Engine&)>;
    using SceneLoader = std::function<SceneBuild(const std::string& sceneName)>;
    void SetSceneLoader(SceneLoader loader) { sceneLoader_ = std::move(loader); }
    void LoadScene(std::string name);
    void LoadSceneNow(const std::string& name);
    const std::string& ActiveSceneName() const { return activeScene_; }
    bool SceneLoadPending() const { return pendingScene_.has_value(); }

    // While building a scene, components get no Awake/OnEnable until EndSceneBuild, which then
    // runs them object by object in creation order (so all of them run before any Start).
    // A build that fails ends with AbandonSceneBuild instead: the objects created since the
    // outermost BeginSceneBuild are destroyed unwoken.
    void BeginSceneBuild();
    void EndSceneBuild();
    void AbandonSceneBuild();

    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> found;
        FindObjectsOfType(found, includeInactive);
        return found;
    }
    // The same into `found` (emptied first): a caller that keeps the list allocates only when
    // it must grow.
    template <class T>
    void FindObjectsOfType(std::vector<T*>& found, bool includeInactive = false) const {
        found.clear();
        for (Component* c : components_)
            if (c && !c->destroyed_)
                if (auto* typed = dynamic_cast<T*>(c); typed && (includeInactive || c->IsActiveAndEnabled()))
                    found.push_back(typed);
    }
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (Component* c : components_)
            if (c && !c->destroyed_)
                if (auto* typed = dynamic_cast<T*>(c); typed && (includeInactive || c->IsActiveAndEnabled()))
                    return typed;
        return nullptr;
    }
    GameObject* FindGameObject(std::string_view name) const;
    GameObject* FindGameObjectWithTag(std::string_view tag) const;
    const std::vector<std::unique_ptr<GameObject>>& Objects() const { return objects_; }
    std::size_t LiveObjectCount() const;
    std::size_t LiveRoutineCount() const;

    // Window focus and minimise, forwarded to every active component.
    // The window gained or lost the focus. Components hear OnApplicationFocus when the focus
    // they see changes: it is lost while the window or an overlay of our own holds it away.
    void NotifyFocus(bool hasFocus);
    // A full-screen overlay of our own (an ad) takes the focus (false) or gives it back (true).
    // The window coming back while the overlay is up does not give the game its focus back.
    void NotifyOverlayFocus(bool hasFocus);
    void NotifyPause(bool paused);
    bool HasFocus() const { return hasFocus_; }

    // Subsystems are not owned; they must outlive the engine or be removed first.
    void AddSubsystem(EngineSubsystem* subsystem);
    void RemoveSubsystem(EngineSubsystem* subsystem);

    TimeState& time() { return time_; }
    Clock& clock() { return *clock_; }

    // Routines and delayed calls (Component forwards here).
    RoutineHandle StartRoutine(Component& owner, Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopRoutinesOf(const Component& owner);
    void InvokeLater(Component& owner, std::string operation, float delaySeconds);
    void CancelInvokes(const Component& owner, std::string_view operation);
    bool IsInvoking(const Component& owner, std::string_view operation) const;

private:
    friend class Component;
    friend class GameObject;

    struct RoutineRecord;
    struct DelayedCall {
        Component* owner;
        std::string operation;
        double due;
        std::uint64_t order;
    };

    void RegisterComponent(Component& component);
    void ActivateComponent(Component& component);    // object became active in hierarchy
    void DeactivateComponent(Component& component);  // object became inactive
    void EnableChanged(Component& component);
    void RunStarts();
    void RunFixedSteps();
    // The per-frame phases; each has the list of the components whose type overrides its callback.
    enum Phase : std::size_t { kFixedPhase, kUpdatePhase, kLatePhase, kGuiPhase, kPhaseCount };
    struct PhaseCallback {
        std::uint8_t overrideBit;  // Component::kUpdate, ...
        void (Component::*callback)();
    };
    static const std::array<PhaseCallback, kPhaseCount> kPhaseCallbacks;
    void RunPhase(Phase phase);
    void RunRoutines();
    void RunDelayedCalls();
    void FlushDestroys();
    void DestroyNow(GameObject* object);
    void SweepDestroyed();
    void TearDown(Component& component);
    // Visits every list that holds components by pointer (a destroyed one is nulled in each,
    // and CompactLists drops the nulls).
    template <class Visit>
    void ForEachComponentList(Visit&& visit);
    void CompactLists();
    void UnloadScene();

    std::unique_ptr<Clock> clock_;
    TimeState time_;
    double lastClock_ = 0.0;
    double fixedAccumulator_ = 0.0;

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> components_;  // every live component, creation order
    std::vector<Component*> pendingStart_;
    std::vector<Component*> startingSpare_;  // RunStarts' list between calls, kept for its storage
    std::array<std::vector<Component*>, kPhaseCount> phaseLists_;
    bool listsDirty_ = false;
    std::vector<GameObject*> destroyQueue_;
    std::vector<Component*> componentDestroyQueue_;
    // Destroyed this flush, freed by SweepDestroyed once no list points at them.
    std::vector<std::unique_ptr<GameObject>> deadObjects_;
    std::vector<std::unique_ptr<Component>> deadComponents_;
    bool destroyedSinceSweep_ = false;

    std::vector<std::unique_ptr<RoutineRecord>> routines_;
    std::vector<std::unique_ptr<RoutineRecord>> spareRoutines_;  // ended, reused by the next start
    static constexpr std::size_t kRoutineRoom = 64;
    static constexpr std::size_t kStartRoom = 256;
    static constexpr int kSpareRoutineRecords = 16;
    std::uint64_t nextRoutineId_ = 1;
    std::vector<DelayedCall> delayedCalls_;
    std::uint64_t nextDelayedOrder_ = 0;

    std::vector<EngineSubsystem*> subsystems_;
    SceneLoader sceneLoader_;
    std::string activeScene_;
    std::optional<std::string> pendingScene_;
    int sceneBuildDepth_ = 0;
    std::size_t sceneBuildFirstObject_ = 0;  // objects_ index of the outermost build's first object
    std::vector<Component*> awaitingBuild_;
    bool hasFocus_ = true;
    bool windowFocus_ = true;
    bool overlayFocus_ = true;
    void RaiseFocus();
    Engine* previous_ = nullptr;
};

}  // namespace engine
