#pragma once
// Registers the UI components and the AnimatorController asset with the type registry, and
// the sprite (.png) and font (.ttf, .otf, .ttc) loaders with Resources. Call once at start-up.

namespace engine {

class TypeRegistry;

void RegisterUITypes(TypeRegistry& registry);

}  // namespace engine
