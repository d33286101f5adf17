#pragma once
// What every fuzz target sets up once per process: a quiet log (a fuzzer runs millions of
// inputs), the repository's Assets folder as the assets root (seeds name real assets), and
// every type the game, the engine and the SDK register, as the game has them at start-up.
// Also the one rule of every target: an exception type the reader does not promise is a finding.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace grell::fuzz {

void PrepareEnvironment();

inline std::string TextOf(const std::uint8_t* data, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

// Reports an exception no reader promises and stops the run, so libFuzzer keeps the input.
[[noreturn]] void UnexpectedException(std::string_view target, const char* what);

}  // namespace grell::fuzz
