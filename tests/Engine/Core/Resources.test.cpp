/*
 * Writes small JSON assets below the fixture's data folder and loads them through the static
 * engine::Resources. SetUp registers the asset types and sets the assets root, which has to happen
 * before the first load, because a file names its type in "$type". The tests then follow a path
 * from lookup to shared object: caching, references between assets, derived types, errors that
 * name the file, and further folders searched behind the game's own.
 */
#include <fstream>

#include <gtest/gtest.h>

#include "Engine/Core/DataAsset.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/JsonFields.h"
#include "Engine/Core/Resources.h"
#include "Engine/Core/TypeRegistry.h"
#include "tests/Support/EngineFixture.h"

namespace grell::testing {
namespace {
namespace fs = std::filesystem;

struct BaseTemplate : engine::DataAsset {
    int level = 0;
    void VisitFields(engine::FieldVisitor& v) override { v.Field("level", level); }
};
// Adds no field of its own: "level" is read through the inherited VisitFields, and the type serves
// to tell a derived asset from a base one.
struct FancyTemplate : BaseTemplate {};
// Holds references both singly and in a list; in the file each may be a path or an object written
// in place.
struct Holder : engine::DataAsset {
    std::shared_ptr<BaseTemplate> single;
    std::vector<std::shared_ptr<BaseTemplate>> many;
    void VisitFields(engine::FieldVisitor& v) override {
        v.Field("single", single);
        v.Field("many", many);
    }
};

class ResourcesTest : public EngineFixture {
protected:
    void SetUp() override {
        auto& registry = engine::TypeRegistry::Instance();
        registry.AddAsset<BaseTemplate>("BaseTemplate");
        registry.AddAsset<FancyTemplate>("FancyTemplate");
        registry.AddAsset<Holder>("Holder");
        root = data.Path() / "Assets";
        fs::create_directories(root / "Resources" / "Kit" / "Deep");
        engine::Resources::SetAssetsRoot(root);
    }
    // The stream is a temporary, closed at the end of the statement, so the file is complete
    // before a load reads it. It does not create folders, which is why SetUp makes them first.
    void Write(const std::string& path, const std::string& text) { std::ofstream(root / "Resources" / path) << text; }
    fs::path root;
};

TEST_F(ResourcesTest, LoadsByPathOnceAndFindsDerivedTypesUnderAFolder) {
    Write("Kit/A.json", R"({"$type": "BaseTemplate", "level": 1})");
    Write("Kit/Deep/B.json", R"({"$type": "FancyTemplate", "level": 2})");
    Write("Kit/H.json",
          R"({"$type": "Holder", "single": "Kit/A", "many": [{"$type": "FancyTemplate", "level": 5}, "Kit/Deep/B"]})");
    auto a = engine::Resources::Load<BaseTemplate>("Kit/A");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->level, 1);
    // Comparing shared pointers compares addresses, so the second load must return the same object
    // and not an equal copy.
    EXPECT_EQ(engine::Resources::Load<BaseTemplate>("Kit/A"), a);
    // The two are Kit/A and Kit/Deep/B: the search goes into subfolders and accepts the derived
    // type, while Kit/H is a Holder and is left out.
    EXPECT_EQ(engine::Resources::LoadAll<BaseTemplate>("Kit").size(), 2u);
    ASSERT_EQ(engine::Resources::LoadAll<FancyTemplate>("Kit").size(), 1u);
    auto holder = engine::Resources::Load<Holder>("Kit/H");
    ASSERT_TRUE(holder);
    // A path inside an asset leads to the same shared object as a direct load of that path.
    EXPECT_EQ(holder->single, a);
    ASSERT_EQ(holder->many.size(), 2u);
    EXPECT_EQ(holder->many[0]->level, 5);
    EXPECT_EQ(holder->many[1]->level, 2);
}

TEST_F(ResourcesTest, MissingIsNullAndMalformedNamesTheFile) {
    EXPECT_EQ(engine::Resources::Load<BaseTemplate>("Kit/Nothing"), nullptr);
    // A path that climbs out of the folder is answered like a missing asset, with null and no
    // error.
    EXPECT_EQ(engine::Resources::Load<BaseTemplate>("../../etc/passwd"), nullptr);
    Write("Kit/Bad.json", R"({"$type": "BaseTemplate", "level": "high"})");
    try {
        engine::Resources::Load<BaseTemplate>("Kit/Bad");
        FAIL() << "expected an error";
    } catch (const engine::DataFileError& error) {
        EXPECT_NE(std::string(error.what())
                      .find("Assets/Resources/Kit/Bad.json: asset: field \"level\": expected a whole number"),
                  std::string::npos)
            << error.what();
    }
    // An asset that refers to itself must end in an error; following the reference blindly would
    // recurse without end.
    Write("Kit/Loop.json", R"({"$type": "Holder", "single": "Kit/Loop"})");
    EXPECT_THROW(engine::Resources::Load<Holder>("Kit/Loop"), engine::DataFileError);
}

// The error names the file the game asked for, not where a link leads (outside the folder or
// to another file beside it).
TEST_F(ResourcesTest, AFileReachedThroughALinkIsNamedByTheLink) {
    const fs::path elsewhere = data.Path() / "Elsewhere";
    fs::create_directories(elsewhere);
    std::ofstream(elsewhere / "Real.json") << R"({"$type": "BaseTemplate", "level": "high"})";
    Write("Kit/Deep/Target.json", R"({"$type": "BaseTemplate", "level": [1]})");
    fs::create_symlink(elsewhere / "Real.json", root / "Resources" / "Kit" / "Outside.json");
    // A relative link is resolved from the folder that holds it, so this one leads to
    // Kit/Deep/Target.json.
    fs::create_symlink("Deep/Target.json", root / "Resources" / "Kit" / "Beside.json");
    for (const char* asked : {"Kit/Outside", "Kit/Beside"}) {
        try {
            engine::Resources::Load<BaseTemplate>(asked);
            // ADD_FAILURE lets the loop go on to the second link, where FAIL would leave the test.
            ADD_FAILURE() << asked << ": expected an error";
        } catch (const engine::DataFileError& error) {
            const std::string what = error.what();
            // Searching backwards from position 0 can match only at the start, so this checks that
            // the message begins with the path asked for.
            EXPECT_EQ(what.rfind("Assets/Resources/" + std::string(asked) + ".json: asset: field \"level\"", 0), 0u)
                << what;
            EXPECT_EQ(what.find("Real"), std::string::npos) << what;
            EXPECT_EQ(what.find("Target"), std::string::npos) << what;
        }
    }
}

TEST_F(ResourcesTest, AFurtherFolderServesWhatTheGameLacksAndTheGameWins) {
    // A library's own data, added behind the game's resources.
    const fs::path library = data.Path() / "Library" / "Resources";
    fs::create_directories(library / "Kit");
    std::ofstream(library / "Kit" / "A.json") << R"({"$type": "BaseTemplate", "level": 10})";
    std::ofstream(library / "Kit" / "Only.json") << R"({"$type": "FancyTemplate", "level": 11})";
    std::ofstream(library / "Kit" / "Sound.bin") << "library";
    Write("Kit/A.json", R"({"$type": "BaseTemplate", "level": 1})");
    engine::Resources::RegisterLoader<std::string>({".bin"}, [](const fs::path& file) {
        std::ifstream in(file);
        return std::make_shared<std::string>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    });
    // The miss must not be remembered, since the same path is expected to load once the library
    // folder is added.
    ASSERT_EQ(engine::Resources::Load<BaseTemplate>("Kit/Only"), nullptr);

    engine::Resources::AddResourceFolder(library);
    engine::Resources::AddResourceFolder(library);  // once
    EXPECT_EQ(engine::Resources::ResourceFolders().size(), 1u);
    // The library's copy has level 10, so 1 shows which file was read.
    EXPECT_EQ(engine::Resources::Load<BaseTemplate>("Kit/A")->level, 1) << "the game's own asset wins";
    ASSERT_TRUE(engine::Resources::Load<BaseTemplate>("Kit/Only"));
    EXPECT_EQ(engine::Resources::Load<BaseTemplate>("Kit/Only")->level, 11);
    // Kit/A is in both folders and Kit/Only just in the library, which makes two paths out of
    // three files.
    EXPECT_EQ(engine::Resources::LoadAll<BaseTemplate>("Kit").size(), 2u) << "a path held by both folders counts once";
    const auto sound = engine::Resources::Load<const std::string>("Kit/Sound");
    ASSERT_TRUE(sound);
    EXPECT_EQ(*sound, "library");

    engine::Resources::SetAssetsRoot(root);  // kept across a new assets root
    EXPECT_TRUE(engine::Resources::Load<BaseTemplate>("Kit/Only"));
    engine::Resources::ClearResourceFolders();
    // The asset was loaded a moment ago, so clearing the folders must also stop an earlier result
    // from being handed out.
    EXPECT_EQ(engine::Resources::Load<BaseTemplate>("Kit/Only"), nullptr);
}

}  // namespace
}  // namespace grell::testing
