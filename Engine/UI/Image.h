#pragma once
// A UI picture: the sprite stretched over the RectTransform, tinted by the colour (alpha
// included); without a sprite, a plain rectangle of the colour.
// Registered as "Image"; fields sprite, color, raycastTarget.

#include <memory>

#include "Engine/UI/Graphic.h"
#include "Engine/UI/Sprite.h"

namespace engine {

class Image final : public Graphic {
public:
    void VisitFields(FieldVisitor& v) override;

    const std::shared_ptr<engine::Sprite>& Sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<engine::Sprite> sprite) { sprite_ = std::move(sprite); }

    UIDrawCommand& Emit(UIDrawList& list, const engine::Rect& screenRect, float pixelScale) const override;

private:
    std::shared_ptr<engine::Sprite> sprite_;
};

}  // namespace engine
