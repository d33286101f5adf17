/*
 * Interface for sharing, rating and leaderboard actions. Requests that produce data return void
 * and deliver their answer through a callback, while the others report no outcome to the caller.
 */
#pragma once
// The social service handed out as VantorSDK::Socials, operations in slot order.
// Callbacks may be empty.

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "Runtime/Interfaces/Socials/IScoreTable.h"

namespace dorvane::VantorGames::Interfaces {

class ISocials {
public:
    virtual ~ISocials() = default;

    virtual void ShareThisGame() = 0;
    virtual void SuggestGames() = 0;
    virtual void RequestGameRating() = 0;
    // Takes no error callback, so this signature gives a failed lookup no separate answer.
    virtual void GetScore(std::string_view scoreTag, std::function<void(std::int32_t)> onScoreValueResolve) = 0;
    virtual void SetScore(std::string_view scoreTag, std::int32_t scoreValue) = 0;
    virtual void InvokeLeaderboard(std::string_view scoreTag) = 0;
    // The table arrives as a shared_ptr, so a receiver may keep it after the callback returns.
    virtual void GetScoreTable(std::string_view scoreTag, std::int32_t leadingPlayers, bool includePlayer,
                               std::int32_t playersAround,
                               std::function<void(std::shared_ptr<IScoreTable>)> onScoreTableResolve,
                               std::function<void()> onScoreTableError) = 0;
};

}  // namespace dorvane::VantorGames::Interfaces
