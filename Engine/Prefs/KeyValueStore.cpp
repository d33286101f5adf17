#include "Engine/Prefs/KeyValueStore.h"

#include <chrono>
#include <cstdlib>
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
// for whoever wants to look at it. False, with nothing moved, when the folder does not allow it.
bool MoveAside(const fs::path& file, const std::string& why) {
    auto stamp =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    fs::path aside = file;
    aside += ".broken-" + std::to_string(stamp);
    std::error_code ec;
    fs::rename(file, aside, ec);
    if (ec) {
        Log::Warning("The saved preferences at " + file.string() + " " + why + "; they cannot be moved aside (" +
                     ec.message() +
                     "), so they are left as they are and this session keeps preferences in memory only.");
        return false;
    }
    for (const char* suffix : {"-wal", "-shm"}) {
        fs::path companion = file;
        companion += suffix;
        fs::path companionAside = aside;
        companionAside += suffix;
        fs::rename(companion, companionAside, ec);
    }
    Log::Warning("The saved preferences at " + file.string() + " " + why + "; moved to " + aside.string() +
                 " and starting fresh.");
    return true;
}

// A private folder under the system's temporary one, removed with its contents on the way out.
class PrivateFolder {
public:
    PrivateFolder() {
        std::error_code ec;
        std::string pattern = (fs::temp_directory_path(ec) / "grell-prefs-XXXXXX").string();
        if (!ec && ::mkdtemp(pattern.data())) path_ = pattern;
    }
    ~PrivateFolder() {
        std::error_code ec;
        if (!path_.empty()) fs::remove_all(path_, ec);
    }
    PrivateFolder(const PrivateFolder&) = delete;
    PrivateFolder& operator=(const PrivateFolder&) = delete;
    const fs::path& Path() const { return path_; }

private:
    fs::path path_;
};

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
    OpenResult result = store->OpenFile(file, OpenMode::ReadWrite);
    if (result == OpenResult::Opened) return store;
    std::string why = "could not be read";
    if (result == OpenResult::Untrusted) {
        why = store->untrusted_;
    } else if (fs::exists(file, ec)) {
        // A folder we cannot write to: keep what was saved, and run on in memory. A WAL store
        // needs its -shm file, which such a folder cannot get. With no -wal content left the main
        // file holds everything and is read as an immutable file; with some, the last commits are
        // only in the -wal, and a private copy of both (which SQLite may write) brings them in.
        result = store->OpenFile(file, OpenMode::ReadOnly);
        bool throughCopy = false;
        if (result == OpenResult::Failed) {
            throughCopy = HasWalContent(file);
            result = throughCopy ? store->OpenPrivateCopy(file) : store->OpenFile(file, OpenMode::Immutable);
        }
        if (result == OpenResult::Opened) {
            store->Close();
            if (throughCopy)
                Log::Warning("The saved preferences at " + file.string() +
                             " cannot be written; their last changes, held only in its write-ahead log, were read "
                             "from a private copy, and changes this session are kept in memory only.");
            else
                Log::Warning("The saved preferences at " + file.string() +
                             " cannot be written; changes this session are kept in memory only.");
            return store;
        }
        if (result == OpenResult::Untrusted) why = store->untrusted_;
    }
    if (fs::exists(file, ec)) {
        if (!MoveAside(file, why)) return store;  // said why; nothing was moved
        if (store->OpenFile(file, OpenMode::ReadWrite) == OpenResult::Opened) return store;
    }
    Log::Warning("The saved preferences cannot be stored at " + file.string() +
                 "; this session keeps them in memory only.");
    return store;
}

KeyValueStore::OpenResult KeyValueStore::OpenPrivateCopy(const fs::path& file) {
    // The copy is read whole by SQLite; a store far beyond any the game writes is not copied.
    constexpr std::uintmax_t kMaxCopyBytes = std::uintmax_t{256} << 20;
    fs::path wal = file;
    wal += "-wal";
    std::error_code ec;
    const std::uintmax_t bytes = fs::file_size(file, ec) + fs::file_size(wal, ec);
    if (ec || bytes > kMaxCopyBytes) return OpenResult::Failed;
    const PrivateFolder folder;
    if (folder.Path().empty()) return OpenResult::Failed;
    const fs::path copy = folder.Path() / "prefs.sqlite";
    fs::path copyWal = copy;
    copyWal += "-wal";
    if (!fs::copy_file(file, copy, ec) || !fs::copy_file(wal, copyWal, ec)) return OpenResult::Failed;
    const OpenResult result = OpenFile(copy, OpenMode::ReadWrite);
    Close();  // before the folder goes
    return result;
}

