// Files that are not files: a data asset, scene or store that is a FIFO (which blocked the start)
// or a link to /dev/zero (read until memory ran out), and a file far larger than its kind.
// Each is refused by name, at once.
#include <filesystem>
#include <fstream>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "Engine/Core/Engine.h"
#include "Engine/Core/Exceptions.h"
#include "Engine/Core/FileRead.h"
#include "Engine/Core/JsonFields.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Resources.h"
#include "Engine/Core/SceneFile.h"
#include "Engine/Prefs/KeyValueStore.h"
#include "Packages/Localization/TermTable.h"
#include "tests/Support/EngineFixture.h"

namespace grell::testing {
namespace {

namespace fs = std::filesystem;

// Every path lies in a temporary folder made for the one test, and the log is captured from before
// SetUp on, so a test body can look for warnings without a capture of its own.
class SpecialFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // Opening a FIFO for reading normally blocks until something opens it for writing, and
        // nothing here does. A reader that opens before it checks the kind of file would hang the
        // test.
        ASSERT_EQ(::mkfifo(Path("fifo").c_str(), 0600), 0);
        fs::create_symlink("/dev/zero", Path("zero"));
        // Sparse: 100 MB that take no room on disk.
        std::ofstream(Path("huge")).close();
        // 100 << 20 is 104,857,600 bytes, well over the 64 MB limit. resize_file needs an existing
        // file, which is why an empty one is created first.
        fs::resize_file(Path("huge"), std::uintmax_t{100} << 20);
        std::ofstream(Path("small")) << "{}";
    }
    fs::path Path(const std::string& name) const { return folder.Path() / name; }
    TempFolder folder;
    engine::LogCapture log;
};

TEST_F(SpecialFiles, OnlyRegularFilesUnderTheCapAreRead) {
    struct Case {
        const char* name;
        engine::FileReadStatus status;
    };
    // A size check alone would not stop the first two, since neither a FIFO nor /dev/zero reports
    // a large size; the kind of file must be tested too, through the link.
    for (const Case c :
         {Case{"fifo", engine::FileReadStatus::NotRegular}, Case{"zero", engine::FileReadStatus::NotRegular},
          Case{"huge", engine::FileReadStatus::TooLarge}, Case{"missing", engine::FileReadStatus::Missing},
          Case{"small", engine::FileReadStatus::Ok}}) {
        const engine::FileReadResult read = engine::ReadRegularFile(Path(c.name), engine::kMaxDataFileBytes);
        EXPECT_EQ(read.status, c.status) << c.name;
    }
    EXPECT_EQ(engine::ReadRegularFile(Path("small"), engine::kMaxDataFileBytes).bytes, "{}");
    // Reason() is a phrase without the file name, ready to follow one, as in the "Huge.json is
    // larger than 64 MB" expected further down.
    EXPECT_EQ(engine::ReadRegularFile(Path("huge"), engine::kMaxDataFileBytes).Reason(), "is larger than 64 MB");
}

TEST_F(SpecialFiles, ScenesTermTablesAndFilesOfTheEngineNameTheFileTheyRefuse) {
    for (const char* name : {"fifo", "zero", "huge"}) {
        engine::Engine engine;
        try {
            // The path to read and the name to report are separate arguments. The file on disk is
            // called "fifo", so finding "Scenes/fifo.json" in the message proves that the second
            // one is used.
            engine::SceneFile::Prepare(Path(name), std::string("Scenes/") + name + ".json");
            ADD_FAILURE() << name << " was read as a scene";
        } catch (const engine::DataFileError& error) {
            EXPECT_NE(std::string(error.what()).find(std::string("Scenes/") + name + ".json"), std::string::npos)
                << error.what();
        }
        try {
            // A term table is given only a path, so its error must contain that path; the
            // exception type also differs from the one for scenes.
            localization::TermTable::Load(Path(name).string());
            ADD_FAILURE() << name << " was read as a term table";
        } catch (const engine::FormatException& error) {
            EXPECT_NE(std::string(error.what()).find(Path(name).string()), std::string::npos) << error.what();
        }
    }
}

TEST_F(SpecialFiles, ADataAssetThatIsAHugeFileIsRefusedByName) {
    fs::create_directories(Path("Assets/Resources"));
    fs::copy_file(Path("huge"), Path("Assets/Resources/Huge.json"));
    // The asset name "Huge" is looked up below this root as Resources/Huge.json, so the root must
    // be set before the load.
    engine::Resources::SetAssetsRoot(Path("Assets"));
    try {
        engine::Resources::LoadDataAsset("Huge");
        ADD_FAILURE() << "a 100 MB data asset was read";
    } catch (const engine::DataFileError& error) {
        EXPECT_NE(std::string(error.what()).find("Huge.json is larger than 64 MB"), std::string::npos) << error.what();
    }
    // Resources is used through static functions, so anything cached would otherwise carry over to
    // later tests in the same process.
    engine::Resources::ClearCache();
}

// A FIFO in the store's place blocked the start in the store's open.
TEST_F(SpecialFiles, AStoreThatIsAFifoRunsInMemoryWithAWarning) {
    auto store = engine::KeyValueStore::Open(Path("fifo"));
    ASSERT_TRUE(store);
    // The caller still gets a usable store. Persistent() tells that it is not backed by the file,
    // while Set and Get work as usual.
    EXPECT_FALSE(store->Persistent());
    store->Set("sound", "true");
    EXPECT_EQ(store->Get("sound"), "true");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                             "The saved preferences at " + Path("fifo").string() +
                                 " are not a regular file; this session keeps them in memory only."));
}

}  // namespace
}  // namespace grell::testing
