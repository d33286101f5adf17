#include "Engine/Core/Engine.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Exceptions.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/TypeRegistry.h"

namespace engine {
namespace {
Engine* currentEngine = nullptr;

template <class T>
void RemoveNulls(std::vector<T*>& list) {
    list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
}

// Collects the names of a component's reference fields that refer to nothing ("list[2]",
// "record.field" for nested ones); every other kind of field is passed over.
class EmptyReferenceFinder final : public FieldVisitor {
public:
    std::vector<std::string> empty;

    void Field(std::string_view, bool&) override {}
    void Field(std::string_view, int&) override {}
    void Field(std::string_view, float&) override {}
    void Field(std::string_view, std::string&) override {}
    void Field(std::string_view, glm::vec2&) override {}
    void Field(std::string_view, glm::vec3&) override {}
    void Field(std::string_view, glm::vec4&) override {}
    void Field(std::string_view, LayerMask&) override {}
    void Field(std::string_view, EventList&) override {}
    using FieldVisitor::Field;

protected:
    void EnumField(std::string_view, long long&, std::span<const EnumValueName>) override {}
    void AssetField(std::string_view, const AssetSlot&) override {}
    void ReferenceField(std::string_view name, const ReferenceSlot& slot) override {
        if (slot.isSet && !slot.isSet() && empty.size() < 8) empty.push_back(prefix_ + std::string(name));
    }
    void ListField(std::string_view name, const ListSlot& slot) override {
        const std::string outer = prefix_;
        const std::size_t n = std::min<std::size_t>(slot.size(), 1000);  // a message, not an audit
        for (std::size_t i = 0; i < n; ++i) {
            prefix_ = outer + std::string(name) + "[" + std::to_string(i) + "]";
            slot.visitElement(*this, i);
        }
        prefix_ = outer;
    }
    void RecordField(std::string_view name, const std::function<void(FieldVisitor&)>& visitFields) override {
        const std::string outer = prefix_;
        prefix_ = outer + std::string(name) + ".";
        visitFields(*this);
        prefix_ = outer;
    }

private:
    std::string prefix_;
};

// The same exception, saying where: the scene, the object's path, the component's type and
// the reference fields it has that refer to nothing (the likely culprit).
[[noreturn]] void RethrowWithPlace(const Component& component, const std::string& scene, const char* callback,
                                   const NullReferenceException& error) {
    const ComponentType* type = TypeRegistry::Instance().TypeOf(component);
    std::string where = "scene \"" + scene + "\", object \"" + component.gameObject().Path() + "\", " +
                        (type ? type->name : std::string("a component")) + "." + callback + ": " + error.what();
    EmptyReferenceFinder finder;
    const_cast<Component&>(component).VisitFields(finder);
    if (!finder.empty.empty()) {
        where += " Reference fields that are not set:";
        for (std::size_t i = 0; i < finder.empty.size(); ++i) where += (i ? ", \"" : " \"") + finder.empty[i] + "\"";
        where += ".";
    }
    throw NullReferenceException(where);
}
}  // namespace

struct Engine::RoutineRecord {
    std::uint64_t id = 0;
    Component* owner = nullptr;
    Routine routine;
    bool alive = true;
    bool running = false;
    bool stopRequested = false;
};

Engine::Engine(EngineOptions options) : clock_(std::move(options.clock)) {
    if (!clock_) clock_ = std::make_unique<SimulatedClock>();
    previous_ = currentEngine;
    currentEngine = this;
    Time::Bind(&time_);
    // Room for the routines a scene runs at once, and records for them: starting one while a
    // game plays then allocates nothing here.
    routines_.reserve(kRoutineRoom);
    spareRoutines_.reserve(kRoutineRoom);
    // RunStarts swaps these two every time: both keep room for what a frame starts.
    pendingStart_.reserve(kStartRoom);
    startingSpare_.reserve(kStartRoom);
    for (int i = 0; i < kSpareRoutineRecords; ++i) spareRoutines_.push_back(std::make_unique<RoutineRecord>());
}

Engine::~Engine() {
    // Quitting destroys everything, kept objects included, so OnDestroy runs for all of them.
    for (auto& object : objects_)
        if (!object->transform().Parent()) Destroy(object.get());
    FlushDestroys();
    currentEngine = previous_;
    Time::Bind(previous_ ? &previous_->time_ : nullptr);
}

Engine& Engine::Current() {
    if (!currentEngine) throw InvalidOperationException("No engine is running.");
    return *currentEngine;
}

Engine* Engine::CurrentOrNull() { return currentEngine; }

// ---------------------------------------------------------------------------------------------
// Objects and components

GameObject* Engine::CreateGameObject(std::string name) {
    objects_.push_back(std::unique_ptr<GameObject>(new GameObject(*this, std::move(name))));
    GameObject* object = objects_.back().get();
    object->activeInHierarchy_ = true;
    return object;
}

void Engine::Destroy(GameObject* object) {
    if (!object || object->destroying_) return;
    object->destroying_ = true;
    destroyQueue_.push_back(object);
}

void Engine::Destroy(Component* component) {
    if (!component || component->destroyed_) return;
    // Queued once: the flush frees it, so a second entry would be read after that.
    if (std::find(componentDestroyQueue_.begin(), componentDestroyQueue_.end(), component) !=
        componentDestroyQueue_.end())
        return;
    componentDestroyQueue_.push_back(component);
}

void Engine::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    // Only a root can be kept; keeping a child keeps its whole hierarchy, as users expect.
    object->transform().Root()->gameObject().keptAcrossLoads_ = true;
}

