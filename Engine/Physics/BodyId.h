#pragma once
// A handle to a body of a PhysicsWorld. It is a plain value: copying it is free and it never
// dangles. Once the body is removed, PhysicsWorld::IsValid says false for every copy, also
// after the slot is reused by a new body (the generation differs).

#include <cstdint>

namespace engine {

struct BodyId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // 0 is never issued, so a default BodyId names nothing

    friend bool operator==(BodyId, BodyId) = default;
};

}  // namespace engine
