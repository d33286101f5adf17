/*
 * Gives callers one analytics object and passes each call straight to one of three collaborators.
 * It keeps no state of its own beyond the shared pointers to them, so any order or duplicate rules
 * for calls are left to those parts.
 */
#pragma once
// The analytics service: game-ready, events and gameplay reports, each forwarded
// unchanged to the part that owns it.

#include <memory>
#include <string_view>
#include <utility>

#include "Runtime/Interfaces/Analytics/IAnalytics.h"

namespace dorvane::VantorGames::CommonModules {

class AnalyticsFacade final : public Interfaces::IAnalytics {
public:
    // All three parts must be non-null: they are stored unchecked and each forwarding method
    // dereferences its pointer directly.
    AnalyticsFacade(std::shared_ptr<Interfaces::IGameReady> givenGameReady,
                    std::shared_ptr<Interfaces::IEventsReporter> givenEventsReporter,
                    std::shared_ptr<Interfaces::IGameplayReporter> givenGameplayReporter)
        : gameReady(std::move(givenGameReady)),
          eventsReporter(std::move(givenEventsReporter)),
          gameplayReporter(std::move(givenGameplayReporter)) {}

    void GameIsReady() override { gameReady->GameIsReady(); }
    void Report(std::string_view eventName) override { eventsReporter->Report(eventName); }
    void Report(std::string_view eventName, Interfaces::EventStatus eventStatus) override {
        eventsReporter->Report(eventName, eventStatus);
    }
    // The parameters are passed on by reference without a copy made here, so the caller's JSON
    // object must stay alive for the call.
    void Report(std::string_view eventName, const nlohmann::json& eventParameters) override {
        eventsReporter->Report(eventName, eventParameters);
    }
    void GameplayStart() override { gameplayReporter->GameplayStart(); }
    void GameplayStop() override { gameplayReporter->GameplayStop(); }

private:
    std::shared_ptr<Interfaces::IGameReady> gameReady;
    std::shared_ptr<Interfaces::IEventsReporter> eventsReporter;
    std::shared_ptr<Interfaces::IGameplayReporter> gameplayReporter;
};

}  // namespace dorvane::VantorGames::CommonModules
