/*
 * Exposes the shape as a serialised field; Canvas does the fitting during layout.
 */
#include "Engine/UI/AspectRatioFitter.h"

#include "Engine/Core/Fields.h"

namespace engine {

void AspectRatioFitter::VisitFields(FieldVisitor& v) { v.Field("aspectRatio", aspectRatio_); }

}  // namespace engine
