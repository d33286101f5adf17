/*
 * Plays slides and captions one after another from a coroutine. Start finds or adds the audio
 * source and makes the graphics transparent, then launches PrologueLevel, which awaits one FadeIn
 * at a time and finally activates the start button. The slide list sets the length of the show, so
 * captions or sounds beyond it are not played.
 */
#include "Assets/Scripts/PrologueSystem.h"

#include <algorithm>
#include <functional>

#include "Assets/Scripts/GameMixer.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace {

template <class Graphic>
Graphic* GraphicOf(const engine::Ref<engine::GameObject>& object) {
    // Null covers both an empty reference and an object without the component, so callers need one
    // test.
    engine::GameObject* target = object.Get();
    return target ? target->GetComponent<Graphic>() : nullptr;
}

template <class Graphic>
void SetAlpha(Graphic& graphic, float alpha) {
    glm::vec4 color = graphic.Color();
    color.a = alpha;
    graphic.SetColor(color);
}

// Fades a graphic in by game time. The first step runs before any check, so the graphic gets
// at least one update; a graphic destroyed meanwhile ends the fade.
template <class Graphic>
engine::Routine FadeIn(engine::Ref<Graphic> graphic, float fadeSeconds) {
    float elapsed = 0.0f;
    do {
        elapsed += engine::Time::DeltaTime();
        if (!graphic) co_return;
        // The clamp absorbs the overshoot of the last step: frames of 0.3 s over a 1 s fade give
        // 0.3, 0.6, 0.9 and then 1, not 1.2.
        SetAlpha(*graphic, std::clamp(elapsed / fadeSeconds, 0.0f, 1.0f));
        co_await engine::NextFrame();
    } while (elapsed < fadeSeconds);
}

}  // namespace

void PrologueSystem::VisitFields(engine::FieldVisitor& visitor) {
    visitor.Field("listPrologue", listPrologue);
    visitor.Field("listText", listText);
    visitor.Field("buttonStart", buttonStart);
    visitor.Field("prologueSounds", prologueSounds);
    visitor.Field("audioSource", audioSource);
}

void PrologueSystem::Start() {
    engine::AudioSource* source = GetComponent<engine::AudioSource>();
    if (!source) {
        // Only a source added here is routed to the master group; one already on the object keeps
        // its output.
        source = gameObject().AddComponent<engine::AudioSource>();
        source->SetOutputAudioMixerGroup(kGameMixerMasterGroup);
    }
    audioSource = source;

    for (const auto& slide : listPrologue)
        if (auto* image = GraphicOf<engine::Image>(slide)) SetAlpha(*image, 0.0f);
    for (const auto& caption : listText)
        if (auto* text = GraphicOf<engine::Text>(caption)) SetAlpha(*text, 0.0f);

    StartCoroutine(PrologueLevel());
}

engine::Routine PrologueSystem::PrologueLevel() {
    co_await engine::WaitForSecondsRealtime(kStartDelaySeconds);
    for (std::size_t i = 0; i < listPrologue.size(); ++i) {
        if (auto* image = GraphicOf<engine::Image>(listPrologue[i])) {
            if (i < prologueSounds.size() && prologueSounds[i] && audioSource)
                audioSource->PlayOneShot(prologueSounds[i]);
            // The sound belongs to the image: a slide without one skips both, yet its caption and
            // hold still run.
            co_await FadeIn(engine::Ref<engine::Image>(image), kFadeSeconds);
        }
        if (i < listText.size())
            if (auto* text = GraphicOf<engine::Text>(listText[i]))
                co_await FadeIn(engine::Ref<engine::Text>(text), kFadeSeconds);
        // With image and caption a slide takes about 1 + 1 + 4 = 6 seconds at normal game speed.
        co_await engine::WaitForSecondsRealtime(kHoldSeconds);
    }
    buttonStart->SetActive(true);
}
