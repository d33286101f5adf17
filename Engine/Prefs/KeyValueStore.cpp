#include "Engine/Prefs/KeyValueStore.h"

#include <chrono>
#include <system_error>

#include <sqlite3.h>

#include "Engine/Core/Log.h"

namespace engine {
namespace fs = std::filesystem;

struct KeyValueStore::Database {
    sqlite3* handle = nullptr;
};

namespace {
KeyValueStore* boundStore = nullptr;

bool Exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

// Moves a file (and its WAL companions) aside so a fresh store can start; keeps the old one
// for whoever wants to look at it.
void MoveAside(const fs::path& file) {
    auto stamp =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    fs::path aside = file;
    aside += ".broken-" + std::to_string(stamp);
    std::error_code ec;
    fs::rename(file, aside, ec);
    for (const char* suffix : {"-wal", "-shm"}) {
        fs::path companion = file;
        companion += suffix;
        fs::path companionAside = aside;
        companionAside += suffix;
        fs::rename(companion, companionAside, ec);
    }
    Log::Warning("The saved preferences at " + file.string() + " could not be read; moved to " + aside.string() +
                 " and starting fresh.");
}
// Whether a crash left committed changes in the -wal file that the main file does not hold yet.
bool HasWalContent(const fs::path& file) {
    fs::path wal = file;
    wal += "-wal";
    std::error_code ec;
    const auto size = fs::file_size(wal, ec);
    return !ec && size > 0;
}

// "file:<path>?immutable=1", with the characters a URI path cannot hold as they are escaped.
std::string ImmutableUri(const fs::path& file) {
    std::string uri = "file:";
    for (char c : fs::absolute(file).string()) {
        if (c == '%' || c == '?' || c == '#') {
            static const char hex[] = "0123456789ABCDEF";
            uri += '%';
            uri += hex[(static_cast<unsigned char>(c) >> 4) & 15];
            uri += hex[static_cast<unsigned char>(c) & 15];
        } else {
            uri += c;
        }
    }
    return uri + "?immutable=1";
}
}  // namespace

std::unique_ptr<KeyValueStore> KeyValueStore::InMemory() { return std::unique_ptr<KeyValueStore>(new KeyValueStore()); }

std::unique_ptr<KeyValueStore> KeyValueStore::Open(const fs::path& file) {
    std::unique_ptr<KeyValueStore> store(new KeyValueStore());
    store->file_ = file;
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    // A FIFO or device in the store's place would block the start or be read for ever.
    if (const fs::file_status status = fs::status(file, ec);
        !ec && fs::exists(status) && !fs::is_regular_file(status)) {
        Log::Warning("The saved preferences at " + file.string() +
                     " are not a regular file; this session keeps them in memory only.");
        store->file_.clear();
        return store;
    }
    if (store->OpenFile(file, false)) return store;
    if (fs::exists(file, ec)) {
        // A folder we cannot write to: keep what was saved, and run on in memory. A WAL store
        // needs its -shm file, which such a folder cannot get; with no -wal content left there is
        // nothing beyond the main file to read, so it is read as an immutable file.
        if (store->OpenFile(file, true) || (!HasWalContent(file) && store->OpenFile(file, true, true))) {
            store->Close();
            Log::Warning("The saved preferences at " + file.string() +
                         " cannot be written; changes this session are kept in memory only.");
            return store;
        }
        MoveAside(file);
        if (store->OpenFile(file, false)) return store;
    }
    Log::Warning("The saved preferences cannot be stored at " + file.string() +
                 "; this session keeps them in memory only.");
    return store;
}

bool KeyValueStore::OpenFile(const fs::path& file, bool readOnly, bool immutable) {
    sqlite3* handle = nullptr;
    int flags = readOnly ? SQLITE_OPEN_READONLY : (SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    std::string name = file.string();
    if (immutable) {
        flags |= SQLITE_OPEN_URI;
        name = ImmutableUri(file);
    }
    int rc = sqlite3_open_v2(name.c_str(), &handle, flags, nullptr);
    auto fail = [&] {
        if (handle) sqlite3_close(handle);
        values_.clear();
        return false;
    };
    if (rc != SQLITE_OK) return fail();
    sqlite3_busy_timeout(handle, 2000);
    // WAL + NORMAL: a commit is atomic and survives the process being killed at any moment.
    if (!readOnly) {
        if (!Exec(handle, "PRAGMA journal_mode=WAL;") || !Exec(handle, "PRAGMA synchronous=NORMAL;")) return fail();
        if (!Exec(handle, "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL);"))
            return fail();
    }
    sqlite3_stmt* check = nullptr;
    if (sqlite3_prepare_v2(handle, "PRAGMA quick_check;", -1, &check, nullptr) != SQLITE_OK) return fail();
    bool healthy = sqlite3_step(check) == SQLITE_ROW &&
                   std::string(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) == "ok";
    sqlite3_finalize(check);
    if (!healthy) return fail();
    sqlite3_stmt* select = nullptr;
    if (sqlite3_prepare_v2(handle, "SELECT key, value FROM prefs;", -1, &select, nullptr) != SQLITE_OK) return fail();
    values_.clear();
    // Read with their lengths, as they were written: a text may hold a NUL.
    auto column = [select](int index) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select, index));
        return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(select, index))) : std::string();
    };
    while ((rc = sqlite3_step(select)) == SQLITE_ROW) values_[column(0)] = column(1);
    sqlite3_finalize(select);
    if (rc != SQLITE_DONE) return fail();
    db_ = new Database{handle};
    return true;
}

