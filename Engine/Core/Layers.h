#pragma once
// The 32 object layers and masks over them. Layers 0-7 are the engine's own; the game names
// the rest (SetLayerName) before its scenes load. Every body, query and the collision matrix
// selects layers by mask, bit n standing for layer n; the masks below are the only definitions.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

using LayerBits = std::uint32_t;

inline constexpr int LayerCount = 32;

// The layer number (not a mask) that default ray casts leave out.
inline constexpr int IgnoreRaycastLayer = 2;

constexpr LayerBits LayerBit(int layer) { return LayerBits{1} << layer; }

inline constexpr LayerBits AllLayers = 0xFFFFFFFFu;
// Every layer but "Ignore Raycast": what a ray hits when no mask is given.
inline constexpr LayerBits DefaultRaycastLayers = AllLayers & ~LayerBit(IgnoreRaycastLayer);

constexpr bool IsValidLayer(int layer) { return layer >= 0 && layer < LayerCount; }

struct LayerMask {
    std::uint32_t value = 0;

    static constexpr int kDefault = 0;
    static constexpr int kTransparentFX = 1;
    static constexpr int kIgnoreRaycast = IgnoreRaycastLayer;
    static constexpr int kWater = 4;
    static constexpr int kUI = 5;

    constexpr bool Contains(int layer) const { return IsValidLayer(layer) && (value & LayerBit(layer)) != 0; }
    friend constexpr bool operator==(LayerMask, LayerMask) = default;

    // -1 when no layer has this name.
    static int NameToLayer(std::string_view name);
    static std::string LayerToName(int layer);
    static void SetLayerName(int layer, std::string name);
    static LayerMask GetMask(std::initializer_list<std::string_view> names);
};

}  // namespace engine
