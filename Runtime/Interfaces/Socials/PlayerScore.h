#pragma once
// One row of a leaderboard. Read from and written to JSON with the members
// name, position, score and pictureURL.

#include <cstdint>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "Runtime/Interfaces/JsonInteger.h"

namespace dorvane::VantorGames::Interfaces {

struct PlayerScore {
    std::string name;
    std::int32_t position = 0;
    std::int32_t score = 0;
    std::string pictureURL;

    PlayerScore() = default;
    PlayerScore(std::string givenName, std::int32_t givenPosition, std::int32_t givenScore, std::string givenPictureURL)
        : name(std::move(givenName)),
          position(givenPosition),
          score(givenScore),
          pictureURL(std::move(givenPictureURL)) {}

    friend bool operator==(const PlayerScore&, const PlayerScore&) = default;
};

inline void to_json(nlohmann::json& json, const PlayerScore& value) {
    json = nlohmann::json{
        {"name", value.name}, {"position", value.position}, {"score", value.score}, {"pictureURL", value.pictureURL}};
}

// Members that are missing keep their defaults, as a lenient JSON reader does. The numbers
// come from a web page: one that is not a 32-bit integer is refused (JsonInteger), not cast.
inline void from_json(const nlohmann::json& json, PlayerScore& value) {
    const auto integer = [&json](const char* member) {
        const auto found = json.find(member);
        return found == json.end() ? std::int32_t{0} : JsonInteger<std::int32_t>(*found);
    };
    value = PlayerScore(json.value("name", std::string()), integer("position"), integer("score"),
                        json.value("pictureURL", std::string()));
}

}  // namespace dorvane::VantorGames::Interfaces
