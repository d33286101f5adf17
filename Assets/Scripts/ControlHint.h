#pragma once
// A control hint of the desktop's corner panel ("E - interact"): while the player's bindings of
// its actions are the defaults it shows the translated term as its LocalizedText sets it;
// after the player rebinds one of them it names the keys now bound instead of the term's own
// ("Q - interact"), so the hint never tells a key that no longer does it. The term's text after
// its first " - " is kept, in the current language. The text is made again only when those
// bindings or the language change.

#include <string>
#include <vector>

#include "Assets/Scripts/GameSettings.h"
#include "Engine/Core/Component.h"

class ControlHint : public engine::Component {
public:
    // The actions whose keys the hint names, in the order named ("MoveForward", "MoveLeft",
    // "MoveBack", "MoveRight" for "WASD - move"); names as in the settings file.
    std::vector<std::string> actions;

    void VisitFields(engine::FieldVisitor& visitor) override;

    // The hint for `translated` ("E - interact" in the current language) with these bindings of
    // `actions`: unchanged while they are the defaults or the text has no " - ".
    static std::string Compose(const std::string& translated, const std::vector<GameAction>& actions,
                               const GameBindings& bindings);

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    std::vector<GameAction> parsed_;
    std::vector<engine::KeyCode> shownKeys_;  // the keys the text was last made for
    std::string shownLanguage_;
    bool shown_ = false;
};
