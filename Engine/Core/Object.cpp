/*
 * Numbers objects from 1 and marks their shared life record dead on destruction.
 */
#include "Engine/Core/Object.h"

namespace engine {
namespace {
std::uint64_t nextInstanceId = 1;
}

Object::Object() : instanceId_(nextInstanceId++), life_(std::make_shared<ObjectLife>()) {}

Object::~Object() { life_->alive = false; }

}  // namespace engine
