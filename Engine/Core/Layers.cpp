/*
 * Holds one process-wide table of layer names and translates between names, numbers and masks.
 */
#include "Engine/Core/Layers.h"

#include <array>

namespace engine {
namespace {
// Built on the first call, so it is ready whenever a caller needs it.
std::array<std::string, LayerCount>& Names() {
    static std::array<std::string, LayerCount> names = [] {
        std::array<std::string, LayerCount> n{};
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        return n;
    }();
    return names;
}
}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed slots never match; of two layers sharing a name the lower wins.
    for (int i = 0; i < LayerCount; ++i)
        if (!Names()[i].empty() && Names()[i] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) { return IsValidLayer(layer) ? Names()[layer] : std::string(); }

void LayerMask::SetLayerName(int layer, std::string name) {
    if (IsValidLayer(layer)) Names()[layer] = std::move(name);
}

LayerMask LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    // Unknown names are skipped. "Water" and "UI" give 16 | 32 = 48.
    for (std::string_view name : names)
        if (int layer = NameToLayer(name); layer >= 0) mask.value |= 1u << layer;
    return mask;
}

}  // namespace engine
