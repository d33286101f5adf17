#pragma once
// A small state machine asset for Animator, a JSON data asset under Assets/Resources:
//
//   {"$type": "AnimatorController",
//    "parameters": [{"name": "Open", "type": "Bool"}, {"name": "Shake", "type": "Trigger"}],
//    "defaultState": "Closed",
//    "states": [{"name": "Open", "duration": 0.5,
//                "curves": [{"path": "Door", "property": "LocalRotation", "value": [0, 90, 0]},
//                           {"path": "Light", "property": "Active", "active": true}]}],
//    "transitions": [{"from": "Closed", "to": "Open", "conditions": [{"parameter": "Open", "mode": "If"}]}]}
//
// A state moves each curve's target (the animated object itself for an empty path, else the
// descendant at that "/"-separated path) from where it was when the state was entered to the
// value, linearly over `duration` seconds of game time; rotations are Euler degrees; an
// "Active" curve sets the target active or inactive on entry. A transition from "Any" leaves
// any other state. Conditions: "If" (bool true or trigger set), "IfNot" (bool false).

#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "Engine/Core/DataAsset.h"
#include "Engine/Core/EnumNames.h"
#include "Engine/Core/Fields.h"

namespace engine {

enum class AnimatorParameterType { Bool, Trigger };
enum class AnimatorProperty { LocalPosition, LocalRotation, LocalScale, Active };
enum class AnimatorConditionMode { If, IfNot };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    bool defaultBool = false;
    void VisitFields(FieldVisitor& v);
};

struct AnimatorCurve {
    std::string path;
    AnimatorProperty property = AnimatorProperty::LocalPosition;
    glm::vec3 value{0.0f};
    bool active = true;
    void VisitFields(FieldVisitor& v);
};

struct AnimatorState {
    std::string name;
    float duration = 0.0f;
    std::vector<AnimatorCurve> curves;
    void VisitFields(FieldVisitor& v);
};

struct AnimatorCondition {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    void VisitFields(FieldVisitor& v);
};

struct AnimatorTransition {
    static constexpr std::string_view kAnyState = "Any";
    std::string from;
    std::string to;
    std::vector<AnimatorCondition> conditions;
    void VisitFields(FieldVisitor& v);
};

class AnimatorController final : public DataAsset {
public:
    void VisitFields(FieldVisitor& v) override;

    // -1 when there is no such state.
    int StateIndex(std::string_view name) const;
    // The default state's index, or the first state's when none is named; -1 without states.
    int DefaultStateIndex() const;

    std::vector<AnimatorParameter> parameters;
    std::string defaultState;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
};

}  // namespace engine

template <>
struct engine::EnumTraits<engine::AnimatorParameterType> {
    static constexpr engine::EnumEntry<engine::AnimatorParameterType> entries[] = {
        {engine::AnimatorParameterType::Bool, "Bool"}, {engine::AnimatorParameterType::Trigger, "Trigger"}};
};
template <>
struct engine::EnumTraits<engine::AnimatorProperty> {
    static constexpr engine::EnumEntry<engine::AnimatorProperty> entries[] = {
        {engine::AnimatorProperty::LocalPosition, "LocalPosition"},
        {engine::AnimatorProperty::LocalRotation, "LocalRotation"},
        {engine::AnimatorProperty::LocalScale, "LocalScale"},
        {engine::AnimatorProperty::Active, "Active"}};
};
template <>
struct engine::EnumTraits<engine::AnimatorConditionMode> {
    static constexpr engine::EnumEntry<engine::AnimatorConditionMode> entries[] = {
        {engine::AnimatorConditionMode::If, "If"}, {engine::AnimatorConditionMode::IfNot, "IfNot"}};
};
