#pragma once
// The SDK's languages; indexes texts and fonts.
// 32-bit; the value 0 is the default of every field of this type. Names: ToString or <<, EnumText.h.

#include <cstdint>

#include "Runtime/CoreInterfaces/EnumText.h"

namespace dorvane::VantorGames::Interfaces {

enum class LanguageType : std::int32_t {
    English = 0,
    Russian = 1,
    Japanese = 2,
    Chinese = 3,
    Turkish = 4,
    Hindi = 5,
    Korean = 6,
    Portuguese = 7,
    Indonesian = 8,
    German = 9,
    Spanish = 10,
    Italian = 11,
    Ukrainian = 12,
    Polish = 13,
    French = 14,
};

}  // namespace dorvane::VantorGames::Interfaces

template <>
struct engine::EnumTraits<dorvane::VantorGames::Interfaces::LanguageType> {
    using E = dorvane::VantorGames::Interfaces::LanguageType;
    static constexpr EnumEntry<E> entries[] = {
        {E::English, "English"},     {E::Russian, "Russian"},       {E::Japanese, "Japanese"},
        {E::Chinese, "Chinese"},     {E::Turkish, "Turkish"},       {E::Hindi, "Hindi"},
        {E::Korean, "Korean"},       {E::Portuguese, "Portuguese"}, {E::Indonesian, "Indonesian"},
        {E::German, "German"},       {E::Spanish, "Spanish"},       {E::Italian, "Italian"},
        {E::Ukrainian, "Ukrainian"}, {E::Polish, "Polish"},         {E::French, "French"},
    };
};