GameObject* Engine::FindGameObject(std::string_view name) const {
    for (const auto& object : objects_)
        if (!object->destroying_ && object->activeInHierarchy_ && object->Name() == name) return object.get();
    return nullptr;
}

GameObject* Engine::FindGameObjectWithTag(std::string_view tag) const {
    for (const auto& object : objects_)
        if (!object->destroying_ && object->activeInHierarchy_ && object->Tag() == tag) return object.get();
    return nullptr;
}

std::size_t Engine::LiveObjectCount() const { return objects_.size(); }

std::size_t Engine::LiveRoutineCount() const {
    return static_cast<std::size_t>(
        std::count_if(routines_.begin(), routines_.end(), [](const auto& r) { return r->alive; }));
}

const std::array<Engine::PhaseCallback, Engine::kPhaseCount> Engine::kPhaseCallbacks{{
    {Component::kFixedUpdate, &Component::FixedUpdate},
    {Component::kUpdate, &Component::Update},
    {Component::kLateUpdate, &Component::LateUpdate},
    {Component::kOnGui, &Component::OnGUI},
}};

template <class Visit>
void Engine::ForEachComponentList(Visit&& visit) {
    visit(components_);
    visit(pendingStart_);
    for (auto& list : phaseLists_) visit(list);
    visit(awaitingBuild_);
}

void Engine::RegisterComponent(Component& component) {
    components_.push_back(&component);
    for (std::size_t phase = 0; phase < kPhaseCount; ++phase)
        if (component.callbacks_ & kPhaseCallbacks[phase].overrideBit) phaseLists_[phase].push_back(&component);
}

void Engine::ActivateComponent(Component& c) {
    if (sceneBuildDepth_ > 0) {
        awaitingBuild_.push_back(&c);
        return;
    }
    if (!c.awoken_) {
        c.awoken_ = true;
        c.Awake();
    }
    if (c.enabled_ && !c.destroyed_ && c.gameObject_->activeInHierarchy_ && !c.enabledNotified_) {
        c.enabledNotified_ = true;
        c.OnEnable();
        if (!c.started_) pendingStart_.push_back(&c);
    }
}

void Engine::DeactivateComponent(Component& c) {
    if (c.enabledNotified_) {
        c.enabledNotified_ = false;
        c.OnDisable();
    }
    StopRoutinesOf(c);
}

