/*
 * Defines the key and cursor-lock values that input events carry and InputState stores, together
 * with the tables that give their names as text. Key values run consecutively from zero because
 * InputState casts a key straight to an index into its held, down and up arrays. A key is thus
 * written in two places, the enum and its table, and a new one has to go into both.
 */
#pragma once
// Keys and mouse buttons as the game names them, independent of the window library.

#include "Engine/Core/EnumNames.h"

namespace engine {

// The key list and its name table stay in rows by hand; the formatter would give every key a line.
// clang-format off
enum class KeyCode {
    // Zero, and the default key of an InputEvent, so events that concern no key carry this value.
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Space, Escape, Tab, Return, Backspace, LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    UpArrow, DownArrow, LeftArrow, RightArrow,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    // Mouse buttons share the enum with the keyboard, so the same arrays and GetKey calls serve
    // both.
    Mouse0, Mouse1, Mouse2,
    // Has to stay last: its value, 67, is the number of entries before it and sizes InputState's
    // arrays. A key placed after it would index past their end. It is not a key, so the name table
    // has no row for it.
    Count,
};

enum class CursorLockMode { None, Locked, Confined };

}  // namespace engine

template <>
struct engine::EnumTraits<engine::CursorLockMode> {
    static constexpr engine::EnumEntry<engine::CursorLockMode> entries[] = {
        {engine::CursorLockMode::None, "None"},
        {engine::CursorLockMode::Locked, "Locked"},
        {engine::CursorLockMode::Confined, "Confined"},
    };
};

template <>
struct engine::EnumTraits<engine::KeyCode> {
    using K = engine::KeyCode;
    static constexpr engine::EnumEntry<K> entries[] = {
        {K::None, "None"}, {K::A, "A"}, {K::B, "B"}, {K::C, "C"}, {K::D, "D"}, {K::E, "E"},
        {K::F, "F"}, {K::G, "G"}, {K::H, "H"}, {K::I, "I"}, {K::J, "J"}, {K::K, "K"},
        {K::L, "L"}, {K::M, "M"}, {K::N, "N"}, {K::O, "O"}, {K::P, "P"}, {K::Q, "Q"},
        {K::R, "R"}, {K::S, "S"}, {K::T, "T"}, {K::U, "U"}, {K::V, "V"}, {K::W, "W"},
        {K::X, "X"}, {K::Y, "Y"}, {K::Z, "Z"}, {K::Alpha0, "Alpha0"}, {K::Alpha1, "Alpha1"}, {K::Alpha2, "Alpha2"},
        {K::Alpha3, "Alpha3"}, {K::Alpha4, "Alpha4"}, {K::Alpha5, "Alpha5"}, {K::Alpha6, "Alpha6"}, {K::Alpha7, "Alpha7"}, {K::Alpha8, "Alpha8"},
        {K::Alpha9, "Alpha9"}, {K::Space, "Space"}, {K::Escape, "Escape"}, {K::Tab, "Tab"}, {K::Return, "Return"}, {K::Backspace, "Backspace"},
        {K::LeftShift, "LeftShift"}, {K::RightShift, "RightShift"}, {K::LeftControl, "LeftControl"}, {K::RightControl, "RightControl"}, {K::LeftAlt, "LeftAlt"}, {K::RightAlt, "RightAlt"},
        {K::UpArrow, "UpArrow"}, {K::DownArrow, "DownArrow"}, {K::LeftArrow, "LeftArrow"}, {K::RightArrow, "RightArrow"}, {K::F1, "F1"}, {K::F2, "F2"},
        {K::F3, "F3"}, {K::F4, "F4"}, {K::F5, "F5"}, {K::F6, "F6"}, {K::F7, "F7"}, {K::F8, "F8"},
        {K::F9, "F9"}, {K::F10, "F10"}, {K::F11, "F11"}, {K::F12, "F12"}, {K::Mouse0, "Mouse0"}, {K::Mouse1, "Mouse1"},
        {K::Mouse2, "Mouse2"},
    };
};
// clang-format on
