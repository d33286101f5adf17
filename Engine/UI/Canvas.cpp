/*
 * Lays out, draws and hit-tests the UI under the enabled root canvases. Canvases stand in a static
 * list while enabled, and DrawOrder picks and sorts the roots that LayoutAll, AppendDrawCommands
 * and Raycast walk, so hit-testing agrees with what is drawn on top. Layout has to come before
 * drawing and hit-testing, which read the rectangles it sets.
 */
#include "Engine/UI/Canvas.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Application.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/AspectRatioFitter.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Outline.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/RectTransformUtility.h"
#include "Engine/UI/SafeArea.h"

namespace engine {
namespace {

// Enabled canvases in the order they were enabled; DrawOrder sorts a copy kept for reuse.
std::vector<Canvas*>& EnabledCanvases() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

// Visits a parent before its children and drops the whole subtree of an inactive object. Layout
// needs this order because a child is sized from its parent; drawing and hit-testing need it
// because children lie over their parents.
template <class F>
void ForEachActive(Transform& node, F&& visit) {
    if (!node.gameObject().ActiveInHierarchy()) return;
    visit(node.gameObject());
    for (Transform* child : node.Children()) ForEachActive(*child, visit);
}

template <class F>
void ForEachGraphic(GameObject& object, F&& visit) {
    for (const auto& component : object.Components())
        if (auto* graphic = dynamic_cast<Graphic*>(component.get()); graphic && graphic->IsActiveAndEnabled())
            visit(*graphic);
}

Outline* EnabledOutline(GameObject& object) {
    for (const auto& component : object.Components())
        if (auto* outline = dynamic_cast<Outline*>(component.get()); outline && outline->IsActiveAndEnabled())
            return outline;
    return nullptr;
}

}  // namespace

// The static list holds raw pointers, so a canvas must leave it before it dies, whether or not
// OnDisable ran.
Canvas::~Canvas() { Unregister(); }

void Canvas::VisitFields(FieldVisitor& v) { v.Field("sortingOrder", sortingOrder_); }

void Canvas::Awake() {
    if (!GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>();
}

void Canvas::OnEnable() {
    auto& list = EnabledCanvases();
    // A second entry would get the canvas laid out and drawn twice.
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
}

void Canvas::OnDisable() { Unregister(); }

void Canvas::Unregister() {
    auto& list = EnabledCanvases();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

// Any Canvas further up makes this one nested, even a disabled one, as only its presence is
// checked.
bool Canvas::IsRoot() const {
    for (Transform* t = transform().Parent(); t; t = t->Parent())
        if (t->gameObject().GetComponent<Canvas>()) return false;
    return true;
}

// The result is one shared vector, rebuilt by each call, so a loop over it must not lead to
// another DrawOrder call. Enabling A, B, C with orders 1, 0, 1 gives B, A, C: the strict
// comparison below never swaps equal orders.
const std::vector<Canvas*>& Canvas::DrawOrder() {
    static std::vector<Canvas*> order;
    order.clear();
    for (Canvas* canvas : EnabledCanvases())
        if (canvas->IsRoot()) order.push_back(canvas);
    // A stable insertion sort: a handful of canvases, and std::stable_sort takes a heap buffer
    // every frame.
    for (std::size_t i = 1; i < order.size(); ++i)
        for (std::size_t j = i; j > 0 && order[j]->sortingOrder_ < order[j - 1]->sortingOrder_; --j)
            std::swap(order[j], order[j - 1]);
    return order;
}

void Canvas::Layout(int screenWidth, int screenHeight) {
    RectTransform* root = GetComponent<RectTransform>();
    if (!root) return;
    const CanvasScaler* scaler = GetComponent<CanvasScaler>();
    // Zero tells the scaler that the density is unknown, which switches its dp bounds off.
    const float pixelsPerDp = Screen::Dpi() > 0.0f ? Screen::DensityScale() : 0.0f;
    scaleFactor_ =
        scaler && scaler->IsActiveAndEnabled() ? scaler->ScaleFactor(screenWidth, screenHeight, pixelsPerDp) : 1.0f;
    // Written as a negation so that NaN is caught along with zero and negative values; the screen
    // size is divided by this factor below.
    if (!(scaleFactor_ > 0.0f)) scaleFactor_ = 1.0f;
    const glm::vec2 screen(static_cast<float>(screenWidth), static_cast<float>(screenHeight));
    root->drivenByCanvas_ = true;
    root->anchorMin_ = root->anchorMax_ = glm::vec2(0.0f);
    root->pivot_ = glm::vec2(0.5f);
    root->anchoredPosition_ = glm::vec2(0.0f);
    // The size is in canvas units and the transform's scale turns it back into pixels: a 1600x900
    // screen at factor 2 gives 800x450 units.
    root->sizeDelta_ = screen / scaleFactor_;
    // The pivot is the middle of the rectangle, so half the screen size puts its bottom left
    // corner at the origin.
    transform().SetLocalPosition({screen.x * 0.5f, screen.y * 0.5f, 0.0f});
    transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    transform().SetLocalScale({scaleFactor_, scaleFactor_, 1.0f});
    root->ApplyLayout();
    const ScreenInsets insets = Screen::SafeInsets();
    const bool anyInset = insets.left > 0 || insets.top > 0 || insets.right > 0 || insets.bottom > 0;
    for (Transform* child : transform().Children())
        ForEachActive(*child, [&](GameObject& object) {
            auto* rect = object.GetComponent<RectTransform>();
            if (!rect) return;
            // Cleared at each layout, so that no inset stays behind after a SafeArea is disabled
            // or the screen's insets change.
            rect->parentInset_ = glm::vec4(0.0f);
            if (anyInset)
                if (auto* safe = object.GetComponent<SafeArea>(); safe && safe->IsActiveAndEnabled())
                    rect->parentInset_ = SafeInsetsFor(*rect, screen, insets);
            if (auto* fitter = object.GetComponent<AspectRatioFitter>(); fitter && fitter->IsActiveAndEnabled())
                FitAspect(*rect, fitter->AspectRatio());
            rect->ApplyLayout();
        });
}

// Returns the insets as left, bottom, right, top in the parent's units. The parent must already be
// laid out. For a parent 1000 pixels and 500 units wide that starts at x 0, a left inset of 40
// pixels becomes 40 * 0.5 = 20 units. Sides already inside the safe area give 0, so nested safe
// areas do not add the same inset twice.
glm::vec4 Canvas::SafeInsetsFor(const RectTransform& rect, glm::vec2 screen, const ScreenInsets& insets) {
    const RectTransform* parent = rect.ParentRect();
    if (!parent) return glm::vec4(0.0f);
    // How much of the parent (in screen pixels, origin bottom left) lies outside the safe area,
    // turned into the parent's units.
    const engine::Rect p = parent->WorldBounds();
    const glm::vec2 parentSize = parent->Size();
    if (p.width <= 0.0f || p.height <= 0.0f || parentSize.x <= 0.0f || parentSize.y <= 0.0f) return glm::vec4(0.0f);
    const glm::vec2 unitsPerPixel(parentSize.x / p.width, parentSize.y / p.height);
    const glm::vec2 safeMin(static_cast<float>(insets.left), static_cast<float>(insets.bottom));
    const glm::vec2 safeMax(screen.x - static_cast<float>(insets.right), screen.y - static_cast<float>(insets.top));
    return {std::max(0.0f, safeMin.x - p.x) * unitsPerPixel.x, std::max(0.0f, safeMin.y - p.y) * unitsPerPixel.y,
            std::max(0.0f, p.xMax() - safeMax.x) * unitsPerPixel.x,
            std::max(0.0f, p.yMax() - safeMax.y) * unitsPerPixel.y};
}

// Leaves the rectangle as it is when there is no parent, no room or no usable ratio.
void Canvas::FitAspect(RectTransform& rect, float aspect) {
    const RectTransform* parent = rect.ParentRect();
    if (!parent || !(aspect > 0.0f) || !std::isfinite(aspect)) return;
    const glm::vec2 room = rect.ParentReferenceRect(parent).size();
    if (room.x <= 0.0f || room.y <= 0.0f) return;
    // The tighter side decides. At 16:9, a room of 800x600 (1.33) takes the full width and becomes
    // 800x450, while one of 2000x900 (2.22) takes the full height and becomes 1600x900.
    const glm::vec2 size =
        room.x / room.y > aspect ? glm::vec2(room.y * aspect, room.y) : glm::vec2(room.x, room.x / aspect);
    // With both anchors on one point, sizeDelta is the size itself. The anchored position is not
    // touched, so an offset from the centre is kept.
    rect.anchorMin_ = rect.anchorMax_ = glm::vec2(0.5f);
    rect.sizeDelta_ = size;
}

void Canvas::LayoutAll(int screenWidth, int screenHeight) {
    for (Canvas* canvas : DrawOrder()) canvas->Layout(screenWidth, screenHeight);
}

void Canvas::AppendDrawCommands(UIDrawList& list, int screenHeight) {
    const float height = static_cast<float>(screenHeight);
    for (Canvas* canvas : DrawOrder()) {
        // Taken from the root, so the sortingOrder of a nested canvas has no effect here.
        const int order = canvas->sortingOrder_;
        ForEachActive(canvas->transform(), [&](GameObject& object) {
            const RectTransform* rect = object.GetComponent<RectTransform>();
            if (!rect) return;
            const Rect bounds = rect->WorldBounds();
            // Turns a bottom-left origin into a top-left one: on a screen 600 high, bounds from y
            // 100 to 150 get their top edge at 600 - 150 = 450.
            const Rect screenRect{bounds.x, height - bounds.yMax(), bounds.width, bounds.height};
            const float pixelScale = object.transform().LossyScale().y;
            Outline* outline = EnabledOutline(object);
            ForEachGraphic(object, [&](Graphic& graphic) {
                // The outline is four tinted copies shifted to the diagonal corners. They are
                // emitted ahead of the graphic so that it covers their middle.
                if (outline) {
                    const glm::vec2 d = outline->EffectDistance() * pixelScale;
                    glm::vec4 colour = outline->EffectColor();
                    // Lets the outline fade together with its graphic.
                    colour.a *= graphic.DrawnColor().a;
                    const glm::vec2 offsets[4] = {{d.x, -d.y}, {d.x, d.y}, {-d.x, -d.y}, {-d.x, d.y}};
                    for (const glm::vec2& offset : offsets) {
                        const Rect shifted{screenRect.x + offset.x, screenRect.y + offset.y, screenRect.width,
                                           screenRect.height};
                        UIDrawCommand& copy = graphic.Emit(list, shifted, pixelScale);
                        (copy.kind == UIDrawKind::Text ? copy.textColor : copy.fillColor) = colour;
                        copy.outline = true;
                        copy.sortingOrder = order;
                    }
                }
                graphic.Emit(list, screenRect, pixelScale).sortingOrder = order;
            });
        });
    }
}

// Runs through everything in drawing order without stopping early, so the last match, the one
// drawn on top, remains.
Graphic* Canvas::Raycast(glm::vec2 screen) {
    Graphic* hit = nullptr;
    for (Canvas* canvas : DrawOrder())
        ForEachActive(canvas->transform(), [&](GameObject& object) {
            ForEachGraphic(object, [&](Graphic& graphic) {
                // Skipped graphics let the point through to whatever lies beneath them.
                if (!graphic.RaycastTarget()) return;
                const RectTransform* rect = graphic.rectTransform();
                if (rect && RectTransformUtility::RectangleContainsScreenPoint(*rect, screen)) hit = &graphic;
            });
        });
    return hit;
}

}  // namespace engine
