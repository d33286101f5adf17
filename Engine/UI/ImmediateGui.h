#pragma once
// The rules of the immediate-mode GUI, independent of how it is drawn: each call of a pass
// appends a command to the draw list, and a button reports a click in the pass where the
// pointer is released over the button it was pressed on. Where buttons overlap, the press
// belongs to the one called last (drawn on top), and one press gives at most one click.
// A press and release within one frame report the click in the next pass.

#include <cstdint>
#include <string_view>

#include "Engine/UI/GUIStyle.h"
#include "Engine/UI/GuiPointer.h"
#include "Engine/UI/Rect.h"
#include "Engine/UI/UIDrawList.h"

namespace engine {

class ImmediateGui {
public:
    // `list` must stay valid until EndPass.
    void BeginPass(UIDrawList& list, const GuiPointer& pointer);
    void EndPass();
    bool InPass() const { return list_ != nullptr; }

    void Box(const Rect& rect, std::string_view text, const GUIStyle& style);
    bool Button(const Rect& rect, std::string_view text, const GUIStyle& style);

private:
    void Append(UIDrawKind kind, const Rect& rect, std::string_view text, const GUIStyle& style);
    static std::uint64_t IdOf(const Rect& rect, std::string_view text);

    UIDrawList* list_ = nullptr;
    GuiPointer pointer_;
    bool releasing_ = false;  // this pass reports clicks
    glm::vec2 releasePosition_{0.0f};
    bool releasePending_ = false;  // pressed and released in one frame: report next pass
    std::uint64_t pressCandidate_ = 0;
    std::uint64_t pressed_ = 0;  // the button holding the current press
};

}  // namespace engine
