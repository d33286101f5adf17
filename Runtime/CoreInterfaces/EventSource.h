#pragma once
// What an event is about. `Count` is the number of values; no event carries it.
// 32-bit; the value 0 is the default of every field of this type. Names: ToString or <<, EnumText.h.

#include <cstdint>

#include "Runtime/CoreInterfaces/EnumText.h"

namespace dorvane::VantorGames::CoreInterfaces {

enum class EventSource : std::int32_t {
    Interstitial = 0,
    Rewarded = 1,
    ResolvePrefs = 5,
    WritePrefs = 6,
    Countdown = 7,
    Constructor = 8,
    Preroll = 9,
    ApplicationFocus = 10,
    ApplicationPause = 11,
    WebDocumentPause = 12,
    ExternalPause = 13,
    ScoreTable = 14,
    ScoreValue = 15,
    Count = 16,
};

}  // namespace dorvane::VantorGames::CoreInterfaces

template <>
struct engine::EnumTraits<dorvane::VantorGames::CoreInterfaces::EventSource> {
    using E = dorvane::VantorGames::CoreInterfaces::EventSource;
    static constexpr EnumEntry<E> entries[] = {
        {E::Interstitial, "Interstitial"},
        {E::Rewarded, "Rewarded"},
        {E::ResolvePrefs, "ResolvePrefs"},
        {E::WritePrefs, "WritePrefs"},
        {E::Countdown, "Countdown"},
        {E::Constructor, "Constructor"},
        {E::Preroll, "Preroll"},
        {E::ApplicationFocus, "ApplicationFocus"},
        {E::ApplicationPause, "ApplicationPause"},
        {E::WebDocumentPause, "WebDocumentPause"},
        {E::ExternalPause, "ExternalPause"},
        {E::ScoreTable, "ScoreTable"},
        {E::ScoreValue, "ScoreValue"},
        {E::Count, "Count"},
    };
};
