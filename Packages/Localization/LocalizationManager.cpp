/*
 * Keeps registered text setters in step with the current language. The manager owns the term table
 * and a registry of targets, while a Localize handle refers to that registry weakly, by id, and so
 * does nothing once the manager is gone. Adding a target, changing its term and switching language
 * all end in Apply, which looks the term up and calls the setter. A switch updates the targets
 * first and then calls the subscribers.
 */
#include "Packages/Localization/LocalizationManager.h"

#include "Engine/Core/Log.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace localization {

struct TargetRegistry {
    struct Target {
        std::string term;
        TextSetter setter;
        bool registered = true;
    };

    using Entry = std::pair<std::uint64_t, std::shared_ptr<Target>>;

    // Ids only grow, so appending keeps the list sorted by id (the order changes apply in).
    std::vector<Entry>::iterator Find(std::uint64_t id) {
        auto found = std::lower_bound(targets.begin(), targets.end(), id,
                                      [](const Entry& entry, std::uint64_t key) { return entry.first < key; });
        return found != targets.end() && found->first == id ? found : targets.end();
    }

    // SetTerm reaches Apply through this pointer, so it must stay the address of the manager that
    // owns the registry.
    const LocalizationManager* manager = nullptr;
    std::vector<Entry> targets;
    // Records made ahead by ReserveTargets, their term buffers sized for the table's terms.
    std::vector<std::shared_ptr<Target>> spare;
    // Starts at 1 because 0 marks a handle without a target, so Find(0) never matches.
    std::uint64_t nextId = 1;
};

// Held by shared pointer, so a handler that unsubscribes itself while running is not destroyed
// under its own call.
struct LocalizationManager::Handler {
    std::function<void()> function;
    bool subscribed = true;
};

// ---- Localize

Localize::Localize(Localize&& other) noexcept
    : registry_(std::move(other.registry_)), id_(std::exchange(other.id_, 0)) {}

