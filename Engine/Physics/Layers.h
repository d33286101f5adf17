#pragma once
// Layers and layer masks. Every body sits on one of 32 layers; queries and the collision
// matrix select layers by mask, bit n standing for layer n.

#include <cstdint>

namespace engine {

using LayerBits = std::uint32_t;

inline constexpr int LayerCount = 32;

// The layer number (not a mask) that default ray casts leave out.
inline constexpr int IgnoreRaycastLayer = 2;

constexpr LayerBits LayerBit(int layer) { return LayerBits{1} << layer; }

inline constexpr LayerBits AllLayers = 0xFFFFFFFFu;
inline constexpr LayerBits DefaultRaycastLayers = AllLayers & ~LayerBit(IgnoreRaycastLayer);

constexpr bool IsValidLayer(int layer) { return layer >= 0 && layer < LayerCount; }

}  // namespace engine
