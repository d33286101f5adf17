#pragma once
// Keeps a UI object clear of what the screen hides at its edges (a notch, a camera cut-out,
// rounded corners; Screen::SafeInsets): at each layout its RectTransform is placed against the
// part of its parent's rectangle that lies inside the safe area, so anchors at a corner stay
// reachable. Put it on the controls and on panels that hold them, not on backgrounds, which
// should still fill the screen. Registered as "SafeArea"; no fields.

#include "Engine/Core/Component.h"

namespace engine {

class SafeArea final : public Component {
public:
    void VisitFields(FieldVisitor&) override {}
};

}  // namespace engine
