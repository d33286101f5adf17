/*
 * Holds the path, name and CJK flag of a font, either from a given file or from a list of system
 * candidates. The candidates are not read in the constructor but once, in Resolve. An empty path
 * stands for the built-in font.
 */
#include "Engine/UI/Font.h"

#include <algorithm>
#include <cctype>
#include <system_error>

#include "Engine/Core/FileRead.h"
#include "Engine/UI/Internal/FontCheck.h"

namespace engine {
namespace fs = std::filesystem;

namespace {
// The first candidate that is a font the GUI can use (a damaged or CFF-only system font is
// passed over for the next).
fs::path FirstUsable(const std::vector<const char*>& candidates) {
    // Unreadable files are passed over too; an empty path means that none would do.
    for (const char* candidate : candidates) {
        const FileReadResult read = ReadRegularFile(candidate, kMaxFontFileBytes);
        if (!read.Ok()) continue;
        if (CheckFontBytes(reinterpret_cast<const unsigned char*>(read.bytes.data()), read.bytes.size()).usable)
            return candidate;
    }
    return {};
}
}  // namespace

// Guesses the flag from the file name: "NotoSansCJK-Regular" contains "cjk" once in lower case.
// The path is copied, not moved, because the lambda reads it and the order in which arguments are
// evaluated is not fixed.
Font::Font(fs::path file)
    : Font(file, [&] {
          std::string lower = file.stem().string();
          std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
          return lower.find("cjk") != std::string::npos;
      }()) {}

Font::Font(fs::path file, bool cjkGlyphs) : file_(std::move(file)), cjk_(cjkGlyphs) {
    name_ = file_.empty() ? "Built-in" : file_.stem().string();
}

Font::Font(SystemCandidates candidates) : candidates_(std::move(candidates)) {}

void Font::Resolve() const {
    // Fonts made from a file have no candidates and keep what their constructor set.
    if (candidates_.files.empty()) return;
    // Threads arriving together wait here until the first has filled in the fields.
    std::call_once(resolved_, [this] {
        file_ = FirstUsable(candidates_.files);
        cjk_ = candidates_.cjkGlyphs;
        if (file_.empty() && candidates_.fallback != nullptr) {
            file_ = candidates_.fallback->File();
            // The flag has to describe the file really chosen, so it comes from the fallback as
            // well.
            cjk_ = candidates_.fallback->HasCjkGlyphs();
        }
        name_ = file_.empty() ? "Built-in" : file_.stem().string();
    });
}

const std::shared_ptr<Font>& Font::Default() {
    static const std::shared_ptr<Font> font(new Font(SystemCandidates{
        .files = {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "/system/fonts/DejaVuSans.ttf"}}));
    return font;
}

const std::shared_ptr<Font>& Font::Cjk() {
    // Calling Default() here builds that font first, so it is destroyed later and the raw fallback
    // pointer stays valid.
    static const std::shared_ptr<Font> font(new Font(SystemCandidates{
        .files = {"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
                  "/usr/share/fonts/noto-cjk/NotoSansCJK-Regular.ttc", "/system/fonts/NotoSansCJK-Regular.ttc",
                  "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"},
        .cjkGlyphs = true,
        .fallback = Default().get()}));
    return font;
}

}  // namespace engine