void Engine::EnableChanged(Component& c) {
    if (!c.awoken_ || !c.gameObject_->activeInHierarchy_ || c.destroyed_) return;
    if (c.enabled_ && !c.enabledNotified_) {
        c.enabledNotified_ = true;
        c.OnEnable();
        if (!c.started_) pendingStart_.push_back(&c);
    } else if (!c.enabled_ && c.enabledNotified_) {
        c.enabledNotified_ = false;
        c.OnDisable();
    }
}

void Engine::BeginSceneBuild() {
    if (sceneBuildDepth_++ == 0) sceneBuildFirstObject_ = objects_.size();
}

void Engine::EndSceneBuild() {
    if (sceneBuildDepth_ == 0 || --sceneBuildDepth_ > 0) return;
    std::vector<Component*> awaiting;
    awaiting.swap(awaitingBuild_);
    for (Component* c : awaiting)
        if (c && !c->destroyed_ && c->gameObject_->activeInHierarchy_) ActivateComponent(*c);
}

void Engine::AbandonSceneBuild() {
    // What a failed build made was never woken; it goes without any callback, so no
    // half-read component ever runs. Objects leave the list only when destroys are flushed,
    // which no build does, so what it made is the list's tail.
    for (std::size_t i = std::min(sceneBuildFirstObject_, objects_.size()); i < objects_.size(); ++i)
        if (!objects_[i]->transform().Parent()) Destroy(objects_[i].get());
    FlushDestroys();
    EndSceneBuild();
}

// ---------------------------------------------------------------------------------------------
// The frame

void Engine::Tick() {
    clock_->BeginFrame();
    double now = clock_->Now();
    double elapsed = time_.frameCount == 0 ? 0.0 : now - lastClock_;
    lastClock_ = now;
    float dt = static_cast<float>(std::min<double>(std::max(elapsed, 0.0), time_.maximumDeltaTime));
    time_.unscaledDeltaTime = dt;
    time_.deltaTime = dt * time_.timeScale;
    time_.unscaledTime += dt;
    time_.gameTime += time_.deltaTime;
    time_.realtime = now;

    for (std::size_t i = 0; i < subsystems_.size(); ++i) subsystems_[i]->BeginFrame();
    RunStarts();
    RunFixedSteps();
    RunPhase(kUpdatePhase);
    RunRoutines();
    RunDelayedCalls();
    RunPhase(kLatePhase);
    for (std::size_t i = 0; i < subsystems_.size(); ++i) subsystems_[i]->Render();
    for (std::size_t i = 0; i < subsystems_.size(); ++i) subsystems_[i]->GuiBegin();
    RunPhase(kGuiPhase);
    for (std::size_t i = subsystems_.size(); i-- > 0;) subsystems_[i]->GuiEnd();

    FlushDestroys();
    if (pendingScene_) {
        std::string name = std::move(*pendingScene_);
        pendingScene_.reset();
        try {
            LoadSceneNow(name);
        } catch (const std::exception& error) {
            Log::Error(error.what());
        }
    }
    for (std::size_t i = 0; i < subsystems_.size(); ++i) subsystems_[i]->EndFrame();
    CompactLists();
    ++time_.frameCount;
}

void Engine::RunStarts() {
    if (pendingStart_.empty()) return;
    // The list is swapped out (a Start may queue more) and its storage kept for the next time.
    std::vector<Component*> starting = std::move(startingSpare_);
    starting.clear();
    starting.swap(pendingStart_);
    for (Component* c : starting) {
        // Entries of components destroyed since they were queued are null.
        if (!c || c->destroyed_ || c->started_ || !c->IsActiveAndEnabled()) continue;
        c->started_ = true;
        try {
            c->Start();
        } catch (const NullReferenceException& error) {
            RethrowWithPlace(*c, activeScene_, "Start", error);
        }
    }
    starting.clear();
    startingSpare_ = std::move(starting);
}

