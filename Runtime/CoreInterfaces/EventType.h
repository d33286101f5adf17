#pragma once
// What happened. `Count` is the number of values; no event carries it.
// 32-bit; the value 0 is the default of every field of this type. Names: ToString or <<, EnumText.h.

#include <cstdint>

#include "Runtime/CoreInterfaces/EnumText.h"

namespace dorvane::VantorGames::CoreInterfaces {

enum class EventType : std::int32_t {
    Begin = 0,
    Close = 1,
    Success = 2,
    Invoke = 3,
    Message = 4,
    Warning = 5,
    Error = 6,
    Request = 7,
    Loading = 8,
    Interrupt = 9,
    BeforePause = 11,
    AfterPause = 12,
    Count = 13,
};

}  // namespace dorvane::VantorGames::CoreInterfaces

template <>
struct engine::EnumTraits<dorvane::VantorGames::CoreInterfaces::EventType> {
    using E = dorvane::VantorGames::CoreInterfaces::EventType;
    static constexpr EnumEntry<E> entries[] = {
        {E::Begin, "Begin"},
        {E::Close, "Close"},
        {E::Success, "Success"},
        {E::Invoke, "Invoke"},
        {E::Message, "Message"},
        {E::Warning, "Warning"},
        {E::Error, "Error"},
        {E::Request, "Request"},
        {E::Loading, "Loading"},
        {E::Interrupt, "Interrupt"},
        {E::BeforePause, "BeforePause"},
        {E::AfterPause, "AfterPause"},
        {E::Count, "Count"},
    };
};
