#pragma once
// A component that shows the main loop runs: it turns its object and reports, once, that the
// scene started and how long its first second of game time took in frames.

#include "Engine/Core/Component.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"

class LoopProof final : public engine::Component {
public:
    float degreesPerSecond = 90.0f;

    void VisitFields(engine::FieldVisitor& v) override { v.Field("degreesPerSecond", degreesPerSecond); }

protected:
    void Start() override { engine::Log::Info("Loop proof scene started."); }
    void Update() override {
        transform().Rotate(glm::vec3(0, 1, 0), degreesPerSecond * engine::Time::DeltaTime());
        ++frames_;
        if (!reported_ && engine::Time::GameTime() >= 1.0f) {
            reported_ = true;
            engine::Log::Info("Loop proof: one second of game time in " + std::to_string(frames_) + " frames.");
        }
    }

private:
    int frames_ = 0;
    bool reported_ = false;
};
