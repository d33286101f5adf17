/*
 * Forwards the static GUI calls to the current UISubsystem, looked up anew on each call.
 */
#include "Engine/UI/GUI.h"

#include "Engine/UI/UISubsystem.h"

namespace engine {

void GUI::Box(const Rect& rect, std::string_view text, const GUIStyle& style) {
    if (UISubsystem* ui = UISubsystem::CurrentOrNull()) ui->Gui().Box(rect, text, style);
}

bool GUI::Button(const Rect& rect, std::string_view text, const GUIStyle& style) {
    UISubsystem* ui = UISubsystem::CurrentOrNull();
    // A null ui short-circuits to false, so it is never dereferenced.
    return ui && ui->Gui().Button(rect, text, style);
}

}  // namespace engine
