#pragma once
// The persistent key-value store: text values under text keys, in an SQLite file in the
// user's data folder. Reads see writes at once (the store keeps every value in memory); the
// writes of one frame reach the file in one transaction at the end of the frame (Commit), so
// a crash at any moment leaves each key at its old or its new value (SQLite in WAL mode).
// A file that cannot be opened or is corrupt, or whose schema is not the one this store writes
// (a file made by someone else: its triggers and views never run), is moved aside with a
// warning and a fresh store is used; where it cannot be moved, the session runs in memory. A
// store that can be read but not written (a read-only folder) keeps its saved values, those only
// in its write-ahead log included, and runs on in memory. A commit that fails for a while (a
// full disk) warns once and keeps the changes pending for the next one; one that fails for good
// (the file refuses writes) warns once and the session goes on in memory. Main thread only.

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "Engine/Core/Engine.h"

namespace engine {

class KeyValueStore final : public EngineSubsystem {
public:
    // Never fails; see Persistent() for whether a file backs the store.
    static std::unique_ptr<KeyValueStore> Open(const std::filesystem::path& file);
    // A store with no file, for tests and tools.
    static std::unique_ptr<KeyValueStore> InMemory();
    ~KeyValueStore() override;

    std::optional<std::string> Get(const std::string& key) const;
    void Set(const std::string& key, std::string value);
    bool Has(const std::string& key) const { return values_.count(key) != 0; }
    void Delete(const std::string& key);
    void DeleteAll();

    // Writes the pending changes in one transaction. False (with one warning per failure
    // streak) when the file cannot take them; they stay pending.
    bool Commit();
    bool HasPendingChanges() const { return !pending_.empty() || clearPending_; }
    bool Persistent() const { return db_ != nullptr; }
    const std::filesystem::path& File() const { return file_; }

    void EndFrame() override { Commit(); }

private:
    KeyValueStore() = default;
    enum class OpenMode { ReadWrite, ReadOnly, Immutable };
    enum class OpenResult { Opened, Failed, Untrusted };  // Untrusted: see untrusted_
    OpenResult OpenFile(const std::filesystem::path& file, OpenMode mode);
    OpenResult OpenPrivateCopy(const std::filesystem::path& file);
    void Close();

    struct Database;
    Database* db_ = nullptr;
    std::filesystem::path file_;
    std::map<std::string, std::string> values_;
    std::map<std::string, std::optional<std::string>> pending_;  // nullopt: delete
    bool clearPending_ = false;
    bool warned_ = false;
    std::string untrusted_;  // why the file is not one this store wrote
};

// Static facade over the store the application opened.
class PlayerPrefs {
public:
    static void Bind(KeyValueStore* store);
    static KeyValueStore* Store();
    static std::string GetString(const std::string& key, const std::string& defaultValue = {});
    static void SetString(const std::string& key, std::string value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // Commits now instead of at the end of the frame.
    static void Save();
};

}  // namespace engine
