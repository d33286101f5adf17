#pragma once
// What every fuzz target sets up once per process: a quiet log (a fuzzer runs millions of
// inputs), the repository's Assets folder as the assets root (seeds name real assets), and
// every type the game, the engine and the SDK register, as the game has them at start-up.
// FuzzEnvironment.cpp defines libFuzzer's LLVMFuzzerInitialize to do it, for every target.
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

// Reads `text` as the data asset `file` (a path under Assets/Resources). A refusal must be a
// DataFileError that names the file; the assets it loaded on the way are dropped again, so a
// fuzzer does not grow the cache without end.
void ReadDataAsset(std::string_view target, const std::string& text, const std::string& file);

}  // namespace grell::fuzz
