#pragma once
// Every SDK enumeration prints by name, with nothing but this header (which each enumeration's
// header includes): `ToString(EventSource::Countdown)` is "Countdown" and
// `std::cout << PlatformType::Unknown` writes "Unknown". A value without a name prints as its
// number, as in the SDK's log texts. Found by argument-dependent lookup in the namespaces that
// hold the SDK's enumerations, so a game calls them unqualified.

#include <ostream>
#include <string>

#include "Engine/Core/EnumNames.h"

namespace dorvane::VantorGames::CoreInterfaces {

template <engine::NamedEnum E>
std::string ToString(E value) {
    return engine::EnumName(value);
}

template <engine::NamedEnum E>
std::ostream& operator<<(std::ostream& out, E value) {
    return out << engine::EnumName(value);
}

}  // namespace dorvane::VantorGames::CoreInterfaces

namespace dorvane::VantorGames::Interfaces {

using CoreInterfaces::ToString;
using CoreInterfaces::operator<<;

}  // namespace dorvane::VantorGames::Interfaces
