/*
 * Feeds mesh text to the parser and checks the geometry or the error that comes back. A good
 * sample is followed through corner sharing, slots and filled-in normals, then loaded again from
 * disk. The malformed samples share one parameterized test that looks for the file name, and
 * mostly the line, in the message.
 */
#include "Engine/Render/MeshFile.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "Engine/Core/Exceptions.h"

namespace engine {
namespace {

// Negative indices count back from the newest vertex: with four positions defined, -4 -2 -1 means
// 1 3 4. The corner 4//1 gives a normal but no uv. Both g and usemtl open a slot, and the g before
// the first face leaves no empty slot behind.
constexpr const char* kTwoSlotProp = R"(# a lamp: shade and bulb
v 0 0 0
v 1 0 0
v 1 1 0
v 0 1 0
t 0 0
t 1 0
t 1 1
n 0 0 1
g shade
f 1/1/1 2/2/1 3/3/1 4//1
usemtl bulb
f -4 -2 -1
)";

TEST(MeshFile, ParsesFacesSlotsAndSharedCorners) {
    const MeshData data = ParseMeshText(kTwoSlotProp, "lamp.mesh");
    ASSERT_EQ(data.submeshes.size(), 2u);
    // A quad 1 2 3 4 gives two triangles, so 6 indices, and the next slot starts at 6.
    EXPECT_EQ(data.submeshes[0].indexCount, 6u);  // the quad fanned into two triangles
    EXPECT_EQ(data.submeshes[1].indexStart, 6u);
    EXPECT_EQ(data.submeshes[1].indexCount, 3u);
    // Four shared corners for the quad, three face-normal corners for the triangle.
    EXPECT_EQ(data.positions.size(), 7u);
    EXPECT_EQ(data.uvs[2], glm::vec2(1, 1));
    // Corners without a normal take the face normal: (0,0,0),(1,1,0),(0,1,0) faces +z.
    EXPECT_EQ(data.normals[6], glm::vec3(0, 0, 1));
    EXPECT_NO_THROW(Mesh{data});
}

struct ErrorCase {
    const char* name;
    const char* text;
    const char* expected;  // the message must contain this
};

class MeshFileErrorTest : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(MeshFileErrorTest, NamesFileAndLine) {
    try {
        ParseMeshText(GetParam().text, "props/chair.mesh");
        FAIL() << "no error for " << GetParam().name;
    } catch (const FormatException& e) {
        EXPECT_NE(std::string(e.what()).find(GetParam().expected), std::string::npos) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Malformed, MeshFileErrorTest,
    ::testing::Values(
        ErrorCase{"bad_number", "v 0 0 0\nv 1 x 0\n", "props/chair.mesh:2: bad number 'x'"},
        ErrorCase{"missing_coordinate", "v 0 0\n", "props/chair.mesh:1: missing number"},
        ErrorCase{"trailing_values", "v 0 0 0 1\n", "props/chair.mesh:1: unexpected text"},
        ErrorCase{"unknown_keyword", "v 0 0 0\n\nvx 1 2 3\n", "props/chair.mesh:3: unknown keyword 'vx'"},
        ErrorCase{"index_out_of_range", "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 4\n",
                  "props/chair.mesh:4: position index 4 is out of range (3 defined)"},
        ErrorCase{"zero_index", "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 0 1 2\n", "props/chair.mesh:4: bad position index '0'"},
        ErrorCase{"missing_uv", "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1/1 2/1 3/1\n", "props/chair.mesh:4: uv index 1"},
        ErrorCase{"two_corner_face", "v 0 0 0\nv 1 0 0\nf 1 2\n", "props/chair.mesh:3: a face needs at least 3"},
        ErrorCase{"zero_normal", "n 0 0 0\n", "props/chair.mesh:1: zero-length normal"},
        ErrorCase{"no_faces", "v 0 0 0\n", "props/chair.mesh:"}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(MeshFile, LoadsFromDiskAndNamesAMissingFile) {
    const auto path = std::filesystem::temp_directory_path() / "grell-meshfile-test.mesh";
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // load reads it.
    std::ofstream(path) << kTwoSlotProp;
    EXPECT_EQ(LoadMeshFile(path.string()).submeshes.size(), 2u);
    std::filesystem::remove(path);
    try {
        LoadMeshFile(path.string());
        FAIL();
    } catch (const FormatException& e) {
        EXPECT_NE(std::string(e.what()).find(path.string() + ": cannot open"), std::string::npos);
    }
}

}  // namespace
}  // namespace engine
