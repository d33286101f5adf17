#pragma once
// A screen-space overlay canvas: the root of a UI hierarchy. Each frame it sizes its
// RectTransform to the screen divided by the scale of a CanvasScaler on the same object
// (1 without one) and places its Transform so that UI units map to screen pixels (origin
// bottom left). Canvases draw in order of sortingOrder (equal orders: the one enabled first
// lowest), all above the 3D image and below the immediate-mode GUI. A canvas under another
// canvas is part of that one. Registered as "Canvas"; field sortingOrder.

#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "Engine/Core/Component.h"
#include "Engine/UI/UIDrawList.h"

namespace engine {

struct ScreenInsets;
class Graphic;
class RectTransform;

class Canvas final : public Component {
public:
    ~Canvas() override;
    void VisitFields(FieldVisitor& v) override;

    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    // Pixels per canvas unit, as of the last layout.
    float ScaleFactor() const { return scaleFactor_; }

    // The enabled root canvases, in drawing order (lowest first).
    static const std::vector<Canvas*>& DrawOrder();
    // Lays out every enabled root canvas and its active RectTransforms for this screen size.
    static void LayoutAll(int screenWidth, int screenHeight);
    // Appends the graphics of every canvas, lowest first; `screenHeight` flips y to top-down.
    static void AppendDrawCommands(UIDrawList& list, int screenHeight);
    // The top-most active raycast-target graphic containing the screen point (origin bottom
    // left), or null.
    static Graphic* Raycast(glm::vec2 screen);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Layout(int screenWidth, int screenHeight);
    static glm::vec4 SafeInsetsFor(const RectTransform& rect, glm::vec2 screen, const ScreenInsets& insets);
    static void FitAspect(RectTransform& rect, float aspect);
    bool IsRoot() const;
    void Unregister();

    int sortingOrder_ = 0;
    float scaleFactor_ = 1.0f;
};

}  // namespace engine
