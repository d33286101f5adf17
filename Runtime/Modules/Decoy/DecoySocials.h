#pragma once
// The social service of this system, on SocialsWrapper: sharing, suggestions,
// ratings and leaderboards do nothing; scores are kept in the default prefs container under
// their tag (written at once); score and table requests are answered with SocialsPlatformEvent
// records (score 0, no table), which nothing turns into the ScorePlatformEvent /
// ScoreTablePlatformEvent the wrapper waits for, so their callbacks stay pending.

#include <cstdint>
#include <memory>
#include <string_view>

#include "Runtime/Modules/Common/SocialsWrapper.h"

namespace dorvane::VantorGames::DecoyModules {

class DecoySocials final : public CommonModules::SocialsWrapper {
public:
    DecoySocials(std::shared_ptr<CoreInterfaces::IEventAggregator> givenEventAggregator,
                 std::shared_ptr<Interfaces::IPrefs> givenPrefs)
        : SocialsWrapper(std::move(givenEventAggregator), std::move(givenPrefs)) {}

protected:
    void ShareThisGameExtern() override {}
    void SuggestGamesExtern() override {}
    void RequestGameRatingExtern() override {}
    void InvokeLeaderboardExtern(std::string_view) override {}
    void SetScoreExtern(std::string_view scoreTag, std::int32_t scoreValue) override;
    void GetScoreExtern(std::string_view scoreTag) override;
    void GetScoreTableExtern(std::string_view scoreTag, std::int32_t leadingPlayers, bool includePlayer,
                             std::int32_t playersAround) override;
};

}  // namespace dorvane::VantorGames::DecoyModules
