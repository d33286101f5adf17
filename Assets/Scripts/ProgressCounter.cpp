/*
 * Rebuilds the counter label on each late update, but touches the text object only when its
 * visibility or wording has to change.
 */
#include "Assets/Scripts/ProgressCounter.h"

#include <string>

#include "Assets/Scripts/GameManager.h"
#include "Assets/Scripts/GameSettings.h"
#include "Assets/Scripts/LocalizationService.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Text.h"

void ProgressCounter::VisitFields(engine::FieldVisitor& visitor) {
    visitor.Field("gameManager", gameManager);
    visitor.Field("progressText", progressText);
}

void ProgressCounter::LateUpdate() {
    engine::Text* text = progressText.Get();
    if (!text) return;
    // A missing game manager hides the counter too, which also guards the read of correctAnswers
    // below.
    const bool show = SettingsStore::Current().showProgress && gameManager;
    if (text->gameObject().ActiveSelf() != show) text->gameObject().SetActive(show);
    if (!show) return;
    const int count = gameManager->correctAnswers;
    // Stays as the label if the translation lookup throws.
    std::string label = "Found";
    try {
        label = LocalizationService::Manager().GetTranslation("Progress");
    } catch (const std::exception&) {}
    const std::string wanted = label + " " + std::to_string(count) + "/5";
    if (text->text() != wanted) text->SetText(wanted);
}
