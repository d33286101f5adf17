/*
 * Measures a file before opening it, then reads it in blocks while counting again, and reports
 * failures as a status rather than an exception. CheckRegularFile does the measuring for
 * ReadRegularFile and can be called alone.
 */
#include "Engine/Core/FileRead.h"

#include <fstream>
#include <system_error>

namespace engine {
namespace fs = std::filesystem;

std::string FileReadReason(FileReadStatus status, std::uintmax_t maxBytes) {
    switch (status) {
    case FileReadStatus::Ok: return "was read";
    case FileReadStatus::Missing: return "cannot be read (missing or unreadable)";
    case FileReadStatus::NotRegular: return "is not a regular file";
    case FileReadStatus::TooLarge:
        // A cap of whole mebibytes prints as MB: 64 << 20 gives "64 MB", while 1500 gives "1500
        // bytes".
        return "is larger than " + (maxBytes % (1u << 20) == 0 ? std::to_string(maxBytes >> 20) + " MB"
                                                               : std::to_string(maxBytes) + " bytes");
    case FileReadStatus::Unreadable: return "cannot be read (missing or unreadable)";
    }
    return "cannot be read";
}

std::string FileReadResult::Reason() const { return FileReadReason(status, maxBytes); }

FileReadStatus CheckRegularFile(const fs::path& file, std::uintmax_t maxBytes) {
    std::error_code error;
    const fs::file_status status = fs::status(file, error);
    // A status query that fails for another reason also counts as Missing.
    if (error || status.type() == fs::file_type::not_found) return FileReadStatus::Missing;
    if (status.type() != fs::file_type::regular) return FileReadStatus::NotRegular;
    const std::uintmax_t size = fs::file_size(file, error);
    if (error) return FileReadStatus::Unreadable;
    if (size > maxBytes) return FileReadStatus::TooLarge;
    return FileReadStatus::Ok;
}

FileReadResult ReadRegularFile(const fs::path& file, std::uintmax_t maxBytes) {
    FileReadResult result;
    result.maxBytes = maxBytes;
    result.status = CheckRegularFile(file, maxBytes);
    if (!result.Ok()) return result;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        result.status = FileReadStatus::Unreadable;
        return result;
    }
    // Read at most one byte past the cap: a file that grew since it was measured is refused too.
    std::string bytes;
    char buffer[1 << 16];
    // The last short block makes read() fail, yet gcount() still holds its bytes: 70000 bytes
    // arrive as 65536, then 4464, and the next pass gets 0 and stops.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        bytes.append(buffer, static_cast<std::size_t>(in.gcount()));
        if (bytes.size() > maxBytes) {
            result.status = FileReadStatus::TooLarge;
            return result;
        }
    }
    // Reaching the end sets eof and fail but not bad, so only a real I/O error lands here.
    if (in.bad()) {
        result.status = FileReadStatus::Unreadable;
        return result;
    }
    // Filled only on success, so a failed result never carries partial data.
    result.bytes = std::move(bytes);
    return result;
}

}  // namespace engine
