// One frame of UI on the null backend: layout, raycast routing and draw-list building for a
// canvas of N buttons with labels plus the overlay's immediate-mode calls. The steady state
// should allocate nothing; compare the time per element across N.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "Engine/Core/Application.h"
#include "Engine/Core/Engine.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Input/Input.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/GUI.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/NullUIBackend.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UISubsystem.h"

namespace {

// Makes the same three GUI calls whatever the button count, so it is a fixed cost in each frame
// that weighs most on the per-item figure at 10 buttons.
class Overlay final : public engine::Component {
protected:
    void OnGUI() override {
        engine::GUI::Box({0, 0, 1280, 720}, "", shadow);
        engine::GUI::Box({140, 100, 800, 400}, "Interstitial", message);
        if (engine::GUI::Button({140, 550, 800, 200}, "Close", message)) ++clicks;
    }

private:
    // Members rather than locals of OnGUI, so the styles are not built again for each frame.
    engine::GUIStyle shadow, message;
    int clicks = 0;
};

void UIFrame(benchmark::State& state) {
    engine::Engine engine;
    engine::InputState input;
    engine::UISubsystem ui(std::make_unique<engine::NullUIBackend>());
    // The engine gets plain pointers to two locals that are destroyed before it, since they are
    // declared after it; hence the RemoveSubsystem calls at the end.
    engine.AddSubsystem(&input);
    engine.AddSubsystem(&ui);
    engine::Screen::SetSize(1280, 720);

    engine::GameObject* canvas = engine.CreateGameObject("Canvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::CanvasScaler>()->SetReferenceResolution({1920, 1080});
    engine.CreateGameObject("EventSystem")->AddComponent<engine::EventSystem>();
    engine.CreateGameObject("Overlay")->AddComponent<Overlay>();
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        engine::GameObject* button = engine.CreateGameObject("Button" + std::to_string(i));
        button->transform().SetParent(&canvas->transform(), false);
        auto* rect = button->AddComponent<engine::RectTransform>();
        rect->SetSizeDelta({160, 60});
        const int row = i / 10;  // rows of 10 buttons
        // Steps of 170 by 70 leave a gap of 10 units around each 160 by 60 button. Button 57 is in
        // column 7 of row 5, so it lands at (7 * 170 - 850, 5 * 70 - 400) = (340, -50).
        rect->SetAnchoredPosition({static_cast<float>(i % 10) * 170 - 850, static_cast<float>(row) * 70 - 400});
        button->AddComponent<engine::Image>();
        button->AddComponent<engine::Button>();
        engine::GameObject* label = engine.CreateGameObject("Label");
        label->transform().SetParent(&button->transform(), false);
        label->AddComponent<engine::RectTransform>()->SetAnchorMax({1, 1});
        label->AddComponent<engine::Text>()->SetText("Button " + std::to_string(i));
    }
    // Untimed frames first, so that the one-off work of waking and starting the new components
    // stays out of the measured loop.
    for (int i = 0; i < 3; ++i) engine.Tick();
    for (auto _ : state) engine.Tick();
    // An item is one button with its label: 1000 iterations at 100 buttons count as 100,000 items.
    // The overlay is timed too but not counted.
    state.SetItemsProcessed(state.iterations() * count);
    engine.RemoveSubsystem(&ui);
    engine.RemoveSubsystem(&input);
}
BENCHMARK(UIFrame)->Arg(10)->Arg(100)->Arg(400);

}  // namespace

BENCHMARK_MAIN();
