/*
 * Keeps a hint's text in step with the keys bound to its actions. Awake turns the action names
 * into GameAction values once; LateUpdate compares their keys and the language with those last
 * shown and, when something differs, lets Compose build the new text.
 */
#include "Assets/Scripts/ControlHint.h"

#include <algorithm>
#include <optional>

#include "Assets/Scripts/LocalizationService.h"
#include "Assets/Scripts/LocalizedText.h"
#include "Engine/Core/EnumNames.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/UI/Text.h"

void ControlHint::VisitFields(engine::FieldVisitor& visitor) { visitor.Field("actions", actions); }

std::string ControlHint::Compose(const std::string& translated, const std::vector<GameAction>& hinted,
                                 const GameBindings& bindings) {
    const GameBindings defaults = GameBindings::Defaults();
    // Compares the keys themselves, so binding the default key again brings the translated text
    // back.
    const bool asShipped =
        std::all_of(hinted.begin(), hinted.end(), [&](GameAction a) { return bindings.Key(a) == defaults.Key(a); });
    const auto dash = translated.find(" - ");
    if (asShipped || hinted.empty() || dash == std::string::npos) return translated;
    std::vector<std::string> names;
    names.reserve(hinted.size());
    // An unbound action becomes a one-character "-" and so counts as a letter below: W, A, none, D
    // give "WA-D".
    for (GameAction a : hinted)
        names.push_back(bindings.Key(a) == engine::KeyCode::None ? "-" : engine::EnumName(bindings.Key(a)));
    // Letters run together as "WASD" does; longer names are kept apart.
    const bool letters = std::all_of(names.begin(), names.end(), [](const std::string& n) { return n.size() == 1; });
    std::string keys;
    // One longer name puts slashes between all of them, as in "LeftShift/A/S/D".
    for (const std::string& name : names) {
        if (!keys.empty() && !letters) keys += "/";
        keys += name;
    }
    return keys + translated.substr(dash);
}

void ControlHint::Awake() {
    for (const std::string& name : actions) {
        // An unknown name is skipped and the rest still make the hint; if none remain, LateUpdate
        // leaves the text alone.
        if (const std::optional<GameAction> action = GameActionNamed(name))
            parsed_.push_back(*action);
        else
            engine::Log::Warning("ControlHint on " + gameObject().Path() + ": no action \"" + name + "\".");
    }
}

void ControlHint::LateUpdate() {
    auto* term = GetComponent<LocalizedText>();
    auto* text = GetComponent<engine::Text>();
    if (!term || !text || parsed_.empty()) return;
    const GameBindings& bindings = SettingsStore::Current().bindings;
    localization::LocalizationManager& manager = LocalizationService::Manager();
    // The sizes must match first, because std::equal reads as many shownKeys_ as there are parsed_
    // entries, and shownKeys_ starts empty.
    const bool sameKeys = shownKeys_.size() == parsed_.size() &&
                          std::equal(parsed_.begin(), parsed_.end(), shownKeys_.begin(),
                                     [&](GameAction a, engine::KeyCode k) { return bindings.Key(a) == k; });
    if (shown_ && sameKeys && manager.CurrentLanguage() == shownLanguage_) return;
    shown_ = true;
    shownLanguage_ = manager.CurrentLanguage();
    shownKeys_.clear();
    for (GameAction a : parsed_) shownKeys_.push_back(bindings.Key(a));
    const std::string wanted = Compose(manager.GetTranslation(term->term), parsed_, bindings);
    if (text->text() != wanted) text->SetText(wanted);
}
