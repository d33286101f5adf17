/*
 * Appends an entry to a journal outside the component for each engine callback, so a test can
 * compare the order of callbacks, even across several objects sharing one journal. The callbacks
 * go through Record, which puts the label in front. Awake, Start, Update and OnDestroy then run an
 * optional hook, with which a test acts from inside the callback.
 */
#pragma once
// A component that records the callbacks it receives, in order, as "name:Callback".

#include <functional>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Fields.h"

namespace grell::testing {

class Probe : public engine::Component {
public:
    // Not owned: the journal must outlive the probe, since OnDestroy still writes to it. Null
    // turns recording off, while the hooks still run.
    std::vector<std::string>* journal = nullptr;
    std::string label;
    std::function<void(Probe&)> onUpdate;
    std::function<void(Probe&)> onAwake;
    std::function<void(Probe&)> onStart;
    std::function<void(Probe&)> onDestroy;

    Probe() = default;
    Probe(std::vector<std::string>& j, std::string l) : journal(&j), label(std::move(l)) {}

protected:
    void Record(const char* what) {
        if (journal) journal->push_back(label + ":" + what);
    }
    void Awake() override {
        Record("Awake");
        if (onAwake) onAwake(*this);
    }
    void OnEnable() override { Record("OnEnable"); }
    void Start() override {
        Record("Start");
        if (onStart) onStart(*this);
    }
    void FixedUpdate() override { Record("FixedUpdate"); }
    void Update() override {
        // Recording comes before the hook, so whatever the hook sets off at once appears after
        // this entry.
        Record("Update");
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override { Record("LateUpdate"); }
    void OnGUI() override { Record("OnGUI"); }
    void OnDisable() override { Record("OnDisable"); }
    void OnDestroy() override {
        Record("OnDestroy");
        if (onDestroy) onDestroy(*this);
    }
    void OnApplicationFocus(bool focus) override { Record(focus ? "Focus" : "FocusLost"); }
};

}  // namespace grell::testing
