/*
 * Puts one block of bytes on disk, carrying a single ok flag through write, flush, close and
 * rename so that reason keeps the first error met.
 */
#include "Engine/Core/FileWrite.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <system_error>

namespace engine {
namespace fs = std::filesystem;

bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string& reason) {
    const fs::path target(path);
    // A special file (a device, a FIFO) is written in place: it cannot be replaced by a rename.
    std::error_code error;
    const fs::file_status status = fs::status(target, error);
    const bool special = !error && fs::exists(status) && !fs::is_regular_file(status);
    std::string temporary = path;
    if (!special) {
        std::random_device random;
        // The same directory keeps both names on one filesystem, which a rename needs; the random
        // suffix keeps writers apart.
        temporary =
            (target.parent_path() / ("." + target.filename().string() + ".tmp-" + std::to_string(random()))).string();
    }
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (!file) {
        reason = std::strerror(errno);
        return false;
    }
    bool ok = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    if (!ok) reason = std::strerror(errno);
    // fwrite may only have filled the buffer, so a full disk can first show here or in fclose.
    if (std::fflush(file) != 0 && ok) {
        ok = false;
        reason = std::strerror(errno);
    }
    if (std::fclose(file) != 0 && ok) {
        ok = false;
        reason = std::strerror(errno);
    }
    // For a special file temporary is the path itself, so the remove below would delete the
    // target.
    if (special) return ok;
    if (ok) {
        fs::rename(temporary, target, error);
        if (error) {
            ok = false;
            reason = error.message();
        }
    }
    if (!ok) fs::remove(temporary, error);
    return ok;
}

}  // namespace engine
