#pragma once
// How PhysicsWorld::AddForce reads its vector.

#include "Engine/Core/EnumNames.h"

namespace engine {

enum class ForceMode {
    Force,           // newtons, applied over the next step: dv = F / mass * dt
    Acceleration,    // units/s², applied over the next step, whatever the mass: dv = a * dt
    Impulse,         // newton-seconds, now: dv = J / mass
    VelocityChange,  // units/s, now, whatever the mass: dv = v
};

template <>
struct EnumTraits<ForceMode> {
    static constexpr EnumEntry<ForceMode> entries[] = {
        {ForceMode::Force, "Force"},
        {ForceMode::Acceleration, "Acceleration"},
        {ForceMode::Impulse, "Impulse"},
        {ForceMode::VelocityChange, "VelocityChange"},
    };
};

}  // namespace engine
