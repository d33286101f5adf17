/*
 * Passes language and layout changes to all of baseModules, but draws only the modules in
 * drawStack.
 */
#include "Runtime/OverlayService/OverlayContainer/OverlayContainer.h"

namespace dorvane::VantorGames::OverlayService {

void OverlayContainer::LocalizeModules(Interfaces::LanguageType languageType) {
    for (auto& [type, module] : baseModules) module->Localize(languageType);
}

void OverlayContainer::RecalculateModules(const ResponsiveValues& responsiveValues) {
    for (auto& [type, module] : baseModules) module->Recalculate(responsiveValues);
}

void OverlayContainer::DrawStack() {
    // Runs from the last index down to 0, so the front element is drawn last; an empty stack draws
    // nothing.
    for (std::size_t i = drawStack.size(); i-- > 0;) drawStack[i]->Draw();
}

}  // namespace dorvane::VantorGames::OverlayService
