#pragma once
// Builds the web-page receiver: the object "JSCallbacks" with its JSCallbacks component, kept
// across scene loads, fed the aggregator. Nothing sends it messages on Android, where it stays
// inactive.

#include <functional>
#include <memory>

#include "Engine/Core/Application.h"
#include "Engine/Core/Engine.h"
#include "Engine/Core/GameObject.h"
#include "Runtime/CoreInterfaces/IDependencyContainer.h"
#include "Runtime/CoreInterfaces/IEventAggregator.h"
#include "Runtime/Modules/Core/JSCallbacks.h"

namespace dorvane::VantorGames::FactoryModules {

struct JSCallbacksFactory {
    static std::function<void()> Choose(const std::shared_ptr<CoreInterfaces::IDependencyContainer>& container) {
        return [container] {
            engine::Engine& running = engine::Engine::Current();
            engine::GameObject* object = running.CreateGameObject("JSCallbacks");
            auto* receiver = object->AddComponent<CoreModules::JSCallbacks>();
            receiver->eventAggregator = container->Resolve<CoreInterfaces::IEventAggregator>();
            running.DontDestroyOnLoad(object);
            if (engine::Application::Platform() == engine::RuntimePlatform::Android) object->SetActive(false);
        };
    }
};

}  // namespace dorvane::VantorGames::FactoryModules
