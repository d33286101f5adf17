#pragma once
// The engine types the SDK's interfaces name, gathered in one place: the cursor lock mode and
// the resources handed to remote-content callbacks. Resources are shared handles to immutable
// engine objects; the SDK only passes them on, so the classes are declared, not included.

#include <memory>

#include "Engine/Core/Application.h"
#include "Engine/Input/KeyCode.h"

namespace engine {
class AudioClip;
class Texture;
class Sprite;
class AssetBundle;
}  // namespace engine

namespace dorvane::VantorGames::CoreInterfaces {

using CursorLockMode = engine::CursorLockMode;

using AudioClip = engine::AudioClip;
using Texture2D = engine::Texture;
using Sprite = engine::Sprite;
using AssetBundle = engine::AssetBundle;

using AudioClipRef = std::shared_ptr<const AudioClip>;
using Texture2DRef = std::shared_ptr<Texture2D>;
using SpriteRef = std::shared_ptr<Sprite>;
using AssetBundleRef = std::shared_ptr<AssetBundle>;

// True inside the engine's authoring host (the editor), where several modules answer from the
// runtime settings instead of the platform.
inline bool IsEditor() { return engine::Application::IsEditor(); }

}  // namespace dorvane::VantorGames::CoreInterfaces
