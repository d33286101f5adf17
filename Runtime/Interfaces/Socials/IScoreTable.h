#pragma once
// A leaderboard answer.

#include <cstdint>

#include "Runtime/Interfaces/Socials/PlayerScore.h"

namespace dorvane::VantorGames::Interfaces {

class IScoreTable {
public:
    virtual ~IScoreTable() = default;

    // The row at `index`; engine::ArgumentOutOfRangeException outside [0, Count()).
    virtual PlayerScore operator[](std::int32_t index) const = 0;
    virtual std::int32_t Count() const = 0;

    PlayerScore At(std::int32_t index) const { return (*this)[index]; }
};

}  // namespace dorvane::VantorGames::Interfaces
