#pragma once
// A font asset: a TrueType/OpenType file that the GUI backend rasterises at the sizes asked
// for. Loaded by path through Resources (".ttf", ".otf", ".ttc") or taken from the system.

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

class Font {
public:
    // An empty file means the backend's built-in font. A file whose name says "cjk" is taken
    // for a CJK font.
    explicit Font(std::filesystem::path file);
    Font(std::filesystem::path file, bool cjkGlyphs);
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::filesystem::path& File() const {
        Resolve();
        return file_;
    }
    const std::string& Name() const {
        Resolve();
        return name_;
    }
    // CJK fonts get the CJK glyph ranges; others only the Latin, Greek and Cyrillic ones.
    bool HasCjkGlyphs() const {
        Resolve();
        return cjk_;
    }

    // The system fonts pick their file when it is first asked for (File(), Name(),
    // HasCjkGlyphs()), not when they are named: each candidate is read and checked whole, a
    // CJK font's megabytes of glyphs too, which a run that never draws them should not pay.
    // DejaVu Sans from the system, or the built-in font where it is not installed.
    static const std::shared_ptr<Font>& Default();
    // Noto Sans CJK or WenQuanYi Micro Hei when installed; else the default font's file
    // without CJK glyphs (it draws as Default()).
    static const std::shared_ptr<Font>& Cjk();

private:
    struct SystemCandidates {
        std::vector<const char*> files;
        bool cjkGlyphs = false;
        const Font* fallback = nullptr;  // whose file is taken when no candidate is usable
    };
    explicit Font(SystemCandidates candidates);
    void Resolve() const;

    SystemCandidates candidates_;  // no files: the file was given
    mutable std::once_flag resolved_;
    mutable std::filesystem::path file_;
    mutable std::string name_;
    mutable bool cjk_ = false;
};

}  // namespace engine
