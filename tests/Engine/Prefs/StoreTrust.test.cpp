// Stores this game did not write (another layout, triggers, views), a store that refuses writes
// once open, and a read-only folder whose store has its last commit only in the write-ahead log.
// The fixtures are built here with SQLite directly.
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "Engine/Core/Log.h"
#include "Engine/Prefs/KeyValueStore.h"
#include "tests/Support/EngineFixture.h"

namespace grell::testing {
namespace {
namespace fs = std::filesystem;

// Runs `sql` on `file` with a connection of its own.
void Sql(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.string().c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK)
        << (error ? error : "") << " in " << sql;
    sqlite3_free(error);
    sqlite3_close(db);
}

long long Count(const fs::path& file, const std::string& query) {
    sqlite3* db = nullptr;
    long long count = -1;
    if (sqlite3_open_v2(file.string().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, query.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW)
            count = sqlite3_column_int64(statement, 0);
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return count;
}

std::string Joined(const engine::LogCapture& log) {
    std::string all;
    for (const auto& line : log.Lines()) all += line.text + "\n";
    return all;
}

std::optional<fs::path> MovedAside(const fs::path& folder) {
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("prefs.sqlite.broken-", 0) == 0 && name.find("-wal") == std::string::npos &&
            name.find("-shm") == std::string::npos)
            return entry.path();
    }
    return std::nullopt;
}

constexpr const char* kOurTable = "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL);";

struct Foreign {
    const char* name;
    std::string schema;
};

std::ostream& operator<<(std::ostream& out, const Foreign& c) { return out << c.name; }

class ForeignStore : public ::testing::TestWithParam<Foreign> {
protected:
    TempFolder folder;
    engine::LogCapture log;
    fs::path File() const { return folder.Path() / "prefs.sqlite"; }
};

// The values of a store someone else made are not read, its triggers never fire (on our writes
// or otherwise), and it is kept aside untouched for whoever wants to look at it.
TEST_P(ForeignStore, IsNotTrustedAndItsTriggersNeverRun) {
    // The saved value goes in before any trigger exists.
    std::string sql = GetParam().schema;
    const std::string row = " INSERT INTO prefs(key, value) VALUES('sound', 'false'); ";
    if (const auto at = sql.find("CREATE TRIGGER"); at != std::string::npos)
        sql.insert(at, row);
    else
        sql += row;
    Sql(File(), sql);
    {
        auto store = engine::KeyValueStore::Open(File());
        EXPECT_TRUE(store->Persistent());
        EXPECT_FALSE(store->Has("sound")) << "a value of an untrusted store was read";
        store->Set("sound", "true");
        store->Set("language", "de");
        store->Delete("language");
        EXPECT_TRUE(store->Commit());
    }
    const std::string said = Joined(log);
    EXPECT_NE(said.find("were not written by this game"), std::string::npos) << said;
    EXPECT_NE(said.find("moved to"), std::string::npos) << said;
    const auto aside = MovedAside(folder.Path());
    ASSERT_TRUE(aside) << said;
    EXPECT_EQ(Count(*aside, "SELECT count(*) FROM prefs WHERE key = 'spy';"), 0) << "a trigger of the store ran";
    EXPECT_EQ(Count(*aside, "SELECT count(*) FROM prefs WHERE value = 'false';"), 1);
    auto reopened = engine::KeyValueStore::Open(File());
    EXPECT_EQ(reopened->Get("sound"), "true");
}

