#include <string>

#include <gtest/gtest.h>

#include "Engine/Core/Application.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/SceneFile.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "tests/Assets/MenuAndPlayer/MenuAndPlayerFixture.h"

namespace {

// The shipped scenes load (every type and field name is known), run, and keep their texts
// on screen at a landscape 1280x720 and a portrait phone 1080x1920.
class ShippedScenesTest : public grell::testing::MenuAndPlayerFixture {
protected:
    void Load(const std::string& scene, int width, int height) {
        engine::Screen::SetSize(width, height);
        StartSdk();
        engine::SceneFile::Install(*engine_);
        engine_->LoadSceneNow(scene);
        Tick(3);
    }
    void ExpectOnScreen(const std::string& name) {
        engine::GameObject* object = Find(name);
        ASSERT_NE(object, nullptr) << name;
        const engine::Rect bounds = object->GetComponent<engine::RectTransform>()->WorldBounds();
        EXPECT_GE(bounds.x, 0.0f) << name;
        EXPECT_GE(bounds.y, 0.0f) << name;
        EXPECT_LE(bounds.xMax(), static_cast<float>(engine::Screen::Width()) + 0.5f) << name;
        EXPECT_LE(bounds.yMax(), static_cast<float>(engine::Screen::Height()) + 0.5f) << name;
    }
    void Click(const std::string& name) {
        engine::GameObject* object = Find(name);
        ASSERT_NE(object, nullptr) << name;
        object->GetComponent<engine::Button>()->OnClick().Invoke();
    }
};

struct ScreenCase {
    int width, height;
};

class MenuSceneTest : public ShippedScenesTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(MenuSceneTest, MenuLoadsLocalizedOnScreenAndLeadsToThePrologue) {
    Load("Menu", GetParam().width, GetParam().height);
    for (const char* name : {"Title", "NewGameButton", "ContinueButton", "SoundButton", "LinkButton"}) ExpectOnScreen(name);
    EXPECT_EQ(Find("NewGameButton")->transform().Find("Label")->gameObject().GetComponent<engine::Text>()->text(),
              "New Game");
    Click("NewGameButton");
    Tick();
    ExpectOnScreen("TextLoading");
    RunFor(5.2);
    ExpectOnScreen("ButtonStart");
    Click("ButtonStart");
    Tick();
    EXPECT_EQ(engine_->ActiveSceneName(), "Prologue");
}

TEST_P(MenuSceneTest, PrologueShowsItsCaptionsAndEndsWithTheStartButton) {
    Load("Prologue", GetParam().width, GetParam().height);
    RunFor(2.6);
    EXPECT_EQ(audio().OneShots().size(), 1u);
    ExpectOnScreen("Caption");
    RunFor(22.2);
    ExpectOnScreen("ButtonStart");
    EXPECT_EQ(audio().OneShots().size(), 4u);
}

INSTANTIATE_TEST_SUITE_P(Screens, MenuSceneTest, ::testing::Values(ScreenCase{1280, 720}, ScreenCase{1080, 1920}),
                         [](const ::testing::TestParamInfo<ScreenCase>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
