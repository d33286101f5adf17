#pragma once
// The engine's UI: owns the backend, lays out the canvases, feeds the backend the pointer
// (mouse and touches from engine::InputState) and draws, at the end of the GUI pass, the
// retained canvases and then the immediate-mode calls, above everything rendered before.
// Add it to the engine after the input state and after the renderer. The last one constructed
// is current (GUI:: calls go to it). Main thread only.

#include <memory>

#include "Engine/Core/Engine.h"
#include "Engine/UI/GuiPointer.h"
#include "Engine/UI/ImmediateGui.h"
#include "Engine/UI/UIBackend.h"
#include "Engine/UI/UIDrawList.h"

namespace engine {

class UISubsystem final : public EngineSubsystem {
public:
    explicit UISubsystem(std::unique_ptr<UIBackend> backend);
    ~UISubsystem() override;
    UISubsystem(const UISubsystem&) = delete;
    UISubsystem& operator=(const UISubsystem&) = delete;

    static UISubsystem* CurrentOrNull();

    // Lays the canvases out for the frame's screen size, so Update sees current rectangles.
    void BeginFrame() override;
    // Opens the GUI pass: lays out again (Update may have moved things) and collects the canvases.
    void GuiBegin() override;
    // Closes the pass and draws the frame.
    void GuiEnd() override;

    UIBackend& Backend() { return *backend_; }
    ImmediateGui& Gui() { return gui_; }
    // The commands of the pass in progress, or of the last one.
    const UIDrawList& DrawList() const { return drawList_; }

private:
    GuiPointer ReadPointer() const;

    std::unique_ptr<UIBackend> backend_;
    ImmediateGui gui_;
    UIDrawList drawList_;
    UISubsystem* previous_ = nullptr;
};

}  // namespace engine
