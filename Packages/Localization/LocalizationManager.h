#pragma once
// The game's text localization: a current language chosen by name, term lookup, and scene
// texts ("Localize" targets) that follow every change of language.
//
// Right-to-left: none of the game's languages (English, Russian, Turkish, German, Spanish,
// French) is written right to left, so the right-to-left options of GetTranslation leave
// the text as it is. Main thread only; every callback runs inside the call that causes it.

#include "Packages/Localization/TermTable.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace localization {

class LocalizationManager;
struct TargetRegistry;

// Receives the translated text (UTF-8; empty when the term has none in the language).
using TextSetter = std::function<void(const std::string& text)>;

// A registered scene text: its setter is called with the term's translation now and after
// every change of language, until the handle is released or destroyed. Move-only. A
// handle that outlives its manager is inert.
class Localize {
public:
    Localize() = default;
    Localize(Localize&& other) noexcept;
    Localize& operator=(Localize&& other) noexcept;
    Localize(const Localize&) = delete;
    Localize& operator=(const Localize&) = delete;
    ~Localize();

    bool IsRegistered() const;
    // Empty once released.
    std::string Term() const;
    // Shows the new term's translation at once.
    void SetTerm(std::string term);
    void Release();

private:
    friend class LocalizationManager;
    Localize(std::weak_ptr<TargetRegistry> registry, std::uint64_t id) : registry_(std::move(registry)), id_(id) {}

    std::weak_ptr<TargetRegistry> registry_;
    std::uint64_t id_ = 0;
};

using LanguageChangedToken = std::uint64_t;

class LocalizationManager {
public:
    // Starts in the table's first language.
    explicit LocalizationManager(TermTable table);
    ~LocalizationManager();
    LocalizationManager(const LocalizationManager&) = delete;
    LocalizationManager& operator=(const LocalizationManager&) = delete;

    const TermTable& Table() const { return table_; }
    const std::string& CurrentLanguage() const { return current_; }

    // A known name that differs from the current one re-applies every target, then tells
    // the language-changed handlers. An unknown name logs a warning and keeps the current
    // language (false).
    bool SetCurrentLanguage(std::string_view languageName);

    // The term's text in the current language; empty when there is none (TryGetTranslation
    // tells that case apart). With applyParameters, each "{[NAME]}" whose NAME was given to
    // SetParameter is replaced by its value; other text stays as written.
    std::string GetTranslation(std::string_view term, bool fixForRTL = true, int maxLineLengthForRTL = 0,
                               bool ignoreRTLnumbers = true, bool applyParameters = false) const;
    std::optional<std::string> TryGetTranslation(std::string_view term, bool fixForRTL = true,
                                                 int maxLineLengthForRTL = 0, bool ignoreRTLnumbers = true,
                                                 bool applyParameters = false) const;

    void SetParameter(std::string name, std::string value);

    // Registers a scene text and shows its translation at once.
    [[nodiscard]] Localize AddTarget(std::string_view term, TextSetter setter);
    std::size_t TargetCount() const;
    // Keeps room for `count` more targets than are registered now, so that a scene's texts
    // that register later (when their objects are first shown) allocate nothing here, as long
    // as their terms are terms of the table and their setters fit std::function's own buffer.
    void ReserveTargets(std::size_t count);
    // The length in bytes of the term's longest text over all languages (0 for an unknown
    // term), so a text can make room for every language it may be switched to.
    std::size_t LongestTranslation(std::string_view term) const;

    // Handlers read CurrentLanguage(); one may subscribe or unsubscribe during delivery.
    LanguageChangedToken SubscribeLanguageChanged(std::function<void()> handler);
    bool UnsubscribeLanguageChanged(LanguageChangedToken token);

private:
    friend class Localize;
    struct Handler;

    void Apply(const std::string& term, const TextSetter& setter) const;

    TermTable table_;
    std::string current_;
    std::map<std::string, std::string, std::less<>> parameters_;
    std::shared_ptr<TargetRegistry> targets_;
    std::map<LanguageChangedToken, std::shared_ptr<Handler>> languageChanged_;
    LanguageChangedToken nextToken_ = 1;
};

}  // namespace localization
