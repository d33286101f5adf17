#pragma once
// The base of the social service: logging, the editor rules and the pending
// callbacks; a derived module supplies the platform calls (`...Extern`).
//
// Score and table requests leave their callbacks on last-in-first-out stacks until the
// platform answers with ScorePlatformEvent / ScoreTablePlatformEvent; an answer resolves every
// pending request of its kind, newest first. Requests made by a callback while an answer is
// being delivered wait for the next answer.
//
// Subscribes in its constructor and unsubscribes in its destructor; the aggregator must
// outlive it (it is shared). Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "Runtime/CoreInterfaces/IEventAggregator.h"
#include "Runtime/CoreInterfaces/ISubscriber.h"
#include "Runtime/Interfaces/Prefs/IPrefs.h"
#include "Runtime/Interfaces/Socials/IScoreTable.h"
#include "Runtime/Interfaces/Socials/ISocials.h"
#include "Runtime/Modules/Core/EventAggregator/PlatformEvents/ScorePlatformEvent.h"
#include "Runtime/Modules/Core/EventAggregator/PlatformEvents/ScoreTablePlatformEvent.h"

namespace dorvane::VantorGames::CommonModules {

class SocialsWrapper : public Interfaces::ISocials,
                       public CoreInterfaces::ISubscriber<CoreModules::ScorePlatformEvent>,
                       public CoreInterfaces::ISubscriber<CoreModules::ScoreTablePlatformEvent> {
public:
    SocialsWrapper(std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator,
                   std::shared_ptr<Interfaces::IPrefs> prefs);
    ~SocialsWrapper() override;
    SocialsWrapper(const SocialsWrapper&) = delete;
    SocialsWrapper& operator=(const SocialsWrapper&) = delete;

    // Log "<Operation> called."; outside the editor then call the provider.
    void ShareThisGame() override;
    void SuggestGames() override;
    void RequestGameRating() override;
    void InvokeLeaderboard(std::string_view scoreTag) override;

    // Keeps the callback pending; outside the editor asks the provider.
    void GetScore(std::string_view scoreTag, std::function<void(std::int32_t)> onScoreValueResolve) override;
    // Inside the editor stores the score with prefs.SetInt(tag, value, important); outside it
    // hands it to the provider.
    void SetScore(std::string_view scoreTag, std::int32_t scoreValue) override;
    // Logs "GetScoreTable called.", keeps both callbacks pending; outside the editor asks the
    // provider.
    void GetScoreTable(std::string_view scoreTag, std::int32_t leadingPlayers, bool includePlayer,
                       std::int32_t playersAround,
                       std::function<void(std::shared_ptr<Interfaces::IScoreTable>)> onScoreTableResolve,
                       std::function<void()> onScoreTableError) override;

    // Calls every pending score callback (newest first, empty ones skipped) with the score.
    void OnEvent(CoreModules::ScorePlatformEvent eventToHandle) override;
    // Reads the event's text as a JSON array of PlayerScore objects and calls every pending
    // table callback with the table (newest first). When the event is of type Error or its
    // text is not such an array, calls the pending error callbacks instead (the second case
    // also logs an error). Either way both stacks are emptied.
    void OnEvent(CoreModules::ScoreTablePlatformEvent eventToHandle) override;

    std::size_t PendingScoreRequests() const noexcept { return onScoreValueResolve.size(); }
    std::size_t PendingScoreTableRequests() const noexcept { return onScoreTableResolve.size(); }

protected:
    virtual void ShareThisGameExtern() = 0;
    virtual void SuggestGamesExtern() = 0;
    virtual void RequestGameRatingExtern() = 0;
    virtual void GetScoreExtern(std::string_view scoreTag) = 0;
    virtual void SetScoreExtern(std::string_view scoreTag, std::int32_t scoreValue) = 0;
    virtual void InvokeLeaderboardExtern(std::string_view scoreTag) = 0;
    virtual void GetScoreTableExtern(std::string_view scoreTag, std::int32_t leadingPlayers, bool includePlayer,
                                     std::int32_t playersAround) = 0;

    void LogMessage(std::string_view message);

    std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator;
    std::shared_ptr<Interfaces::IPrefs> prefs;

    // Last in, first out (the back is the top).
    std::vector<std::function<void(std::int32_t)>> onScoreValueResolve;
    std::vector<std::function<void(std::shared_ptr<Interfaces::IScoreTable>)>> onScoreTableResolve;
    std::vector<std::function<void()>> onScoreTableError;
};

}  // namespace dorvane::VantorGames::CommonModules
