#pragma once
// The 32 object layers and masks over them. Layers 0-7 are the engine's own; the game names
// the rest (SetLayerName) before its scenes load.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

struct LayerMask {
    std::uint32_t value = 0;

    static constexpr int kDefault = 0;
    static constexpr int kTransparentFX = 1;
    static constexpr int kIgnoreRaycast = 2;
    static constexpr int kWater = 4;
    static constexpr int kUI = 5;
    // Every layer but "Ignore Raycast": what a ray hits when no mask is given.
    static constexpr std::uint32_t kDefaultRaycastLayers = ~(1u << kIgnoreRaycast);
    static constexpr std::uint32_t kAllLayers = ~0u;

    constexpr bool Contains(int layer) const { return layer >= 0 && layer < 32 && (value >> layer) & 1u; }
    friend constexpr bool operator==(LayerMask, LayerMask) = default;

    // -1 when no layer has this name.
    static int NameToLayer(std::string_view name);
    static std::string LayerToName(int layer);
    static void SetLayerName(int layer, std::string name);
    static LayerMask GetMask(std::initializer_list<std::string_view> names);
};

}  // namespace engine
