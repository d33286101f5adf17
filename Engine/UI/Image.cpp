/*
 * Hands the sprite and colour to the renderer as one canvas command, with a null texture when
 * there is no sprite.
 */
#include "Engine/UI/Image.h"

#include "Engine/Core/Fields.h"

namespace engine {

void Image::VisitFields(FieldVisitor& v) {
    v.Field("sprite", sprite_);
    v.Field("color", color_);
    v.Field("raycastTarget", raycastTarget_);
}

UIDrawCommand& Image::Emit(UIDrawList& list, const engine::Rect& screenRect, float /*pixelScale*/) const {
    UIDrawCommand& c = list.Add(UIDrawKind::Image, UIDrawLayer::Canvas);
    c.rect = screenRect;
    c.fillColor = DrawnColor();
    // The command borrows the texture, so the sprite must outlive it.
    c.texture = sprite_ ? sprite_->texture().get() : nullptr;
    return c;
}

}  // namespace engine