void Engine::RunFixedSteps() {
    fixedAccumulator_ += time_.deltaTime;
    int steps = 0;
    while (fixedAccumulator_ >= time_.fixedDeltaTime && steps < time_.maxFixedStepsPerFrame) {
        fixedAccumulator_ -= time_.fixedDeltaTime;
        time_.fixedTime += time_.fixedDeltaTime;
        time_.inFixedStep = true;
        RunPhase(kFixedPhase);
        for (std::size_t i = 0; i < subsystems_.size(); ++i) subsystems_[i]->FixedStep(time_.fixedDeltaTime);
        time_.inFixedStep = false;
        ++steps;
    }
    // After a stall, drop what the cap did not catch up rather than spiralling.
    if (steps == time_.maxFixedStepsPerFrame && fixedAccumulator_ >= time_.fixedDeltaTime)
        fixedAccumulator_ = std::fmod(fixedAccumulator_, static_cast<double>(time_.fixedDeltaTime));
}

void Engine::RunPhase(Phase phase) {
    static constexpr std::array<const char*, kPhaseCount> kPhaseNames{"FixedUpdate", "Update", "LateUpdate", "OnGUI"};
    // By index: a callback may add components (they join at the end) or destroy some (nulled).
    std::vector<Component*>& list = phaseLists_[phase];
    const auto callback = kPhaseCallbacks[phase].callback;
    for (std::size_t i = 0; i < list.size(); ++i) {
        Component* c = list[i];
        if (!c || !c->started_ || !c->IsActiveAndEnabled()) continue;
        try {
            (c->*callback)();
        } catch (const NullReferenceException& error) {
            RethrowWithPlace(*c, activeScene_, kPhaseNames[phase], error);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Routines and delayed calls

RoutineHandle Engine::StartRoutine(Component& owner, Routine routine) {
    if (!routine.Valid()) return {};
    if (owner.destroyed_ || !owner.gameObject_->activeInHierarchy_) {
        Log::Warning("Routine couldn't be started because the game object '" + owner.gameObject_->Name() +
                     "' is inactive.");
        return {};
    }
    std::unique_ptr<RoutineRecord> record;
    if (spareRoutines_.empty()) {
        record = std::make_unique<RoutineRecord>();
    } else {
        record = std::move(spareRoutines_.back());
        spareRoutines_.pop_back();
        *record = RoutineRecord{};
    }
    record->id = nextRoutineId_++;
    record->owner = &owner;
    record->routine = std::move(routine);
    RoutineRecord* raw = record.get();
    routines_.push_back(std::move(record));
    raw->running = true;
    bool finished = raw->routine.Begin();
    raw->running = false;
    if (finished || raw->stopRequested) {
        raw->alive = false;
        raw->routine = Routine();
    }
    return RoutineHandle{raw->id};
}

void Engine::StopRoutine(RoutineHandle handle) {
    if (!handle) return;
    for (auto& record : routines_) {
        if (record->id != handle.id || !record->alive) continue;
        if (record->running) {
            record->stopRequested = true;  // it is on the stack: destroy it once it suspends
        } else {
            record->alive = false;
            record->routine = Routine();
        }
        return;
    }
}

void Engine::StopRoutinesOf(const Component& owner) {
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        RoutineRecord& record = *routines_[i];
        if (record.owner != &owner || !record.alive) continue;
        if (record.running) {
            record.stopRequested = true;
        } else {
            record.alive = false;
            record.routine = Routine();
        }
    }
}

void Engine::RunRoutines() {
    std::size_t count = routines_.size();
    for (std::size_t i = 0; i < count; ++i) {
        RoutineRecord* record = routines_[i].get();
        if (!record->alive) continue;
        record->running = true;
        bool finished = record->routine.Advance();
        record->running = false;
        if (finished || record->stopRequested) {
            record->alive = false;
            record->routine = Routine();
        }
    }
    // Ended records are kept for the next routines to start (records stay where they are
    // while alive: a running routine's record must not move).
    std::size_t kept = 0;
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        if (routines_[i]->alive) {
            if (kept != i) routines_[kept] = std::move(routines_[i]);
            ++kept;
        } else {
            spareRoutines_.push_back(std::move(routines_[i]));
        }
    }
    routines_.resize(kept);
}

void Engine::InvokeLater(Component& owner, std::string operation, float delaySeconds) {
    delayedCalls_.push_back(
        DelayedCall{&owner, std::move(operation), time_.gameTime + std::max(0.0f, delaySeconds), nextDelayedOrder_++});
}

void Engine::CancelInvokes(const Component& owner, std::string_view operation) {
    std::erase_if(delayedCalls_, [&](const DelayedCall& call) {
        return call.owner == &owner && (operation.empty() || call.operation == operation);
    });
}

bool Engine::IsInvoking(const Component& owner, std::string_view operation) const {
    return std::any_of(delayedCalls_.begin(), delayedCalls_.end(), [&](const DelayedCall& call) {
        return call.owner == &owner && (operation.empty() || call.operation == operation);
    });
}

void Engine::RunDelayedCalls() {
    // One due call at a time, taken from the pending list itself: a call may cancel others that
    // fall due in this frame. Calls added while running wait for the next frame.
    const std::uint64_t addedBefore = nextDelayedOrder_;
    for (;;) {
        auto next = delayedCalls_.end();
        for (auto it = delayedCalls_.begin(); it != delayedCalls_.end(); ++it) {
            if (it->due > time_.gameTime || it->order >= addedBefore) continue;
            if (next == delayedCalls_.end() || it->due < next->due || (it->due == next->due && it->order < next->order))
                next = it;
        }
        if (next == delayedCalls_.end()) return;
        DelayedCall call = std::move(*next);
        delayedCalls_.erase(next);
        if (call.owner->destroyed_) continue;
        const Operation* operation = TypeRegistry::Instance().FindOperation(*call.owner, call.operation);
        if (!operation) {
            Log::Error("Trying to invoke method " + call.owner->gameObject().Name() + "." + call.operation +
                       " couldn't be called.");
            continue;
        }
        (*operation)(*call.owner, {});
    }
}

// ---------------------------------------------------------------------------------------------
// Destroying and scene loads

void Engine::DestroyNow(GameObject* object) {
    // Children go last first, each detaching from the back of this object's list; one that a
    // callback adds meanwhile goes too.
    for (auto& children = object->transform().children_; !children.empty();) DestroyNow(&children.back()->gameObject());
    object->destroying_ = true;
    // By index: a callback may add a component to this very object (it goes with it).
    for (std::size_t i = 0; i < object->components_.size(); ++i) {
        Component& c = *object->components_[i];
        if (!c.destroyed_) TearDown(c);
    }
    // An OnDestroy may have queued a component of this object; it goes with the object.
    if (!componentDestroyQueue_.empty())
        for (auto& component : object->components_) std::erase(componentDestroyQueue_, component.get());
    object->transform().DetachFromParent();
    object->activeInHierarchy_ = false;
    object->gone_ = true;
    object->MarkDestroyed();
    destroyedSinceSweep_ = true;
}

void Engine::SweepDestroyed() {
    if (!destroyedSinceSweep_) return;
    destroyedSinceSweep_ = false;
    // One pass over each list for the whole batch; entries become null (indices stay, a phase
    // may be iterating) and CompactLists drops them at the end of the frame.
    auto clear = [](std::vector<Component*>& list) {
        for (Component*& c : list)
            if (c && c->destroyed_) c = nullptr;
    };
    ForEachComponentList(clear);
    listsDirty_ = true;
    // The lists no longer point at them: now they can be freed.
    for (auto& object : objects_)
        if (object->gone_) deadObjects_.push_back(std::move(object));
    std::erase(objects_, nullptr);
    deadObjects_.clear();
    deadComponents_.clear();
}

void Engine::FlushDestroys() {
    // Callbacks during destruction may destroy more; loop until both queues are empty. What
    // goes is freed only once all of it has gone (SweepDestroyed), so pointers held by the
    // queues and lists stay readable until then.
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        std::vector<Component*> components;
        components.swap(componentDestroyQueue_);
        for (Component* c : components) {
            if (c->destroyed_ || c->gameObject_->destroying_) continue;
            TearDown(*c);
            std::erase(componentDestroyQueue_, c);  // queued again by a peer's OnDestroy in this batch
            auto& owned = c->gameObject_->components_;
            auto it = std::find_if(owned.begin(), owned.end(), [&](const auto& p) { return p.get() == c; });
            if (it != owned.end()) {
                deadComponents_.push_back(std::move(*it));
                owned.erase(it);
            }
            destroyedSinceSweep_ = true;
        }
        std::vector<GameObject*> objects;
        objects.swap(destroyQueue_);
        // A parent destroyed earlier in this batch has already taken the child with it.
        for (GameObject* object : objects)
            if (!object->gone_) DestroyNow(object);
    }
    SweepDestroyed();
}

