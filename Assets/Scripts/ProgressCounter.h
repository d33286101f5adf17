#pragma once
// "Found 2/5" beside the wrong-answer counter: the round's correct answers out of five, shown
// only while the player's "Show progress" setting is on (off by default, so the level shows
// the wrong-answer count alone as it always has).

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"

namespace engine {
class Text;
}

class GameManager;

class ProgressCounter : public engine::Component {
public:
    engine::Ref<GameManager> gameManager;
    engine::Ref<engine::Text> progressText;  // its object is shown and hidden with the setting

    void VisitFields(engine::FieldVisitor& visitor) override;

protected:
    void LateUpdate() override;
};
