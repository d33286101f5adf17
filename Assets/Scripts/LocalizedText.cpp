#include "Assets/Scripts/LocalizedText.h"

#include "Assets/Scripts/LocalizationService.h"
#include "Engine/Core/Engine.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Object.h"
#include "Engine/UI/Text.h"

void LocalizedText::VisitFields(engine::FieldVisitor& visitor) { visitor.Field("term", term); }

void LocalizedText::Awake() { Register(); }

void LocalizedText::Register() {
    if (term.empty()) return;
    text_ = engine::Ref<engine::Text>(GetComponent<engine::Text>());
    // Only `this` is captured, so the setter fits std::function's own buffer; the target is
    // released before this component goes.
    target_ = LocalizationService::Manager().AddTarget(term, [this](const std::string& translated) {
        if (engine::Text* shown = text_.Get()) shown->SetText(translated);
    });
}

void LocalizedText::ReserveForScene(const engine::Engine& engine) {
    std::size_t waiting = 0;
    for (const LocalizedText* text : engine.FindObjectsOfType<LocalizedText>(true)) {
        if (text->term.empty() || text->target_.IsRegistered()) continue;
        ++waiting;
        // Room for the term in every language, so neither the first text nor a later switch
        // of language allocates.
        if (engine::Text* shown = text->GetComponent<engine::Text>())
            shown->ReserveText(LocalizationService::Manager().LongestTranslation(text->term));
    }
    if (waiting > 0) LocalizationService::Manager().ReserveTargets(waiting);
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
