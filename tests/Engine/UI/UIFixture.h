#pragma once
// An engine with the UI on the null backend at a fixed screen size, plus helpers that build
// canvases and elements and drive the mouse the way a window would.

#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "Engine/Core/Application.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/NullUIBackend.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/RegisterUITypes.h"
#include "Engine/UI/UISubsystem.h"
#include "tests/Support/EngineFixture.h"

namespace engine::test {

inline void RegisterUIOnce() {
    static const bool done = [] {
        RegisterUITypes(TypeRegistry::Instance());
        return true;
    }();
    (void)done;
}

class UIFixture : public grell::testing::EngineFixture {
protected:
    UIFixture() {
        RegisterUIOnce();
        Screen::SetSize(1280, 720);
        auto backend = std::make_unique<NullUIBackend>();
        backend_ = backend.get();
        ui_ = std::make_unique<UISubsystem>(std::move(backend));
        engine_->AddSubsystem(ui_.get());
    }
    ~UIFixture() override {
        if (engine_ && ui_) engine_->RemoveSubsystem(ui_.get());
        engine_.reset();
        ui_.reset();
    }

    GameObject* MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
        GameObject* object = engine_->CreateGameObject(name);
        object->AddComponent<RectTransform>();
        object->AddComponent<Canvas>()->SetSortingOrder(sortingOrder);
        return object;
    }

    // A child with a RectTransform: anchors at `anchor` (both), pivot 0.5, at `position`.
    GameObject* MakeElement(GameObject* parent, const std::string& name, glm::vec2 position, glm::vec2 size,
                            glm::vec2 anchor = glm::vec2(0.5f)) {
        GameObject* object = engine_->CreateGameObject(name);
        object->transform().SetParent(&parent->transform(), false);
        auto* rect = object->AddComponent<RectTransform>();
        rect->SetAnchorMin(anchor);
        rect->SetAnchorMax(anchor);
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(position);
        return object;
    }

    // Mouse positions are screen pixels, origin bottom left (as engine::Input).
    void MouseTo(glm::vec2 p) { scripted.MouseTo(p); }
    void Press(glm::vec2 p) {
        scripted.MouseTo(p);
        scripted.KeyDown(KeyCode::Mouse0);
    }
    void Release(glm::vec2 p) {
        scripted.MouseTo(p);
        scripted.KeyUp(KeyCode::Mouse0);
    }
    void Click(glm::vec2 p) {
        Press(p);
        Tick();
        Release(p);
        Tick();
    }

    NullUIBackend* backend_ = nullptr;
    std::unique_ptr<UISubsystem> ui_;
};

}  // namespace engine::test
