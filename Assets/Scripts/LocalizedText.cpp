#include "Assets/Scripts/LocalizedText.h"

#include "Assets/Scripts/LocalizationService.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Object.h"
#include "Engine/UI/Text.h"

void LocalizedText::VisitFields(engine::FieldVisitor& visitor) { visitor.Field("term", term); }

void LocalizedText::Awake() { Register(); }

void LocalizedText::Register() {
    if (term.empty()) return;
    engine::Ref<engine::Text> text(GetComponent<engine::Text>());
    target_ = LocalizationService::Manager().AddTarget(term, [text](const std::string& translated) {
        if (engine::Text* shown = text.Get()) shown->SetText(translated);
    });
}

void LocalizedText::SetTerm(std::string newTerm) {
    term = std::move(newTerm);
    if (term.empty()) {
        // Nothing to show: the text keeps what it reads, also through later language changes.
        target_.Release();
        return;
    }
    if (target_.IsRegistered()) {
        target_.SetTerm(term);
        return;
    }
    Register();
}

void LocalizedText::OnDestroy() { target_.Release(); }
