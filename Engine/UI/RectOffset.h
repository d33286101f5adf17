/*
 * Holds four whole-pixel edge widths, sums them per axis and exposes them by name to a field
 * visitor.
 */
#pragma once
// Padding inside a GUI rectangle, in pixels.

#include "Engine/Core/Fields.h"

namespace engine {

struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    // Both edges together: left 4 and right 6 take 10 from a width.
    int Horizontal() const { return left + right; }
    int Vertical() const { return top + bottom; }

    void VisitFields(FieldVisitor& v) {
        v.Field("left", left);
        v.Field("right", right);
        v.Field("top", top);
        v.Field("bottom", bottom);
    }
    friend bool operator==(const RectOffset&, const RectOffset&) = default;
};

}  // namespace engine
