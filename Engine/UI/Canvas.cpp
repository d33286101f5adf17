#include "Engine/UI/Canvas.h"

#include <algorithm>

#include "Engine/Core/Fields.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Outline.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/RectTransformUtility.h"

namespace engine {
namespace {

// Enabled canvases in the order they were enabled; DrawOrder sorts a copy kept for reuse.
std::vector<Canvas*>& EnabledCanvases() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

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

Canvas::~Canvas() { Unregister(); }

void Canvas::VisitFields(FieldVisitor& v) { v.Field("sortingOrder", sortingOrder_); }

void Canvas::Awake() {
    if (!GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>();
}

void Canvas::OnEnable() {
    auto& list = EnabledCanvases();
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
}

void Canvas::OnDisable() { Unregister(); }

void Canvas::Unregister() {
    auto& list = EnabledCanvases();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

bool Canvas::IsRoot() const {
    for (Transform* t = transform().Parent(); t; t = t->Parent())
        if (t->gameObject().GetComponent<Canvas>()) return false;
    return true;
}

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
    scaleFactor_ = scaler && scaler->IsActiveAndEnabled() ? scaler->ScaleFactor(screenWidth, screenHeight) : 1.0f;
    if (!(scaleFactor_ > 0.0f)) scaleFactor_ = 1.0f;
    const glm::vec2 screen(static_cast<float>(screenWidth), static_cast<float>(screenHeight));
    root->drivenByCanvas_ = true;
    root->anchorMin_ = root->anchorMax_ = glm::vec2(0.0f);
    root->pivot_ = glm::vec2(0.5f);
    root->anchoredPosition_ = glm::vec2(0.0f);
    root->sizeDelta_ = screen / scaleFactor_;
    transform().SetLocalPosition({screen.x * 0.5f, screen.y * 0.5f, 0.0f});
    transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    transform().SetLocalScale({scaleFactor_, scaleFactor_, 1.0f});
    root->ApplyLayout();
    for (Transform* child : transform().Children())
        ForEachActive(*child, [](GameObject& object) {
            if (auto* rect = object.GetComponent<RectTransform>()) rect->ApplyLayout();
        });
}

void Canvas::LayoutAll(int screenWidth, int screenHeight) {
    for (Canvas* canvas : DrawOrder()) canvas->Layout(screenWidth, screenHeight);
}

void Canvas::AppendDrawCommands(UIDrawList& list, int screenHeight) {
    const float height = static_cast<float>(screenHeight);
    for (Canvas* canvas : DrawOrder()) {
        const int order = canvas->sortingOrder_;
        ForEachActive(canvas->transform(), [&](GameObject& object) {
            const RectTransform* rect = object.GetComponent<RectTransform>();
            if (!rect) return;
            const Rect bounds = rect->WorldBounds();
            const Rect screenRect{bounds.x, height - bounds.yMax(), bounds.width, bounds.height};
            const float pixelScale = object.transform().LossyScale().y;
            Outline* outline = EnabledOutline(object);
            ForEachGraphic(object, [&](Graphic& graphic) {
                if (outline) {
                    const glm::vec2 d = outline->EffectDistance() * pixelScale;
                    glm::vec4 colour = outline->EffectColor();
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

Graphic* Canvas::Raycast(glm::vec2 screen) {
    Graphic* hit = nullptr;
    for (Canvas* canvas : DrawOrder())
        ForEachActive(canvas->transform(), [&](GameObject& object) {
            ForEachGraphic(object, [&](Graphic& graphic) {
                if (!graphic.RaycastTarget()) return;
                const RectTransform* rect = graphic.rectTransform();
                if (rect && RectTransformUtility::RectangleContainsScreenPoint(*rect, screen)) hit = &graphic;
            });
        });
    return hit;
}

}  // namespace engine
