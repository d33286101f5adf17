#pragma once
// Keeps the UI Text on its object showing `term` in the current language, from creation
// until the component is destroyed; an empty term leaves the text alone.

#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/UI/Text.h"
#include "Packages/Localization/LocalizationManager.h"

class LocalizedText : public engine::Component {
public:
    std::string term;

    void VisitFields(engine::FieldVisitor& visitor) override;

    // Shows another term from now on.
    void SetTerm(std::string newTerm);

    // Makes room in the localization manager, and in their Texts for the term's longest
    // translation, for every LocalizedText of the loaded scene that has not registered yet
    // (those of inactive objects register when first shown), so that showing them later
    // allocates nothing there. Call once the scene is built.
    static void ReserveForScene(const engine::Engine& engine);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Register();

    engine::Ref<engine::Text> text_;
    // Released before text_ goes: its setter reads text_.
    localization::Localize target_;
};
