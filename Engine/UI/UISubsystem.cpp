/*
 * Runs the UI through a frame: canvases are laid out early, then again in GuiBegin, which refills
 * the draw list with their commands and opens the immediate-mode pass on that same list. GuiEnd
 * closes the pass and hands the list to the backend, so GuiBegin has to come first.
 */
#include "Engine/UI/UISubsystem.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/Time.h"
#include "Engine/Input/Input.h"
#include "Engine/UI/Canvas.h"

namespace engine {
namespace {
UISubsystem* currentUi = nullptr;
}

UISubsystem::UISubsystem(std::unique_ptr<UIBackend> backend) : backend_(std::move(backend)) {
    // Remembers the instance it displaces, so the destructor can make that one current again.
    previous_ = currentUi;
    currentUi = this;
}

UISubsystem::~UISubsystem() {
    if (currentUi == this) currentUi = previous_;
}

UISubsystem* UISubsystem::CurrentOrNull() { return currentUi; }

void UISubsystem::BeginFrame() { Canvas::LayoutAll(Screen::Width(), Screen::Height()); }

GuiPointer UISubsystem::ReadPointer() const {
    GuiPointer p;
    const InputState* input = InputState::CurrentOrNull();
    if (!input) return p;
    const float height = static_cast<float>(Screen::Height());
    // Input counts y from the bottom: at height 1080, y 1000 becomes 80 from the top.
    auto toTopLeft = [height](glm::vec2 bottomUp) { return glm::vec2(bottomUp.x, height - bottomUp.y); };
    // The first touch takes precedence over the mouse, which is read only when there are no
    // touches.
    if (!input->Touches().empty()) {
        const Touch& touch = input->Touches().front();
        p.available = true;
        p.position = toTopLeft(touch.position);
        const bool ending = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
        p.pressedThisFrame = touch.phase == TouchPhase::Began;
        p.releasedThisFrame = ending;
        // On its last frame a touch is released and no longer held, yet still reports its
        // position.
        p.held = !ending;
        return p;
    }
    p.available = true;
    p.position = toTopLeft(input->MousePosition());
    p.held = input->GetKey(KeyCode::Mouse0);
    p.pressedThisFrame = input->GetKeyDown(KeyCode::Mouse0);
    p.releasedThisFrame = input->GetKeyUp(KeyCode::Mouse0);
    return p;
}

void UISubsystem::GuiBegin() {
    const int width = Screen::Width(), height = Screen::Height();
    const GuiPointer pointer = ReadPointer();

    UIFrameInput frame;
    frame.screenWidth = width;
    frame.screenHeight = height;
    frame.deltaTime = Time::UnscaledDeltaTime();
    frame.pointer = pointer.position;
    frame.pointerAvailable = pointer.available;
    frame.pointerDown = pointer.held;
    backend_->BeginFrame(frame);

    drawList_.Clear();
    Canvas::LayoutAll(width, height);
    // Appended before the immediate-mode pass opens, which puts the canvases underneath.
    Canvas::AppendDrawCommands(drawList_, height);
    gui_.BeginPass(drawList_, pointer);
}

void UISubsystem::GuiEnd() {
    gui_.EndPass();
    backend_->Draw(drawList_);
}

}  // namespace engine
