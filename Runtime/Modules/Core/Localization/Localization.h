#pragma once
// The SDK's localization, a data asset: the table of the overlay's texts and the fonts they
// are drawn with. Referenced by RuntimeAssets; read by the overlay on every language change.

#include "Engine/Core/DataAsset.h"
#include "Runtime/Modules/Core/Localization/LocalizationFonts.h"
#include "Runtime/Modules/Core/Localization/LocalizationTable.h"

namespace dorvane::VantorGames::CoreModules {

class Localization final : public engine::DataAsset {
public:
    const LocalizationFonts& Fonts() const noexcept { return fonts; }
    LocalizationFonts& Fonts() noexcept { return fonts; }
    const LocalizationTable& Table() const noexcept { return table; }
    LocalizationTable& Table() noexcept { return table; }

    void VisitFields(engine::FieldVisitor& visitor) override;

private:
    LocalizationFonts fonts;
    LocalizationTable table;
};

}  // namespace dorvane::VantorGames::CoreModules
