/*
 * Passes the fonts and the table to the field visitor as two named nested records.
 */
#include "Runtime/Modules/Core/Localization/Localization.h"

#include "Engine/Core/Fields.h"

namespace dorvane::VantorGames::CoreModules {

void Localization::VisitFields(engine::FieldVisitor& visitor) {
    visitor.Field("Fonts", fonts);
    visitor.Field("Table", table);
}

}  // namespace dorvane::VantorGames::CoreModules
