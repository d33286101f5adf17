/*
 * Passes the outline's colour and offset to a visitor by name.
 */
#include "Engine/UI/Outline.h"

#include "Engine/Core/Fields.h"

namespace engine {

void Outline::VisitFields(FieldVisitor& v) {
    v.Field("effectColor", effectColor_);
    v.Field("effectDistance", effectDistance_);
}

}  // namespace engine
