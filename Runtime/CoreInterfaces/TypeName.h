#pragma once
// Type names for the SDK's type-keyed services and its log records.
//
//   TypeName<T>()      the full, dotted, namespace-qualified name of T, computed at compile time
//                      ("dorvane.VantorGames.Interfaces.IAds"); no registration per type.
//   ShortTypeName(obj) the short name of the dynamic class of obj, without namespace
//                      ("HostAudio"), as a log record's source name.
//
// TypeName reads the compiler's own spelling of T from __PRETTY_FUNCTION__ (GCC and Clang),
// so it needs no RTTI and costs nothing at run time. Template arguments keep the compiler's
// spelling with "::" turned into "." as well; only the identity of a name matters there.

#include <array>
#include <cstddef>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <cxxabi.h>

namespace dorvane::VantorGames::CoreInterfaces {

namespace detail {

template <class T>
constexpr auto RawTypeSignature() {
#if defined(__clang__) || defined(__GNUC__)
    return std::string_view(__PRETTY_FUNCTION__);
#else
#error "TypeName needs __PRETTY_FUNCTION__ (GCC or Clang)"
#endif
}

// GCC: "constexpr auto ...RawTypeSignature() [with T = ns::X]"; Clang: "auto ...() [T = ns::X]".
// The signature is spelled without any typedef, so T runs to the last ']'.
template <class T>
constexpr std::string_view RawTypeName() {
    constexpr std::string_view signature = RawTypeSignature<T>();
    constexpr std::string_view marker = "T = ";
    constexpr std::size_t begin = signature.find(marker) + marker.size();
    constexpr std::size_t end = signature.rfind(']');
    static_assert(signature.find(marker) != std::string_view::npos && end > begin,
                  "unexpected __PRETTY_FUNCTION__ layout");
    return signature.substr(begin, end - begin);
}

constexpr std::size_t DottedSize(std::string_view raw) {
    std::size_t size = 0;
    for (std::size_t i = 0; i < raw.size(); ++i, ++size)
        if (raw[i] == ':' && i + 1 < raw.size() && raw[i + 1] == ':') ++i;
    return size;
}

template <std::size_t N>
constexpr std::array<char, N + 1> ToDotted(std::string_view raw) {
    std::array<char, N + 1> out{};
    std::size_t o = 0;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] == ':' && i + 1 < raw.size() && raw[i + 1] == ':') {
            out[o++] = '.';
            ++i;
        } else {
            out[o++] = raw[i];
        }
    }
    out[N] = '\0';
    return out;
}

template <class T>
struct DottedTypeName {
    static constexpr std::string_view raw = RawTypeName<T>();
    static constexpr std::size_t size = DottedSize(raw);
    static constexpr std::array<char, size + 1> text = ToDotted<size>(raw);
};

// "a::b::Outer::Inner<x::Y>" -> "Inner<x::Y>": the part after the last "::" that is not inside
// template arguments or a function signature (local classes: "f()::Local").
inline std::string StripNamespace(std::string_view name) {
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        if (c == '<' || c == '(')
            ++depth;
        else if (c == '>' || c == ')')
            --depth;
        else if (depth == 0 && c == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            start = i + 2;
            ++i;
        }
    }
    return std::string(name.substr(start));
}

inline std::string Demangle(const char* mangled) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(mangled);
}

}  // namespace detail

// Full dotted name of T, e.g. "dorvane.VantorGames.Interfaces.IAds". The view points at static
// storage and stays valid for the program's life.
template <class T>
constexpr std::string_view TypeName() noexcept {
    using Names = detail::DottedTypeName<T>;
    return std::string_view(Names::text.data(), Names::size);
}

// Short name of a class without its namespace ("HostAudio"). Demangles once per type and keeps
// the result. Main thread only, like every SDK call (the system's only lock is the facade's).
inline const std::string& ShortTypeName(const std::type_info& type) {
    static std::unordered_map<std::type_index, std::string> cache;
    auto found = cache.find(std::type_index(type));
    if (found == cache.end())
        found = cache.emplace(std::type_index(type), detail::StripNamespace(detail::Demangle(type.name()))).first;
    return found->second;
}

// Short name of the dynamic (most derived) class of obj when it is polymorphic, else of T.
template <class T>
const std::string& ShortTypeName(const T& obj) {
    return ShortTypeName(typeid(obj));
}

}  // namespace dorvane::VantorGames::CoreInterfaces
