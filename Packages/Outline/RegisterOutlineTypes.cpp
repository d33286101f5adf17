#include "Engine/Core/TypeRegistry.h"
#include "Packages/Outline/OutlineHighlight.h"

namespace outline {

void RegisterOutlineTypes() {
    engine::TypeRegistry& registry = engine::TypeRegistry::Instance();
    if (registry.FindComponent("OutlineHighlight")) return;
    registry.AddComponent<OutlineHighlight>("OutlineHighlight").Operation("Refresh", &OutlineHighlight::Refresh);
}

}  // namespace outline
