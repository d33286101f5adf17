#pragma once
// Names of enumeration values, for log texts ("Audio by Host.") and for data files, which
// may write an enum by name or by number. An enum opts in by specialising EnumTraits:
//
//   template <> struct engine::EnumTraits<Colour> {
//       static constexpr EnumEntry<Colour> entries[] = {{Colour::Red, "Red"}, {Colour::Blue, "Blue"}};
//   };

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

template <class E>
struct EnumEntry {
    E value;
    std::string_view name;
};

template <class E>
struct EnumTraits;  // specialise with `static constexpr EnumEntry<E> entries[]`

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires {
    EnumTraits<E>::entries;
};

// The name of a value; a value without a name prints as its number, as a C# enum would.
template <NamedEnum E>
std::string EnumName(E value) {
    for (const auto& entry : EnumTraits<E>::entries)
        if (entry.value == value) return std::string(entry.name);
    return std::to_string(static_cast<long long>(static_cast<std::underlying_type_t<E>>(value)));
}

template <NamedEnum E>
std::optional<E> EnumFromName(std::string_view name) {
    for (const auto& entry : EnumTraits<E>::entries)
        if (entry.name == name) return entry.value;
    return std::nullopt;
}

}  // namespace engine
