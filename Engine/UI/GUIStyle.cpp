/*
 * Lists the members of GUIStyle and its GUIStyleState to a FieldVisitor, each under a fixed string
 * name.
 */
#include "Engine/UI/GUIStyle.h"

#include "Engine/Core/Fields.h"
#include "Engine/Render/Texture.h"
#include "Engine/UI/Font.h"

namespace engine {

void GUIStyleState::VisitFields(FieldVisitor& v) {
    v.Field("textColor", textColor);
    v.Field("background", background);
    v.Field("backgroundTexture", backgroundTexture);
}

void GUIStyle::VisitFields(FieldVisitor& v) {
    v.Field("font", font);
    v.Field("fontSize", fontSize);
    // A nested struct with its own VisitFields, not a single value.
    v.Field("normal", normal);
    v.Field("padding", padding);
    v.Field("alignment", alignment);
    v.Field("wordWrap", wordWrap);
    v.Field("clipping", clipping);
}

}  // namespace engine
