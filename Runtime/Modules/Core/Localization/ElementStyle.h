#pragma once
// One immediate-mode GUI style of the overlay, a data asset (font, colours, padding,
// alignment). Converts to its style wherever a GUI style is expected.

#include "Engine/Core/DataAsset.h"
#include "Engine/UI/GUIStyle.h"

namespace dorvane::VantorGames::CoreModules {

class ElementStyle final : public engine::DataAsset {
public:
    engine::GUIStyle style;

    operator const engine::GUIStyle&() const noexcept { return style; }  // NOLINT: implicit on purpose

    void VisitFields(engine::FieldVisitor& visitor) override;
};

}  // namespace dorvane::VantorGames::CoreModules
