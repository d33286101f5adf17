/*
 * Builds small scenes around one PrologueSystem and checks the slide show frame by frame: fades,
 * captions, one-shot sounds, holds and the final start button. PrologueScene writes the scene as
 * JSON, Build loads it, RunFor moves the clock, and the tests then read alphas, the button and the
 * recording audio backend. Times add up over successive RunFor calls, so changing one step shifts
 * every later check in that test.
 */
#include "Assets/Scripts/PrologueSystem.h"

#include <string>

#include <gtest/gtest.h>

#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "tests/Assets/MenuAndPlayer/MenuAndPlayerFixture.h"

namespace {

// A prologue of `slides` slides and `captions` captions, the first `sounds` with sounds.
std::string PrologueScene(int slides, int captions, int sounds) {
    // Holds four clips, so `sounds` may be at most 4. The recorded name is the last part of the
    // path, as in "prologue_1_wind".
    const char* clips[] = {"Sounds/Prologue/prologue_1_wind", "Sounds/Prologue/prologue_2_heartbeat",
                           "Sounds/Prologue/prologue_3_scream", "Sounds/Prologue/prologue_4_knock"};
    std::string ui, slideList, textList, soundList;
    for (int i = 0; i < slides; ++i) {
        // Every entry ends in a comma because ButtonStart always follows in the same array, which
        // keeps the JSON valid even with no slides or captions.
        ui += R"({"name": "Slide)" + std::to_string(i) +
              R"(", "components": [{"type": "RectTransform"}, {"type": "Image", "color": [1, 0.5, 0.25, 1]}]},)";
        // Here the comma goes in front of every entry but the first, as nothing follows the last
        // one in this list.
        slideList += std::string(i ? "," : "") + "\"/Canvas/Slide" + std::to_string(i) + "\"";
    }
    for (int i = 0; i < captions; ++i) {
        ui += R"({"name": "Caption)" + std::to_string(i) +
              R"(", "components": [{"type": "RectTransform"}, {"type": "Text", "color": [1, 1, 1, 1]}]},)";
        textList += std::string(i ? "," : "") + "\"/Canvas/Caption" + std::to_string(i) + "\"";
    }
    for (int i = 0; i < sounds; ++i) soundList += std::string(i ? "," : "") + "\"" + clips[i] + "\"";
    return R"({"objects": [
      {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [)" +
           ui + R"(
        {"name": "ButtonStart", "active": false, "components": [{"type": "RectTransform"}]}]},
      {"name": "Prologue", "components": [{"type": "PrologueSystem",
        "listPrologue": [)" +
           slideList + R"(], "listText": [)" + textList + R"(],
        "buttonStart": "/Canvas/ButtonStart", "prologueSounds": [)" +
           soundList + R"(]}]}]})";
}

class PrologueSystemTest : public grell::testing::MenuAndPlayerFixture {
protected:
    float SlideAlpha(int i) { return Find("Slide" + std::to_string(i))->GetComponent<engine::Image>()->Color().a; }
    float CaptionAlpha(int i) { return Find("Caption" + std::to_string(i))->GetComponent<engine::Text>()->Color().a; }
    // The button exists from the start but inactive, and the engine's lookup by name gives null
    // for it until it is activated, so a non-null result means it is shown.
    bool ButtonShown() { return engine_->FindGameObject("ButtonStart") != nullptr; }
};

TEST_F(PrologueSystemTest, EmptyListShowsTheButtonAfterHalfASecond) {
    Build(PrologueScene(0, 0, 0));
    // Checks at 0.45 s and 0.55 s bracket the half second without depending on the exact frame.
    RunFor(0.45);
    EXPECT_FALSE(ButtonShown());
    RunFor(0.1);
    EXPECT_TRUE(ButtonShown());
}

TEST_F(PrologueSystemTest, SetUpHidesSlidesAndCaptionsKeepingTheirColourAndAddsAnAudioSource) {
    Build(PrologueScene(2, 1, 0));
    Tick();
    EXPECT_FLOAT_EQ(SlideAlpha(0), 0.0f);
    EXPECT_FLOAT_EQ(SlideAlpha(1), 0.0f);
    EXPECT_FLOAT_EQ(CaptionAlpha(0), 0.0f);
    // Green and blue differ from each other and from 1, so a fade that reset the colour to white
    // while clearing the alpha would be caught.
    const glm::vec4 color = Find("Slide0")->GetComponent<engine::Image>()->Color();
    EXPECT_FLOAT_EQ(color.g, 0.5f);
    EXPECT_FLOAT_EQ(color.b, 0.25f);
    auto* prologue = Find("Prologue")->GetComponent<PrologueSystem>();
    ASSERT_TRUE(prologue->audioSource);
    // The scene gives the Prologue object no AudioSource, so the one found here was added during
    // set-up.
    EXPECT_EQ(prologue->audioSource.Get(), Find("Prologue")->GetComponent<engine::AudioSource>());
    EXPECT_EQ(prologue->audioSource->OutputAudioMixerGroup(), "Audio/GameMixer/Master")
        << "silenced by the sound switch";
}

// Timeline of three slides, two captions and one sound (60 frames a second):
//   0.5 slide 0 fades in with its sound, 1.5 caption 0 fades in, 2.5 hold,
//   6.5 slide 1 (silent), 7.5 caption 1, 8.5 hold, 12.5 slide 2 (no caption), 13.5 hold,
//   17.5 the start button.
TEST_F(PrologueSystemTest, ThreeSlidesTwoCaptionsOneSound) {
    Build(PrologueScene(3, 2, 1));
    RunFor(0.45);
    EXPECT_TRUE(audio().OneShots().empty());
    RunFor(0.55);  // t = 1.0: halfway through slide 0
    // Asserted rather than expected, since the next line indexes the first entry.
    ASSERT_EQ(audio().OneShots().size(), 1u);
    EXPECT_EQ(audio().OneShots()[0].clip, "prologue_1_wind");
    EXPECT_NEAR(SlideAlpha(0), 0.5f, 0.05f);
    EXPECT_FLOAT_EQ(CaptionAlpha(0), 0.0f) << "the caption waits for its slide";

    RunFor(1.0);  // t = 2.0: caption 0 halfway
    EXPECT_FLOAT_EQ(SlideAlpha(0), 1.0f);
    EXPECT_NEAR(CaptionAlpha(0), 0.5f, 0.05f);

    RunFor(4.2);  // t = 6.2: still holding slide 0
    EXPECT_FLOAT_EQ(CaptionAlpha(0), 1.0f);
    EXPECT_FLOAT_EQ(SlideAlpha(1), 0.0f);

    RunFor(0.8);  // t = 7.0: slide 1 halfway, silently
    EXPECT_NEAR(SlideAlpha(1), 0.5f, 0.05f);
    EXPECT_EQ(audio().OneShots().size(), 1u);

    RunFor(5.5);  // t = 12.5: slide 2 starts
    EXPECT_FLOAT_EQ(CaptionAlpha(1), 1.0f);
    RunFor(1.1);  // t = 13.6: slide 2 shown, no caption to fade, holding
    EXPECT_FLOAT_EQ(SlideAlpha(2), 1.0f);
    RunFor(3.7);  // t = 17.3
    EXPECT_FALSE(ButtonShown()) << "slide 2 holds its 4 s without a caption";
    RunFor(0.4);  // t = 17.7
    EXPECT_TRUE(ButtonShown());
    EXPECT_EQ(audio().OneShots().size(), 1u) << "slides 1 and 2 have no sound";
}

TEST_F(PrologueSystemTest, AMissingSlideStillShowsItsCaptionAndHolds) {
    std::string scene = PrologueScene(2, 2, 2);
    // Slide 0 loses its image: only its caption fades in, then the 4 s hold.
    const std::string image = R"({"type": "Image", "color": [1, 0.5, 0.25, 1]})";
    // Only the first match is replaced, which is Slide0. The search text must stay identical to
    // what PrologueScene writes, otherwise find returns npos and replace throws. The object itself
    // remains, so its path in the list still resolves.
    scene.replace(scene.find(image), image.size(), R"({"type": "Outline"})");
    Build(scene);
    RunFor(1.0);  // t = 1.0
    EXPECT_NEAR(CaptionAlpha(0), 0.5f, 0.05f);
    EXPECT_TRUE(audio().OneShots().empty()) << "the sound belongs to the slide's image";
    // Without the slide's fade the caption runs from 0.5 to 1.5 and the hold to 5.5, so at 6.0
    // slide 1 is about halfway in.
    RunFor(5.0);  // t = 6.0: slide 1 fading in with its sound
    EXPECT_GT(SlideAlpha(1), 0.0f);
    ASSERT_EQ(audio().OneShots().size(), 1u);
    // Sounds go by slide index: the skipped first clip is not handed on to slide 1.
    EXPECT_EQ(audio().OneShots()[0].clip, "prologue_2_heartbeat");
}

TEST_F(PrologueSystemTest, PausingFreezesTheFadesButNotTheHolds) {
    Build(PrologueScene(1, 1, 0));
    RunFor(1.0);  // slide 0 halfway
    const float frozen = SlideAlpha(0);
    EXPECT_NEAR(frozen, 0.5f, 0.05f);
    engine::Time::SetTimeScale(0.0f);
    RunFor(3.0);
    EXPECT_FLOAT_EQ(SlideAlpha(0), frozen);
    engine::Time::SetTimeScale(1.0f);
    // Half a second of the slide's fade and one second of the caption's remain, so 1.6 s ends both
    // and uses about 0.1 s of the hold.
    RunFor(1.6);  // slide done, caption done
    EXPECT_FLOAT_EQ(SlideAlpha(0), 1.0f);
    EXPECT_FLOAT_EQ(CaptionAlpha(0), 1.0f);

    engine::Time::SetTimeScale(0.0f);  // paused for the whole hold
    // About 3.9 s of the hold have passed here and 4.3 s after the next step, either side of the 4
    // s limit.
    RunFor(3.8);
    EXPECT_FALSE(ButtonShown());
    RunFor(0.4);
    EXPECT_TRUE(ButtonShown()) << "the 4 s hold runs in real time";
}

}  // namespace
