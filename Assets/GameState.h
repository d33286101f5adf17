#pragma once
// Where the round stands, as the ad scheduler sees it: timed interstitials run only while
// `Playing`. Scenes may write a value by name or by number.

#include <cstdint>

#include "Engine/Core/EnumNames.h"

enum class GameState : std::int32_t {
    Wait = 0,
    Playing = 1,
    End = 2,
};

template <>
struct engine::EnumTraits<GameState> {
    static constexpr EnumEntry<GameState> entries[] = {
        {GameState::Wait, "Wait"},
        {GameState::Playing, "Playing"},
        {GameState::End, "End"},
    };
};