Localize& Localize::operator=(Localize&& other) noexcept {
    if (this != &other) {
        // The target held so far must go first, or it would stay registered with no handle left to
        // remove it.
        Release();
        registry_ = std::move(other.registry_);
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

Localize::~Localize() { Release(); }

bool Localize::IsRegistered() const {
    auto registry = registry_.lock();
    return registry && registry->Find(id_) != registry->targets.end();
}

std::string Localize::Term() const {
    auto registry = registry_.lock();
    if (!registry) return {};
    auto found = registry->Find(id_);
    return found == registry->targets.end() ? std::string() : found->second->term;
}

void Localize::SetTerm(std::string term) {
    auto registry = registry_.lock();
    if (!registry) return;
    auto found = registry->Find(id_);
    if (found == registry->targets.end()) return;
    std::shared_ptr<TargetRegistry::Target> target = found->second;  // the setter may release us
    target->term = std::move(term);
    registry->manager->Apply(target->term, target->setter);
}

// Clearing both members makes a second call harmless, such as the destructor's after an explicit
// release.
void Localize::Release() {
    if (auto registry = registry_.lock()) {
        auto found = registry->Find(id_);
        if (found != registry->targets.end()) {
            found->second->registered = false;  // skipped by a change being applied now
            registry->targets.erase(found);
        }
    }
    registry_.reset();
    id_ = 0;
}

// ---- LocalizationManager

LocalizationManager::LocalizationManager(TermTable table)
    : table_(std::move(table)), targets_(std::make_shared<TargetRegistry>()) {
    // The table's first language is the starting one.
    if (!table_.Languages().empty()) current_ = table_.Languages().front();
    targets_->manager = this;
}

LocalizationManager::~LocalizationManager() = default;

bool LocalizationManager::SetCurrentLanguage(std::string_view languageName) {
    if (!table_.HasLanguage(languageName)) {
        engine::Log::Warning("Localization: no language named \"" + std::string(languageName) + "\"; keeping " +
                             current_ + ".");
        return false;
    }
    // Choosing the current language again succeeds without calling setters or handlers.
    if (languageName == current_) return true;
    // Changed before any callback runs, since Apply and TryGetTranslation read it: setters and
    // handlers already see the new language.
    current_ = std::string(languageName);

    // Snapshots, so setters and handlers may add or remove targets and handlers.
    std::vector<std::shared_ptr<TargetRegistry::Target>> targets;
    // A target added by a setter is missing from this snapshot but loses nothing, as AddTarget has
    // already applied the new language to it.
    for (const auto& [id, target] : targets_->targets) targets.push_back(target);
    for (const auto& target : targets)
        if (target->registered) Apply(target->term, target->setter);

    std::vector<std::shared_ptr<Handler>> handlers;
    // A handler subscribed during this loop is first called at the next switch.
    for (const auto& [token, handler] : languageChanged_) handlers.push_back(handler);
    for (const auto& handler : handlers)
        if (handler->subscribed) handler->function();
    return true;
}

std::optional<std::string> LocalizationManager::TryGetTranslation(std::string_view term, bool /*fixForRTL*/,
                                                                  int /*maxLineLengthForRTL*/,
                                                                  bool /*ignoreRTLnumbers*/,
                                                                  bool applyParameters) const {
    // The right-to-left options change nothing: every loaded language runs left to right.
    const std::string* text = table_.Find(term, current_);
    // Only this result tells a missing term from an empty text; GetTranslation returns an empty
    // string for both.
    if (!text) return std::nullopt;
    if (!applyParameters) return *text;

    std::string result;
    std::size_t at = 0;
    // With NAME set to "Bo", "Hi {[NAME]}!" has its opening at 3 and its close at 9: "Hi " is
    // copied, the four characters from 5 are looked up, "Bo" is added and the scan resumes at 11,
    // giving "Hi Bo!". Inserted values are not scanned again.
    for (std::size_t close; (close = text->find("]}", at)) != std::string::npos; at = close + 2) {
        // The nearest opening before the close, so a stray "{[" does not swallow a name.
        const std::size_t open = text->rfind("{[", close);
        // No opening, or one inside the part already consumed, means this close is stray: it is
        // copied as it stands. "a]}b" comes out unchanged.
        if (open == std::string::npos || open < at) {
            result.append(*text, at, close + 2 - at);
            continue;
        }
        result.append(*text, at, open - at);
        auto parameter = parameters_.find(std::string_view(*text).substr(open + 2, close - open - 2));
        // An unknown name keeps its whole marker in the result.
        if (parameter != parameters_.end())
            result += parameter->second;
        else
            result.append(*text, open, close + 2 - open);
    }
    result.append(*text, at, std::string::npos);
    return result;
}

std::string LocalizationManager::GetTranslation(std::string_view term, bool fixForRTL, int maxLineLengthForRTL,
                                                bool ignoreRTLnumbers, bool applyParameters) const {
    return TryGetTranslation(term, fixForRTL, maxLineLengthForRTL, ignoreRTLnumbers, applyParameters)
        .value_or(std::string());
}

// Affects later translations only: setters are not called again, and Apply hands them the table's
// text with its markers unreplaced.
void LocalizationManager::SetParameter(std::string name, std::string value) {
    parameters_.insert_or_assign(std::move(name), std::move(value));
}

void LocalizationManager::Apply(const std::string& term, const TextSetter& setter) const {
    // The table's own text is handed over: a copy would allocate for every longer text.
    const std::string* text = table_.Find(term, current_);
    if (!text) engine::Log::Warning("Localization: no text for \"" + term + "\" in " + current_ + ".");
    // A named string lets both branches below yield a reference; a temporary here would force a
    // copy of the table's text.
    static const std::string kNone;
    // A missing term still calls the setter, with an empty text, so wording from the previous
    // language does not linger.
    if (setter) setter(text ? *text : kNone);
}

// The setter runs once before this returns. The caller must keep the handle, because destroying it
// unregisters the target.
Localize LocalizationManager::AddTarget(std::string_view term, TextSetter setter) {
    const std::uint64_t id = targets_->nextId++;
    std::shared_ptr<TargetRegistry::Target> target;
    if (!targets_->spare.empty()) {
        target = std::move(targets_->spare.back());
        targets_->spare.pop_back();
        // Assigning reuses the buffer that ReserveTargets sized, where a new string would allocate
        // for a long term.
        target->term.assign(term);
        target->setter = std::move(setter);
    } else {
        target = std::make_shared<TargetRegistry::Target>(TargetRegistry::Target{std::string(term), std::move(setter)});
    }
    // Copied, not moved: the local pointer keeps the record alive for Apply even if the setter
    // adds targets and the vector reallocates.
    targets_->targets.emplace_back(id, target);
    // Made before the setter runs, so if that throws, the handle's destructor takes the target out
    // again.
    Localize handle(targets_, id);
    Apply(target->term, target->setter);
    return handle;
}

std::size_t LocalizationManager::TargetCount() const { return targets_->targets.size(); }

// Counted in bytes over all languages, with parameter markers unreplaced; 0 when no language has
// the term.
std::size_t LocalizationManager::LongestTranslation(std::string_view term) const {
    std::size_t longest = 0;
    for (const std::string& language : table_.Languages())
        if (const std::string* text = table_.Find(term, language)) longest = std::max(longest, text->size());
    return longest;
}

// Tops the spare records up to count rather than adding count: with 3 spare, asking for 5 makes 2.
// The terms are measured only when records are needed.
void LocalizationManager::ReserveTargets(std::size_t count) {
    std::size_t longestTerm = 0;
    if (targets_->spare.size() < count)
        for (const std::string& term : table_.Terms()) longestTerm = std::max(longestTerm, term.size());
    while (targets_->spare.size() < count) {
        auto target = std::make_shared<TargetRegistry::Target>();
        target->term.reserve(longestTerm);
        targets_->spare.push_back(std::move(target));
    }
    // With 10 targets registered and a count of 5, there is room for 15 before the list
    // reallocates.
    targets_->targets.reserve(targets_->targets.size() + count);
}

LanguageChangedToken LocalizationManager::SubscribeLanguageChanged(std::function<void()> handler) {
    const LanguageChangedToken token = nextToken_++;
    languageChanged_.emplace(token, std::make_shared<Handler>(Handler{std::move(handler)}));
    return token;
}

// Returns false for a token that is unknown or already removed. The flag is cleared before erasing
// because a switch in progress may still hold the handler in its snapshot.
bool LocalizationManager::UnsubscribeLanguageChanged(LanguageChangedToken token) {
    auto found = languageChanged_.find(token);
    if (found == languageChanged_.end()) return false;
    found->second->subscribed = false;
    languageChanged_.erase(found);
    return true;
}

}  // namespace localization