// OnDisable when it was enabled, OnDestroy when it was woken; its routines and delayed calls end.
void Engine::TearDown(Component& c) {
    if (c.enabledNotified_) {
        c.enabledNotified_ = false;
        c.OnDisable();
    }
    if (c.awoken_) c.OnDestroy();
    StopRoutinesOf(c);
    CancelInvokes(c, {});
    c.destroyed_ = true;
    c.MarkDestroyed();
}

void Engine::CompactLists() {
    if (!listsDirty_) return;
    listsDirty_ = false;
    ForEachComponentList([](std::vector<Component*>& list) { RemoveNulls(list); });
}

void Engine::LoadScene(std::string name) { pendingScene_ = std::move(name); }

void Engine::UnloadScene() {
    for (auto& object : objects_)
        if (!object->transform().Parent() && !object->keptAcrossLoads_) Destroy(object.get());
    FlushDestroys();
    for (std::size_t i = 0; i < subsystems_.size(); ++i) subsystems_[i]->SceneUnloaded();
}

void Engine::LoadSceneNow(const std::string& name) {
    if (!sceneLoader_) throw InvalidOperationException("No scene loader is set; cannot load scene '" + name + "'.");
    SceneBuild build = sceneLoader_(name);  // throws before anything is unloaded
    UnloadScene();
    activeScene_ = name;
    BeginSceneBuild();
    try {
        build(*this);
    } catch (...) {
        AbandonSceneBuild();
        throw;
    }
    EndSceneBuild();
}