KeyValueStore::~KeyValueStore() {
    if (boundStore == this) boundStore = nullptr;
    Commit();
    Close();
}

void KeyValueStore::Close() {
    if (!db_) return;
    sqlite3_close(db_->handle);
    delete db_;
    db_ = nullptr;
}

std::optional<std::string> KeyValueStore::Get(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

void KeyValueStore::Set(const std::string& key, std::string value) {
    values_[key] = value;
    pending_[key] = std::move(value);
}

void KeyValueStore::Delete(const std::string& key) {
    values_.erase(key);
    pending_[key] = std::nullopt;
}

void KeyValueStore::DeleteAll() {
    values_.clear();
    pending_.clear();
    clearPending_ = true;
}

bool KeyValueStore::Commit() {
    if (!HasPendingChanges()) return true;
    if (!db_) {
        // Memory only: nothing to write to, and nothing lost for this session.
        pending_.clear();
        clearPending_ = false;
        return false;
    }
    sqlite3* h = db_->handle;
    bool ok = Exec(h, "BEGIN IMMEDIATE;");
    if (ok && clearPending_) ok = Exec(h, "DELETE FROM prefs;");
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* remove = nullptr;
    if (ok)
        ok = sqlite3_prepare_v2(
                 h, "INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value=excluded.value;",
                 -1, &upsert, nullptr) == SQLITE_OK &&
             sqlite3_prepare_v2(h, "DELETE FROM prefs WHERE key=?1;", -1, &remove, nullptr) == SQLITE_OK;
    for (auto it = pending_.begin(); ok && it != pending_.end(); ++it) {
        sqlite3_stmt* statement = it->second ? upsert : remove;
        sqlite3_reset(statement);
        sqlite3_bind_text(statement, 1, it->first.data(), static_cast<int>(it->first.size()), SQLITE_TRANSIENT);
        if (it->second)
            sqlite3_bind_text(statement, 2, it->second->data(), static_cast<int>(it->second->size()), SQLITE_TRANSIENT);
        ok = sqlite3_step(statement) == SQLITE_DONE;
    }
    sqlite3_finalize(upsert);
    sqlite3_finalize(remove);
    if (ok) ok = Exec(h, "COMMIT;");
    if (!ok) {
        std::string reason = sqlite3_errmsg(h);
        Exec(h, "ROLLBACK;");
        if (!warned_)
            Log::Warning("The saved preferences could not be written to " + file_.string() + " (" + reason +
                         "); the game goes on and will try again.");
        warned_ = true;
        return false;
    }
    warned_ = false;
    pending_.clear();
    clearPending_ = false;
    return true;
}

void PlayerPrefs::Bind(KeyValueStore* store) { boundStore = store; }
KeyValueStore* PlayerPrefs::Store() { return boundStore; }

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    if (!boundStore) return defaultValue;
    return boundStore->Get(key).value_or(defaultValue);
}
void PlayerPrefs::SetString(const std::string& key, std::string value) {
    if (boundStore) boundStore->Set(key, std::move(value));
}
bool PlayerPrefs::HasKey(const std::string& key) { return boundStore && boundStore->Has(key); }
void PlayerPrefs::DeleteKey(const std::string& key) {
    if (boundStore) boundStore->Delete(key);
}
void PlayerPrefs::DeleteAll() {
    if (boundStore) boundStore->DeleteAll();
}
void PlayerPrefs::Save() {
    if (boundStore) boundStore->Commit();
}

}  // namespace engine
