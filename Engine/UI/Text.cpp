/*
 * Names a text's fields for the visitor and turns the text into one draw command, with its font
 * size converted from canvas units to pixels.
 */
#include "Engine/UI/Text.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Fields.h"

namespace engine {

void Text::VisitFields(FieldVisitor& v) {
    v.Field("text", text_);
    v.Field("font", font_);
    v.Field("fontSize", fontSize_);
    v.Field("color", color_);
    v.Field("alignment", alignment_);
}

UIDrawCommand& Text::Emit(UIDrawList& list, const engine::Rect& screenRect, float pixelScale) const {
    UIDrawCommand& c = list.Add(UIDrawKind::Text, UIDrawLayer::Canvas);
    c.rect = screenRect;
    c.text.assign(text_);
    c.textColor = DrawnColor();
    c.font = font_ ? font_.get() : engine::Font::Default().get();
    // Size 14 at scale 1.5 gives 21 pixels; at scale 0.02 it rounds to 0 and is raised to 1.
    c.fontSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(fontSize_) * pixelScale)));
    c.alignment = alignment_;
    c.wordWrap = true;  // UI texts wrap at the rectangle's width and overflow at the bottom
    return c;
}

}  // namespace engine