// ---------------------------------------------------------------------------------------------
// Application events and subsystems

void Engine::NotifyFocus(bool hasFocus) {
    windowFocus_ = hasFocus;
    RaiseFocus();
}

void Engine::NotifyOverlayFocus(bool hasFocus) {
    overlayFocus_ = hasFocus;
    RaiseFocus();
}

void Engine::RaiseFocus() {
    const bool focus = windowFocus_ && overlayFocus_;
    if (focus == hasFocus_) return;
    hasFocus_ = focus;
    for (std::size_t i = 0; i < components_.size(); ++i)
        if (Component* c = components_[i]; c && c->IsActiveAndEnabled()) c->OnApplicationFocus(focus);
}

void Engine::NotifyPause(bool paused) {
    for (std::size_t i = 0; i < components_.size(); ++i)
        if (Component* c = components_[i]; c && c->IsActiveAndEnabled()) c->OnApplicationPause(paused);
}

void Engine::AddSubsystem(EngineSubsystem* subsystem) {
    if (subsystem && std::find(subsystems_.begin(), subsystems_.end(), subsystem) == subsystems_.end())
        subsystems_.push_back(subsystem);
}

void Engine::RemoveSubsystem(EngineSubsystem* subsystem) {
    subsystems_.erase(std::remove(subsystems_.begin(), subsystems_.end(), subsystem), subsystems_.end());
}

}  // namespace engine
