#pragma once
// The immediate-mode GUI that components call from OnGUI:
//
//   void OnGUI() override {
//       engine::GUI::Box({10, 10, 300, 80}, "Pause starts in 3", style);
//       if (engine::GUI::Button({10, 100, 300, 80}, "Close", buttonStyle)) Close();
//   }
//
// Rectangles are pixels, origin top left, y down. The calls are recorded in order and drawn
// above the 3D image and above every canvas. Outside the GUI pass, or without a UISubsystem,
// they draw nothing and Button returns false.

#include <string_view>

#include "Engine/UI/GUIStyle.h"
#include "Engine/UI/Rect.h"

namespace engine {

class GUI {
public:
    static void Box(const Rect& rect, std::string_view text, const GUIStyle& style = {});
    // True in the pass where the pointer was released over this button after being pressed on it.
    static bool Button(const Rect& rect, std::string_view text, const GUIStyle& style = {});
};

}  // namespace engine
