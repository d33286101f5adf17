#pragma once
// How an immediate-mode GUI element looks. The default style is the engine's empty style:
// no background, black text at the default font size, no padding, upper-left alignment.
// Texture and Font are only declared here so that this header stays light.

#include <memory>

#include <glm/vec4.hpp>

#include "Engine/Core/EnumNames.h"
#include "Engine/UI/RectOffset.h"
#include "Engine/UI/TextAnchor.h"

namespace engine {

class Font;
class FieldVisitor;
class Texture;

enum class TextClipping { Overflow, Clip };

struct GUIStyleState {
    glm::vec4 textColor{0.0f, 0.0f, 0.0f, 1.0f};
    glm::vec4 background{0.0f};                  // filled first; alpha 0 draws nothing
    std::shared_ptr<Texture> backgroundTexture;  // drawn over the fill, stretched to the rect

    void VisitFields(FieldVisitor& v);
};

struct GUIStyle {
    // Pixels used when fontSize is 0.
    static constexpr int kDefaultFontSize = 14;

    std::shared_ptr<Font> font;  // null: the default font
    int fontSize = 0;            // pixels; 0: kDefaultFontSize
    GUIStyleState normal;
    RectOffset padding;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wordWrap = false;
    TextClipping clipping = TextClipping::Overflow;

    void VisitFields(FieldVisitor& v);
};

}  // namespace engine

template <>
struct engine::EnumTraits<engine::TextClipping> {
    static constexpr engine::EnumEntry<engine::TextClipping> entries[] = {
        {engine::TextClipping::Overflow, "Overflow"},
        {engine::TextClipping::Clip, "Clip"},
    };
};
