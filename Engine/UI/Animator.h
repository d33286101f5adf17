#pragma once
// Plays an AnimatorController on its object: enters the default state when it starts, then
// each Update takes at most one transition whose conditions hold (consuming the triggers it
// tested) and moves the state's targets on by the frame's game time, so it freezes while the
// time scale is 0. Registered as "Animator"; field controller (asset path).
// Unknown parameter names are reported as warnings; unknown state names in the controller
// as errors when the animator binds it.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/UI/AnimatorController.h"

namespace engine {

class Animator final : public Component {
public:
    void VisitFields(FieldVisitor& v) override;

    const std::shared_ptr<AnimatorController>& Controller() const { return controller_; }
    // Rebinds: parameters back to their defaults, the default state entered anew.
    void SetController(std::shared_ptr<AnimatorController> controller);

    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);

    // The current state's name; empty without a controller.
    std::string_view CurrentStateName() const;
    // 0..1 through the current state's duration.
    float NormalizedTime() const;

protected:
    void Awake() override;
    void Update() override;

private:
    struct Parameter {
        std::string name;
        AnimatorParameterType type;
        bool value;
    };
    struct Track {
        Ref<GameObject> target;  // may be destroyed while the state runs
        const AnimatorCurve* curve = nullptr;
        glm::vec3 startPosition{0.0f}, startScale{1.0f};
        glm::quat startRotation{1.0f, 0.0f, 0.0f, 0.0f};
    };

    void Bind();
    Parameter* Find(std::string_view name, bool warn);
    const Parameter* Find(std::string_view name) const;
    bool Holds(const AnimatorTransition& transition);
    void Enter(int state);
    void Apply(float t);

    std::shared_ptr<AnimatorController> controller_;
    std::vector<Parameter> parameters_;
    std::vector<Track> tracks_;
    int state_ = -1;
    float elapsed_ = 0.0f;
    bool bound_ = false;
};

}  // namespace engine