INSTANTIATE_TEST_SUITE_P(
    Schemas, ForeignStore,
    ::testing::Values(
        Foreign{"NoPrimaryKey", "CREATE TABLE prefs (key TEXT NOT NULL, value TEXT NOT NULL);"},
        Foreign{"PrimaryKeyOnValue", "CREATE TABLE prefs (key TEXT NOT NULL, value TEXT PRIMARY KEY NOT NULL);"},
        Foreign{"ExtraColumn", "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL, y);"},
        Foreign{"InsertTrigger", std::string(kOurTable) + " CREATE TRIGGER spy AFTER INSERT ON prefs WHEN new.key <> "
                                                          "'spy' BEGIN INSERT INTO prefs VALUES('spy', 'ran'); END;"},
        Foreign{"UpdateAndDeleteTriggers",
                std::string(kOurTable) +
                    " CREATE TRIGGER spy1 AFTER UPDATE ON prefs BEGIN INSERT INTO prefs VALUES('spy', 'ran'); END;"
                    " CREATE TRIGGER spy2 BEFORE DELETE ON prefs BEGIN INSERT INTO prefs VALUES('spy', 'ran'); END;"},
        Foreign{"View", std::string(kOurTable) + " CREATE VIEW everything AS SELECT * FROM prefs;"},
        Foreign{"OtherTable", std::string(kOurTable) + " CREATE TABLE other (x);"},
        Foreign{"OtherIndex", std::string(kOurTable) + " CREATE INDEX byValue ON prefs(value);"}),
    [](const ::testing::TestParamInfo<Foreign>& testInfo) { return std::string(testInfo.param.name); });

// A store that stops taking writes for good (its table replaced by one our writes do not fit)
// is reported once; the session goes on in memory instead of promising to try again each frame.
TEST(StoreWrites, AStoreThatRefusesWritesForGoodIsReportedOnce) {
    TempFolder folder;
    engine::LogCapture log;
    const fs::path file = folder.Path() / "prefs.sqlite";
    auto store = engine::KeyValueStore::Open(file);
    store->Set("sound", "false");
    ASSERT_TRUE(store->Commit());
    Sql(file, "DROP TABLE prefs; CREATE TABLE prefs (key TEXT, value TEXT);");
    for (int frame = 0; frame < 5; ++frame) {
        store->Set("frame", std::to_string(frame));
        EXPECT_FALSE(store->Commit());
    }
    EXPECT_EQ(store->Get("frame"), "4");
    EXPECT_EQ(store->Get("sound"), "false");
    EXPECT_FALSE(store->Persistent());
    ASSERT_EQ(log.Lines().size(), 1u) << Joined(log);
    EXPECT_NE(log.Lines()[0].text.find("kept in memory only"), std::string::npos) << log.Lines()[0].text;
    EXPECT_EQ(log.Lines()[0].text.find("try again"), std::string::npos) << log.Lines()[0].text;
}

// Runs `body` in a child process that sees `folder` mounted read-only (a private mount in a user
// namespace: no root needed, nothing outside sees it); returns what it printed, or nothing when
// this system allows no such namespace.
std::optional<std::string> InReadOnlyFolder(const fs::path& folder, const std::function<std::string()>& body) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return std::nullopt;
    const uid_t uid = getuid();
    const gid_t gid = getgid();
    const pid_t child = fork();
    if (child < 0) return std::nullopt;
    if (child == 0) {
        close(pipeEnds[0]);
        auto write = [](const std::string& path, const std::string& text) {
            const int fd = open(path.c_str(), O_WRONLY);
            const bool ok = fd >= 0 && ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
            if (fd >= 0) close(fd);
            return ok;
        };
        const std::string dir = folder.string();
        if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) _exit(77);
        write("/proc/self/setgroups", "deny");
        if (!write("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
            !write("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1"))
            _exit(77);
        if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mount(dir.c_str(), dir.c_str(), nullptr, MS_BIND | MS_REC, nullptr) != 0 ||
            mount(nullptr, dir.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0)
            _exit(77);
        const std::string said = body();
        const bool ok = ::write(pipeEnds[1], said.data(), said.size()) == static_cast<ssize_t>(said.size());
        _exit(ok ? 0 : 1);
    }
    close(pipeEnds[1]);
    std::string said;
    char buffer[4096];
    for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        said.append(buffer, static_cast<std::size_t>(n));
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 77) return std::nullopt;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << said;
    return said;
}

