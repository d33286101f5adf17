#pragma once
// The base of a provider-backed game-ready report: logs the call and, outside the
// authoring editor, hands it to the provider. No derived module is part of this system.

#include <memory>
#include <utility>

#include "Runtime/CoreInterfaces/EngineTypes.h"
#include "Runtime/CoreInterfaces/IEventAggregator.h"
#include "Runtime/Interfaces/Analytics/IGameReady.h"
#include "Runtime/Modules/Core/EventAggregator/SharedEvents/LoggerSharedEvent.h"

namespace dorvane::VantorGames::CommonModules {

class GameReadyWrapper : public Interfaces::IGameReady {
public:
    explicit GameReadyWrapper(std::shared_ptr<CoreInterfaces::IEventAggregator> givenEventAggregator)
        : eventAggregator(std::move(givenEventAggregator)) {}

    // Logs "GameIsReady called."; outside the editor then calls GameIsReadyExtern().
    void GameIsReady() override {
        eventAggregator->Publish(CoreModules::LoggerSharedEvent::CreateMessage(this, "GameIsReady called."));
        if (!CoreInterfaces::IsEditor()) GameIsReadyExtern();
    }

protected:
    virtual void GameIsReadyExtern() = 0;

    std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator;
};

}  // namespace dorvane::VantorGames::CommonModules
