/*
 * Defines nine text positions, turns them into fractions of the rectangle and gives them names.
 * The fractions are computed from the enumerators' numeric values, so the declaration order is
 * part of the logic.
 */
#pragma once
// Where text sits inside its rectangle.

#include "Engine/Core/EnumNames.h"

namespace engine {

// Keep rows of three, upper to lower, each left to right; another order would silently change both
// fractions.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// 0 = left/upper, 0.5 = centre, 1 = right/lower.
// The anchors run in rows of three: column = value % 3, row = value / 3.
inline float HorizontalFraction(TextAnchor a) { return static_cast<float>(static_cast<int>(a) % 3) * 0.5f; }
// LowerCenter is 7: 7 / 3 = 2 gives 1.0 here, and 7 % 3 = 1 gives 0.5 horizontally.
inline float VerticalFraction(TextAnchor a) {
    const int row = static_cast<int>(a) / 3;
    return static_cast<float>(row) * 0.5f;
}

}  // namespace engine

// A new enumerator needs its own entry here to have a name.
template <>
struct engine::EnumTraits<engine::TextAnchor> {
    static constexpr engine::EnumEntry<engine::TextAnchor> entries[] = {
        {engine::TextAnchor::UpperLeft, "UpperLeft"},       {engine::TextAnchor::UpperCenter, "UpperCenter"},
        {engine::TextAnchor::UpperRight, "UpperRight"},     {engine::TextAnchor::MiddleLeft, "MiddleLeft"},
        {engine::TextAnchor::MiddleCenter, "MiddleCenter"}, {engine::TextAnchor::MiddleRight, "MiddleRight"},
        {engine::TextAnchor::LowerLeft, "LowerLeft"},       {engine::TextAnchor::LowerCenter, "LowerCenter"},
        {engine::TextAnchor::LowerRight, "LowerRight"},
    };
};
