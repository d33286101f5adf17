#pragma once
// A font asset: a TrueType/OpenType file that the GUI backend rasterises at the sizes asked
// for. Loaded by path through Resources (".ttf", ".otf", ".ttc") or taken from the system.

#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class Font {
public:
    // An empty file means the backend's built-in font. A file whose name says "cjk" is taken
    // for a CJK font.
    explicit Font(std::filesystem::path file);
    Font(std::filesystem::path file, bool cjkGlyphs);

    const std::filesystem::path& File() const { return file_; }
    const std::string& Name() const { return name_; }
    // CJK fonts get the CJK glyph ranges; others only the Latin, Greek and Cyrillic ones.
    bool HasCjkGlyphs() const { return cjk_; }

    // DejaVu Sans from the system, or the built-in font where it is not installed.
    static const std::shared_ptr<Font>& Default();
    // Noto Sans CJK or WenQuanYi Micro Hei when installed, else Default().
    static const std::shared_ptr<Font>& Cjk();

private:
    std::filesystem::path file_;
    std::string name_;
    bool cjk_ = false;
};

}  // namespace engine