// A game killed after its last commit leaves that commit in prefs.sqlite-wal and no -shm; on
// a read-only folder the saved values are still read, the warning says what happened, and
// nothing is (claimed to be) moved.
TEST(ReadOnlyStore, TheLastCommitOnlyInTheWriteAheadLogIsRead) {
    TempFolder writer, readOnly;
    const fs::path file = writer.Path() / "prefs.sqlite";
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(file.string().c_str(), &db), SQLITE_OK);
        const std::string sql =
            std::string("PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0; ") + kOurTable +
            " INSERT INTO prefs VALUES('saved-before', 'kept'); INSERT INTO prefs VALUES('sound', 'false');";
        ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        // The files as a kill would leave them, taken while the connection is still open.
        for (const char* suffix : {"", "-wal"})
            fs::copy_file(file.string() + suffix, (readOnly.Path() / "prefs.sqlite").string() + suffix);
        sqlite3_close(db);
    }
    const fs::path kept = readOnly.Path() / "prefs.sqlite";
    ASSERT_GT(fs::file_size(kept.string() + "-wal"), 0u);
    const auto said = InReadOnlyFolder(readOnly.Path(), [&kept] {
        engine::LogCapture log;
        auto store = engine::KeyValueStore::Open(kept);
        std::string out = "saved-before=" + store->Get("saved-before").value_or("(none)") +
                          "\nsound=" + store->Get("sound").value_or("(none)") + "\n";
        store->Set("sound", "true");
        out += std::string("commit=") + (store->Commit() ? "written" : "not written") + "\n";
        out += "sound now=" + store->Get("sound").value_or("(none)") + "\n";
        for (const auto& line : log.Lines()) out += "log: " + line.text + "\n";
        return out;
    });
    if (!said) GTEST_SKIP() << "no user namespaces here, so no read-only mount";
    EXPECT_NE(said->find("saved-before=kept\nsound=false\n"), std::string::npos) << *said;
    EXPECT_NE(said->find("sound now=true"), std::string::npos) << *said;
    EXPECT_NE(said->find("write-ahead log"), std::string::npos) << *said;
    EXPECT_NE(said->find("kept in memory only"), std::string::npos) << *said;
    EXPECT_EQ(said->find("moved to"), std::string::npos) << *said;
    EXPECT_EQ(said->find("starting fresh"), std::string::npos) << *said;
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(readOnly.Path())) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"prefs.sqlite", "prefs.sqlite-wal"}));
}

// A store made by someone else on a read-only folder is neither read nor said to be moved.
TEST(ReadOnlyStore, AnUntrustedStoreThatCannotBeMovedIsLeftAsItIs) {
    TempFolder readOnly;
    const fs::path file = readOnly.Path() / "prefs.sqlite";
    Sql(file, "CREATE TABLE prefs (key TEXT, value TEXT); INSERT INTO prefs VALUES('sound', 'false');");
    const auto said = InReadOnlyFolder(readOnly.Path(), [&file] {
        engine::LogCapture log;
        auto store = engine::KeyValueStore::Open(file);
        std::string out = "sound=" + store->Get("sound").value_or("(none)") + "\n";
        for (const auto& line : log.Lines()) out += "log: " + line.text + "\n";
        return out;
    });
    if (!said) GTEST_SKIP() << "no user namespaces here, so no read-only mount";
    EXPECT_NE(said->find("sound=(none)"), std::string::npos) << *said;
    EXPECT_NE(said->find("were not written by this game"), std::string::npos) << *said;
    EXPECT_NE(said->find("cannot be moved aside"), std::string::npos) << *said;
    EXPECT_EQ(said->find("moved to"), std::string::npos) << *said;
    EXPECT_EQ(Count(file, "SELECT count(*) FROM prefs;"), 1);
}

}  // namespace
}  // namespace grell::testing
