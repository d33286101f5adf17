/*
 * Exposes the style to the engine's field visitor under the name "style".
 */
#include "Runtime/Modules/Core/Localization/ElementStyle.h"

#include "Engine/Core/Fields.h"

namespace dorvane::VantorGames::CoreModules {

void ElementStyle::VisitFields(engine::FieldVisitor& visitor) { visitor.Field("style", style); }

}  // namespace dorvane::VantorGames::CoreModules
