#pragma once
// Reading a whole file that comes from outside the program (data assets, scenes, fonts, images,
// sounds, stores). Only a regular file is read: a device, a FIFO or a folder (also behind a
// link) would be read for ever or block. Each kind has a size cap, so a huge file is refused by
// name before it fills memory.

#include <cstdint>
#include <filesystem>
#include <string>

namespace engine {

// Caps by kind of file, in bytes.
inline constexpr std::uintmax_t kMaxDataFileBytes = std::uintmax_t{64} << 20;    // JSON data
inline constexpr std::uintmax_t kMaxFontFileBytes = std::uintmax_t{64} << 20;    // TrueType, collections
inline constexpr std::uintmax_t kMaxMediaFileBytes = std::uintmax_t{256} << 20;  // images, sounds

enum class FileReadStatus { Ok, Missing, NotRegular, TooLarge, Unreadable };

struct FileReadResult {
    FileReadStatus status = FileReadStatus::Missing;
    std::string bytes;  // the whole file when Ok
    std::uintmax_t maxBytes = 0;
    bool Ok() const noexcept { return status == FileReadStatus::Ok; }
    // Why it was not read, as the end of a sentence that begins with the file's name:
    // "is not a regular file", "is larger than 64 MB", ...
    std::string Reason() const;
};

// Checks `file` (following links) and reads it whole when it is a regular file of at most
// `maxBytes`.
FileReadResult ReadRegularFile(const std::filesystem::path& file, std::uintmax_t maxBytes);

// Whether `file` may be opened by a library that reads it itself: it exists, is a regular file
// and is at most `maxBytes` (an absent file is reported as Missing, not as an error).
FileReadStatus CheckRegularFile(const std::filesystem::path& file, std::uintmax_t maxBytes);

std::string FileReadReason(FileReadStatus status, std::uintmax_t maxBytes);

}  // namespace engine
