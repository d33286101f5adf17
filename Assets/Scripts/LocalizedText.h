#pragma once
// Keeps the UI Text on its object showing `term` in the current language, from creation
// until the component is destroyed; an empty term leaves the text alone.

#include <string>

#include "Engine/Core/Component.h"
#include "Packages/Localization/LocalizationManager.h"

class LocalizedText : public engine::Component {
public:
    std::string term;

    void VisitFields(engine::FieldVisitor& visitor) override;

    // Shows another term from now on.
    void SetTerm(std::string newTerm);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Register();

    localization::Localize target_;
};
