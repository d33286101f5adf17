/*
 * Enters the UI's C++ types under string names and file extensions, so that data can ask for them
 * without naming a type. Two components also get an operation that can be called by name with one
 * argument. The function keeps no state: the names go into the registry it is given, the loaders
 * into Resources.
 */
#include "Engine/UI/RegisterUITypes.h"

#include "Engine/Core/Resources.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/UI/Animator.h"
#include "Engine/UI/AspectRatioFitter.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Font.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Outline.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/SafeArea.h"
#include "Engine/UI/Sprite.h"
#include "Engine/UI/Text.h"

namespace engine {

void RegisterUITypes(TypeRegistry& registry) {
    registry.AddComponent<RectTransform>("RectTransform");
    registry.AddComponent<Canvas>("Canvas");
    registry.AddComponent<CanvasScaler>("CanvasScaler");
    registry.AddComponent<SafeArea>("SafeArea");
    registry.AddComponent<AspectRatioFitter>("AspectRatioFitter");
    registry.AddComponent<Image>("Image");
    // The argument is converted to a std::string that lives only for this call; SetText copies it
    // into the component's own buffer, so nothing is left pointing at it.
    registry.AddComponent<Text>("Text").OperationFn("SetText", [](Text& text, const OperationArgument& argument) {
        text.SetText(detail::ArgumentAs<std::string>(argument));
    });
    registry.AddComponent<Button>("Button");
    registry.AddComponent<Outline>("Outline");
    registry.AddComponent<EventSystem>("EventSystem");
    registry.AddComponent<Animator>("Animator")
        .OperationFn("SetTrigger", [](Animator& animator, const OperationArgument& argument) {
            animator.SetTrigger(detail::ArgumentAs<std::string>(argument));
        });
    registry.AddAsset<AnimatorController>("AnimatorController");

    // Sprites go through FromFile rather than the constructor, because that is where clamping,
    // filtering and late decoding are chosen.
    Resources::RegisterLoader<Sprite>({".png"},
                                      [](const std::filesystem::path& file) { return Sprite::FromFile(file); });
    Resources::RegisterLoader<Font>({".ttf", ".otf", ".ttc"},
                                    [](const std::filesystem::path& file) { return std::make_shared<Font>(file); });
}

}  // namespace engine
