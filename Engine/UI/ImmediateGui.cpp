/*
 * Records boxes and buttons as draw commands during a pass and recognises clicks by following one
 * press across passes. A button under a fresh press only nominates itself; EndPass settles who
 * holds it, and a later pass with the release asks that button's id again. Outside a pass nothing
 * is drawn and no click is reported.
 */
#include "Engine/UI/ImmediateGui.h"

#include "Engine/UI/Font.h"

namespace engine {

void ImmediateGui::BeginPass(UIDrawList& list, const GuiPointer& pointer) {
    list_ = &list;
    pointer_ = pointer;
    pressCandidate_ = 0;
    releasing_ = false;
    if (releasePending_) {
        releasing_ = true;
        releasePending_ = false;
    } else if (pointer.releasedThisFrame && !pointer.pressedThisFrame) {
        // A release that shares its frame with a press is left out here, because EndPass has yet
        // to decide which button owns that press.
        releasing_ = true;
        releasePosition_ = pointer.position;
    }
}

void ImmediateGui::EndPass() {
    if (!list_) return;
    list_ = nullptr;
    // Cleared before the new press is stored, so a held-over click and a fresh press can share a
    // pass.
    if (releasing_) pressed_ = 0;
    if (pointer_.pressedThisFrame) {
        pressed_ = pressCandidate_;
        if (pointer_.releasedThisFrame && pressed_ != 0) {
            releasePending_ = true;
            releasePosition_ = pointer_.position;
        }
    }
}

void ImmediateGui::Box(const Rect& rect, std::string_view text, const GUIStyle& style) {
    if (list_) Append(UIDrawKind::Box, rect, text, style);
}

bool ImmediateGui::Button(const Rect& rect, std::string_view text, const GUIStyle& style) {
    if (!list_) return false;
    Append(UIDrawKind::Button, rect, text, style);
    const std::uint64_t id = IdOf(rect, text);
    // A later overlapping button overwrites this, so the topmost one wins.
    if (pointer_.pressedThisFrame && rect.Contains(pointer_.position)) pressCandidate_ = id;
    if (releasing_ && pressed_ == id && id != 0) {
        pressed_ = 0;  // a second call of the same button in this pass gets nothing
        return rect.Contains(releasePosition_);
    }
    return false;
}

void ImmediateGui::Append(UIDrawKind kind, const Rect& rect, std::string_view text, const GUIStyle& style) {
    UIDrawCommand& c = list_->Add(kind, UIDrawLayer::Gui);
    c.rect = rect;
    c.text.assign(text);
    c.fillColor = style.normal.background;
    c.texture = style.normal.backgroundTexture.get();
    c.textColor = style.normal.textColor;
    c.font = style.font ? style.font.get() : Font::Default().get();
    c.fontSize = style.fontSize > 0 ? style.fontSize : GUIStyle::kDefaultFontSize;
    c.alignment = style.alignment;
    c.padding = style.padding;
    c.wordWrap = style.wordWrap;
    c.clip = style.clipping == TextClipping::Clip;
}

std::uint64_t ImmediateGui::IdOf(const Rect& rect, std::string_view text) {
    // FNV-1a over the label and the rectangle: the same button in the next frame gets the same
    // id as long as the layout holds still, which is what a press spanning frames needs.
    std::uint64_t hash = 14695981039346656037ull;
    auto mix = [&hash](const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 1099511628211ull;
    };
    mix(text.data(), text.size());
    const float values[4] = {rect.x, rect.y, rect.width, rect.height};
    mix(values, sizeof values);
    // Zero means "no button" in pressed_ and pressCandidate_, so no id may be zero.
    return hash == 0 ? 1 : hash;
}

}  // namespace engine
