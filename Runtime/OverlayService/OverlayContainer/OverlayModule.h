#pragma once
// The base of every overlay module: it takes texts, styles and fonts for a language, lays
// itself out from the screen's ResponsiveValues, and issues its GUI calls while Visible.
// The host calls Localize on a language change, Recalculate every frame (visible or not) and
// Draw in every GUI pass; all on the main thread.

#include "Runtime/Interfaces/Language/LanguageType.h"
#include "Runtime/OverlayService/ResponsiveValues.h"

namespace dorvane::VantorGames::OverlayService {

class OverlayModule {
public:
    virtual ~OverlayModule() = default;
    OverlayModule(const OverlayModule&) = delete;
    OverlayModule& operator=(const OverlayModule&) = delete;

    // False at creation. A change shows from the next GUI pass.
    bool Visible() const noexcept { return visible; }
    void SetVisible(bool value) noexcept { visible = value; }

    virtual void Localize(Interfaces::LanguageType languageType) = 0;
    virtual void Recalculate(const ResponsiveValues& responsiveValues) = 0;
    // Issues nothing while hidden.
    virtual void Draw() = 0;

protected:
    OverlayModule() = default;

private:
    bool visible = false;
};

}  // namespace dorvane::VantorGames::OverlayService