namespace {
// Whether the schema is the one this store writes: the table "prefs" with "key" (text, the
// primary key) and "value" (text), and nothing else (no trigger, view, index or other table).
// Empty: a new file. Sets `why` when it is something else.
enum class Schema { Ours, Empty, Foreign, Unreadable };
Schema CheckSchema(sqlite3* handle, std::string& why) {
    sqlite3_stmt* list = nullptr;
    if (sqlite3_prepare_v2(handle, "SELECT type, name FROM sqlite_master;", -1, &list, nullptr) != SQLITE_OK)
        return Schema::Unreadable;
    auto text = [](sqlite3_stmt* statement, int column) {
        const auto* value = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        return value ? std::string(value) : std::string();
    };
    int rc = SQLITE_OK;
    bool table = false, any = false;
    while ((rc = sqlite3_step(list)) == SQLITE_ROW) {
        any = true;
        const std::string type = text(list, 0), name = text(list, 1);
        if (type == "table" && name == "prefs") {
            table = true;
        } else if (!(type == "index" && name == "sqlite_autoindex_prefs_1") && why.empty()) {
            why = "it holds the " + type + " \"" + name.substr(0, 60) + "\"";
        }
    }
    sqlite3_finalize(list);
    if (rc != SQLITE_DONE) return Schema::Unreadable;
    if (!any) return Schema::Empty;
    if (!why.empty()) return Schema::Foreign;
    if (!table) {
        why = "it has no table \"prefs\"";
        return Schema::Foreign;
    }
    sqlite3_stmt* columns = nullptr;
    if (sqlite3_prepare_v2(handle, "SELECT name, type, \"notnull\", pk FROM pragma_table_info('prefs');", -1, &columns,
                           nullptr) != SQLITE_OK)
        return Schema::Unreadable;
    int count = 0;
    bool key = false, value = false;
    while ((rc = sqlite3_step(columns)) == SQLITE_ROW) {
        ++count;
        const std::string name = text(columns, 0), type = text(columns, 1);
        const bool notNull = sqlite3_column_int(columns, 2) != 0;
        const int pk = sqlite3_column_int(columns, 3);
        key |= name == "key" && type == "TEXT" && notNull && pk == 1;
        value |= name == "value" && type == "TEXT" && notNull && pk == 0;
    }
    sqlite3_finalize(columns);
    if (rc != SQLITE_DONE) return Schema::Unreadable;
    if (count != 2 || !key || !value) {
        why = "its table \"prefs\" is not (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)";
        return Schema::Foreign;
    }
    return Schema::Ours;
}
}  // namespace

KeyValueStore::OpenResult KeyValueStore::OpenFile(const fs::path& file, OpenMode mode) {
    sqlite3* handle = nullptr;
    const bool readOnly = mode != OpenMode::ReadWrite;
    int flags = readOnly ? SQLITE_OPEN_READONLY : (SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    std::string name = file.string();
    if (mode == OpenMode::Immutable) {
        flags |= SQLITE_OPEN_URI;
        name = ImmutableUri(file);
    }
    int rc = sqlite3_open_v2(name.c_str(), &handle, flags, nullptr);
    auto fail = [&](OpenResult result = OpenResult::Failed) {
        if (handle) sqlite3_close(handle);
        values_.clear();
        return result;
    };
    if (rc != SQLITE_OK) return fail();
    // The file may come from anyone: none of its triggers or views ever runs, and nothing in its
    // schema may call functions with effects or write to the schema itself.
    sqlite3_db_config(handle, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, static_cast<int*>(nullptr));
    sqlite3_db_config(handle, SQLITE_DBCONFIG_ENABLE_VIEW, 0, static_cast<int*>(nullptr));
    sqlite3_db_config(handle, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, static_cast<int*>(nullptr));
    sqlite3_db_config(handle, SQLITE_DBCONFIG_DEFENSIVE, 1, static_cast<int*>(nullptr));
    sqlite3_busy_timeout(handle, 2000);
    // A file we may open but not write (its own permissions) is a read-only store.
    if (!readOnly && sqlite3_db_readonly(handle, "main") == 1) return fail();
    sqlite3_stmt* check = nullptr;
    if (sqlite3_prepare_v2(handle, "PRAGMA quick_check;", -1, &check, nullptr) != SQLITE_OK) return fail();
    bool healthy = sqlite3_step(check) == SQLITE_ROW &&
                   std::string(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) == "ok";
    sqlite3_finalize(check);
    if (!healthy) return fail();
    std::string why;
    switch (CheckSchema(handle, why)) {
    case Schema::Unreadable: return fail();
    case Schema::Foreign:
        untrusted_ = "were not written by this game (" + why + ")";
        return fail(OpenResult::Untrusted);
    case Schema::Empty:
        if (readOnly) return fail();
        break;
    case Schema::Ours: break;
    }
    // WAL + NORMAL: a commit is atomic and survives the process being killed at any moment.
    if (!readOnly) {
        if (!Exec(handle, "PRAGMA journal_mode=WAL;") || !Exec(handle, "PRAGMA synchronous=NORMAL;")) return fail();
        if (!Exec(handle, "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL);"))
            return fail();
    }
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
    return OpenResult::Opened;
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
        const std::string reason = sqlite3_errmsg(h);
        const int code = sqlite3_errcode(h) & 0xff;
        Exec(h, "ROLLBACK;");
        // A full disk or a busy file may clear; a file that refuses writes for good does not,
        // and trying again every frame would only repeat the failure.
        const bool lasting = code == SQLITE_READONLY || code == SQLITE_PERM || code == SQLITE_AUTH ||
                             code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_CANTOPEN ||
                             code == SQLITE_ERROR || code == SQLITE_CONSTRAINT || code == SQLITE_MISMATCH;
        if (lasting) {
            Log::Warning("The saved preferences could not be written to " + file_.string() + " (" + reason +
                         "); changes this session are kept in memory only.");
            Close();
            pending_.clear();
            clearPending_ = false;
            return false;
        }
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
