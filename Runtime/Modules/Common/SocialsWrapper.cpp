/*
 * Passes social and leaderboard requests to platform hooks and returns their answers through
 * callbacks. GetScore and GetScoreTable queue the caller's callbacks; the answer comes later as a
 * platform event, and the matching OnEvent empties the queue and runs them. Inside the editor no
 * hook is called, and SetScore writes to the prefs store instead. The object stays subscribed to
 * both events for its whole life.
 */
#include "Runtime/Modules/Common/SocialsWrapper.h"
#include "Engine/Core/JsonFields.h"

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "Runtime/CoreInterfaces/EngineTypes.h"
#include "Runtime/Modules/Common/ScoreTable.h"
#include "Runtime/Modules/Core/EventAggregator/SharedEvents/LoggerSharedEvent.h"

namespace dorvane::VantorGames::CommonModules {

using CoreInterfaces::IsEditor;
using CoreModules::LoggerSharedEvent;

SocialsWrapper::SocialsWrapper(std::shared_ptr<CoreInterfaces::IEventAggregator> aggregator,
                               std::shared_ptr<Interfaces::IPrefs> prefsStore)
    : eventAggregator(std::move(aggregator)), prefs(std::move(prefsStore)) {
    // The aggregator must be non-null here. It is given a plain this, so the destructor has to
    // undo both subscriptions.
    eventAggregator->Subscribe<CoreModules::ScorePlatformEvent>(this);
    eventAggregator->Subscribe<CoreModules::ScoreTablePlatformEvent>(this);
}

SocialsWrapper::~SocialsWrapper() {
    eventAggregator->Unsubscribe<CoreModules::ScorePlatformEvent>(this);
    eventAggregator->Unsubscribe<CoreModules::ScoreTablePlatformEvent>(this);
}

void SocialsWrapper::LogMessage(std::string_view message) {
    eventAggregator->Publish(LoggerSharedEvent::CreateMessage(this, message));
}

void SocialsWrapper::ShareThisGame() {
    LogMessage("ShareThisGame called.");
    if (!IsEditor()) ShareThisGameExtern();
}

void SocialsWrapper::SuggestGames() {
    LogMessage("SuggestGames called.");
    if (!IsEditor()) SuggestGamesExtern();
}

void SocialsWrapper::RequestGameRating() {
    LogMessage("RequestGameRating called.");
    if (!IsEditor()) RequestGameRatingExtern();
}

void SocialsWrapper::InvokeLeaderboard(std::string_view scoreTag) {
    LogMessage("InvokeLeaderboard called.");
    if (!IsEditor()) InvokeLeaderboardExtern(scoreTag);
}

void SocialsWrapper::GetScore(std::string_view scoreTag, std::function<void(std::int32_t)> callback) {
    // Queued before the hook is called, so an answer published during that call already finds the
    // callback.
    onScoreValueResolve.push_back(std::move(callback));
    if (!IsEditor()) GetScoreExtern(scoreTag);
}

void SocialsWrapper::SetScore(std::string_view scoreTag, std::int32_t scoreValue) {
    // In the editor the score tag itself serves as the key in the prefs store.
    if (IsEditor())
        prefs->SetInt(scoreTag, scoreValue, true);
    else
        SetScoreExtern(scoreTag, scoreValue);
}

void SocialsWrapper::GetScoreTable(std::string_view scoreTag, std::int32_t leadingPlayers, bool includePlayer,
                                   std::int32_t playersAround,
                                   std::function<void(std::shared_ptr<Interfaces::IScoreTable>)> onResolve,
                                   std::function<void()> onError) {
    LogMessage("GetScoreTable called.");
    // Both lists gain one entry per request, even for an empty callback, and are emptied together.
    // They must be filled before the hook runs, in case it answers at once.
    onScoreTableResolve.push_back(std::move(onResolve));
    onScoreTableError.push_back(std::move(onError));
    if (!IsEditor()) GetScoreTableExtern(scoreTag, leadingPlayers, includePlayer, playersAround);
}

void SocialsWrapper::OnEvent(CoreModules::ScorePlatformEvent eventToHandle) {
    // Take the pending requests first: a callback that asks again waits for the next answer.
    std::vector<std::function<void(std::int32_t)>> pending;
    // The event value goes to every callback queued so far, whichever request it came from.
    // Walking a local list also means that a callback calling GetScore cannot invalidate the
    // iterators.
    pending.swap(onScoreValueResolve);
    // The newest request is served first: callbacks queued as A, B, C run as C, B, A. Empty ones
    // are skipped.
    for (auto callback = pending.rbegin(); callback != pending.rend(); ++callback)
        if (*callback) (*callback)(eventToHandle.ScoreValue());
}

void SocialsWrapper::OnEvent(CoreModules::ScoreTablePlatformEvent eventToHandle) {
    std::vector<std::function<void(std::shared_ptr<Interfaces::IScoreTable>)>> resolves;
    std::vector<std::function<void()>> errors;
    // Both lists are taken whatever the outcome, so one answer settles a request entirely: the
    // callbacks of the side that is not run are dropped with these locals.
    resolves.swap(onScoreTableResolve);
    errors.swap(onScoreTableError);

    // A null table is the mark of failure. An error event never fills it, and neither does text
    // that cannot be read, so both end in the error callbacks.
    std::shared_ptr<Interfaces::IScoreTable> table;
    if (eventToHandle.EventType() != CoreInterfaces::EventType::Error) {
        try {
            const nlohmann::json parsed = engine::ParseJson(eventToHandle.EventValue());
            // An empty array passes this test and makes a table with Count() 0, which still counts
            // as a success.
            if (!parsed.is_array()) throw std::invalid_argument("the text is not a JSON array");
            table = std::make_shared<ScoreTable>(parsed.get<std::vector<Interfaces::PlayerScore>>());
        } catch (const std::exception& error) {
            eventAggregator->Publish(LoggerSharedEvent::CreateError(
                this, std::string("Score table could not be read: ") + error.what() + "."));
        }
    }
    if (table) {
        // All the success callbacks share this one table, which is kept alive by whoever holds on
        // to the pointer.
        for (auto callback = resolves.rbegin(); callback != resolves.rend(); ++callback)
            if (*callback) (*callback)(table);
    } else {
        for (auto callback = errors.rbegin(); callback != errors.rend(); ++callback)
            if (*callback) (*callback)();
    }
}

}  // namespace dorvane::VantorGames::CommonModules
