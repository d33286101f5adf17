#pragma once
// A UI text: wrapped inside the RectTransform and aligned by `alignment`; the font size is in
// canvas units, so it scales with the canvas. Registered as "Text"; fields text, font
// (asset path; default DejaVu Sans), fontSize, color, alignment.
// The text itself is text()/SetText(): C++ does not allow a member named like its class.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "Engine/UI/Font.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/TextAnchor.h"

namespace engine {

class Text final : public Graphic {
public:
    Text() { color_ = {0.196f, 0.196f, 0.196f, 1.0f}; }
    void VisitFields(FieldVisitor& v) override;

    const std::string& text() const { return text_; }
    // Copied into the text's own buffer, which keeps its room: a text no longer than any
    // shown before (or than ReserveText made room for) allocates nothing.
    void SetText(std::string_view text) { text_.assign(text); }
    void ReserveText(std::size_t length) { text_.reserve(length); }
    const std::shared_ptr<engine::Font>& Font() const { return font_; }
    void SetFont(std::shared_ptr<engine::Font> font) { font_ = std::move(font); }
    int FontSize() const { return fontSize_; }
    void SetFontSize(int size) { fontSize_ = size; }
    TextAnchor Alignment() const { return alignment_; }
    void SetAlignment(TextAnchor alignment) { alignment_ = alignment; }

    UIDrawCommand& Emit(UIDrawList& list, const engine::Rect& screenRect, float pixelScale) const override;

private:
    std::string text_;
    std::shared_ptr<engine::Font> font_;
    int fontSize_ = 14;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
};

}  // namespace engine
