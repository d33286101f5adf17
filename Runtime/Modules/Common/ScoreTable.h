/*
 * Wraps the rows of one leaderboard answer as a read-only table that hands out copies of its rows
 * after a bounds check.
 */
#pragma once
// A leaderboard answer as an array of rows.

#include <cstdint>
#include <utility>
#include <vector>

#include "Engine/Core/Exceptions.h"
#include "Runtime/Interfaces/Socials/IScoreTable.h"
#include "Runtime/Interfaces/Socials/PlayerScore.h"

namespace dorvane::VantorGames::CommonModules {

class ScoreTable final : public Interfaces::IScoreTable {
public:
    explicit ScoreTable(std::vector<Interfaces::PlayerScore> givenScores) : scores(std::move(givenScores)) {}

    // engine::ArgumentOutOfRangeException for an index outside the array.
    Interfaces::PlayerScore operator[](std::int32_t index) const override {
        // The sign is tested before the cast, which would turn -1 into a huge unsigned number.
        // With 3 rows, 0 to 2 pass and 3 throws; an empty table refuses every index.
        if (index < 0 || static_cast<std::size_t>(index) >= scores.size())
            throw engine::ArgumentOutOfRangeException("Index was outside the bounds of the array.");
        return scores[static_cast<std::size_t>(index)];
    }
    std::int32_t Count() const override { return static_cast<std::int32_t>(scores.size()); }

private:
    std::vector<Interfaces::PlayerScore> scores;
};

}  // namespace dorvane::VantorGames::CommonModules
