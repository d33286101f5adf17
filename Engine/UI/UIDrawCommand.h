#pragma once
// One thing the UI draws this frame, as plain data: what the retained canvases and the
// immediate-mode GUI produce and what a backend draws (or the null twin records).
// Rectangles are screen pixels, origin top left, y down. Pointers are borrowed for the frame.

#include <cstdint>
#include <string>

#include <glm/vec4.hpp>

#include "Engine/UI/Rect.h"
#include "Engine/UI/RectOffset.h"
#include "Engine/UI/TextAnchor.h"

namespace engine {

class Font;
class Texture;

enum class UIDrawKind : std::uint8_t {
    Box,     // GUI::Box: fill, optional texture, then text
    Button,  // GUI::Button: drawn like a box
    Image,   // a canvas Image: the texture (white when none) tinted by fillColor
    Text,    // a canvas Text
};

enum class UIDrawLayer : std::uint8_t { Canvas, Gui };

struct UIDrawCommand {
    UIDrawKind kind = UIDrawKind::Box;
    UIDrawLayer layer = UIDrawLayer::Gui;
    Rect rect;
    std::string text;
    glm::vec4 fillColor{0.0f};
    const Texture* texture = nullptr;
    glm::vec4 textColor{0.0f, 0.0f, 0.0f, 1.0f};
    const Font* font = nullptr;  // null: the default font
    int fontSize = 0;            // pixels, already scaled to the screen
    TextAnchor alignment = TextAnchor::UpperLeft;
    RectOffset padding;
    bool wordWrap = false;
    bool clip = false;
    bool outline = false;  // a copy drawn by an Outline effect under its graphic
    int sortingOrder = 0;  // of the canvas (canvas layer only)
};

}  // namespace engine
