#pragma once
// The identity of a type as a key of the dependency container and the event aggregator: the
// address of one static record per type, so comparing and hashing are one pointer operation,
// and the record carries the type's full dotted name for error messages.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <type_traits>

#include "Runtime/CoreInterfaces/TypeName.h"

namespace dorvane::VantorGames::CoreInterfaces {

class TypeIdentity {
public:
    // The identity of exactly T (cv and reference qualifiers are dropped; no base or derived
    // type shares it).
    template <class T>
    static constexpr TypeIdentity Of() noexcept {
        return TypeIdentity(&Record<std::remove_cvref_t<T>>::record);
    }

    // "dorvane.VantorGames.Interfaces.IAds"
    constexpr std::string_view Name() const noexcept { return record_->name; }

    // A well-mixed hash of the record's address (Fibonacci hashing: the middle bits of the
    // product depend on every address bit), good in its low bits for power-of-two tables.
    std::size_t Hash() const noexcept {
        const std::uint64_t product =
            static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(record_)) * 0x9E3779B97F4A7C15ull;
        return static_cast<std::size_t>(product >> 32);
    }

    // The raw key: never null, equal for equal identities.
    constexpr const void* Key() const noexcept { return record_; }

    friend constexpr bool operator==(TypeIdentity a, TypeIdentity b) noexcept { return a.record_ == b.record_; }

private:
    struct RecordData {
        std::string_view name;
    };
    template <class T>
    struct Record {
        // An inline static member of a class template: one object, one address per program.
        static constexpr RecordData record{TypeName<T>()};
    };

    constexpr explicit TypeIdentity(const RecordData* record) noexcept : record_(record) {}

    const RecordData* record_;
};

}  // namespace dorvane::VantorGames::CoreInterfaces

template <>
struct std::hash<dorvane::VantorGames::CoreInterfaces::TypeIdentity> {
    std::size_t operator()(dorvane::VantorGames::CoreInterfaces::TypeIdentity id) const noexcept { return id.Hash(); }
};
