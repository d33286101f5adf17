/*
 * Parses mesh text line by line into MeshData. Positions, normals and uvs collect in lists of
 * their own, and face lines refer to them by index, so a value must be defined before the face
 * that uses it. Each face turns its corners into output vertices, reusing some, and appends
 * triangles to the index list; a group line or the end of the text closes the current range of
 * indices as a submesh. Errors carry the source and the current line number.
 */
#include "Engine/Render/MeshFile.h"

#include <charconv>
#include <fstream>
#include <map>
#include <sstream>
#include <tuple>

#include <glm/geometric.hpp>

#include "Engine/Core/Exceptions.h"
#include "Engine/Core/FileRead.h"

namespace engine {
namespace {

class Parser {
public:
    Parser(std::string_view text, const std::string& source) : text_(text), source_(source) {}

    MeshData Run() {
        std::size_t pos = 0;
        while (pos <= text_.size()) {
            std::size_t end = text_.find('\n', pos);
            if (end == std::string_view::npos) end = text_.size();
            ++line_;
            ParseLine(text_.substr(pos, end - pos));
            pos = end + 1;
        }
        // The last group has no following group line to close it.
        CloseSubMesh();
        if (mesh_.submeshes.empty()) Fail("no faces");
        return std::move(mesh_);
    }

private:
    [[noreturn]] void Fail(const std::string& what) const {
        throw FormatException(source_ + ":" + std::to_string(line_) + ": " + what);
    }

    // Cuts the next token off the front of rest and returns it, or an empty view when only blanks
    // remain. '\r' counts as a blank, so Windows line endings need no special handling.
    static std::string_view NextToken(std::string_view& rest) {
        const std::size_t start = rest.find_first_not_of(" \t\r");
        if (start == std::string_view::npos) {
            rest = {};
            return {};
        }
        rest.remove_prefix(start);
        const std::size_t end = std::min(rest.find_first_of(" \t\r"), rest.size());
        const std::string_view token = rest.substr(0, end);
        rest.remove_prefix(end);
        return token;
    }

    float Number(std::string_view& rest) {
        const std::string_view token = NextToken(rest);
        if (token.empty()) Fail("missing number");
        float value = 0;
        const auto [ptr, ec] = std::from_chars(token.data(), token.data() + token.size(), value);
        // The whole token must be consumed, so "1.5x" is refused instead of being read as 1.5.
        if (ec != std::errc() || ptr != token.data() + token.size()) Fail("bad number '" + std::string(token) + "'");
        return value;
    }

    void ExpectEnd(std::string_view rest) {
        if (!NextToken(rest).empty()) Fail("unexpected text after the values");
    }

    // Resolves a 1-based or negative reference into a 0-based index into a list of `count`.
    int Reference(std::string_view token, std::size_t count, const char* what) {
        int value = 0;
        const auto [ptr, ec] = std::from_chars(token.data(), token.data() + token.size(), value);
        if (ec != std::errc() || ptr != token.data() + token.size() || value == 0)
            Fail(std::string("bad ") + what + " index '" + std::string(token) + "'");
        // With 4 entries defined, 1 gives 0, 4 gives 3 and -1 gives 4 - 1 = 3, while 5 and -5 fall
        // outside and are refused below. Zero was already rejected above.
        const long index = value > 0 ? value - 1 : static_cast<long>(count) + value;
        if (index < 0 || static_cast<std::size_t>(index) >= count)
            Fail(std::string(what) + " index " + std::string(token) + " is out of range (" + std::to_string(count) +
                 " defined)");
        return static_cast<int>(index);
    }

    void ParseLine(std::string_view line) {
        if (const std::size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        std::string_view rest = line;
        const std::string_view key = NextToken(rest);
        if (key.empty()) return;
        if (key == "v") {
            // Braces matter here: they guarantee left-to-right evaluation, so the three reads
            // arrive as x, y, z. Parentheses would leave the order open.
            glm::vec3 p{Number(rest), Number(rest), Number(rest)};
            ExpectEnd(rest);
            positions_.push_back(p);
        } else if (key == "n" || key == "vn") {
            glm::vec3 n{Number(rest), Number(rest), Number(rest)};
            ExpectEnd(rest);
            // Normalizing a zero vector would divide by zero.
            if (glm::length(n) <= 0.0f) Fail("zero-length normal");
            normals_.push_back(glm::normalize(n));
        } else if (key == "t" || key == "vt") {
            glm::vec2 t{Number(rest), Number(rest)};
            ExpectEnd(rest);
            uvs_.push_back(t);
        } else if (key == "g" || key == "o" || key == "usemtl") {
            // Consecutive group lines (g then usemtl) still make one slot.
            if (mesh_.indices.size() > subStart_) CloseSubMesh();
        } else if (key == "f") {
            ParseFace(rest);
        } else {
            Fail("unknown keyword '" + std::string(key) + "'");
        }
    }

    void ParseFace(std::string_view rest) {
        corners_.clear();
        for (std::string_view token = NextToken(rest); !token.empty(); token = NextToken(rest)) {
            // Splits position/uv/normal at the first two slashes. For "5//2", p is "5", t is empty
            // and n is "2". A third slash stays in n and is refused there as a bad index.
            const std::size_t s1 = token.find('/');
            const std::string_view p = token.substr(0, s1);
            std::string_view t, n;
            if (s1 != std::string_view::npos) {
                const std::string_view after = token.substr(s1 + 1);
                const std::size_t s2 = after.find('/');
                t = after.substr(0, s2);
                if (s2 != std::string_view::npos) n = after.substr(s2 + 1);
            }
            // -1 marks a uv or normal that was left out; valid references are never negative.
            corners_.push_back({Reference(p, positions_.size(), "position"),
                                t.empty() ? -1 : Reference(t, uvs_.size(), "uv"),
                                n.empty() ? -1 : Reference(n, normals_.size(), "normal")});
        }
        if (corners_.size() < 3) Fail("a face needs at least 3 corners");
        const glm::vec3 a = positions_[static_cast<std::size_t>(std::get<0>(corners_[0]))];
        const glm::vec3 b = positions_[static_cast<std::size_t>(std::get<0>(corners_[1]))];
        const glm::vec3 c = positions_[static_cast<std::size_t>(std::get<0>(corners_[2]))];
        glm::vec3 faceNormal = glm::cross(b - a, c - a);
        // The face normal comes from the first three corners only. If they lie on one line the
        // cross product is zero, and straight up is used instead.
        faceNormal = glm::length(faceNormal) > 0.0f ? glm::normalize(faceNormal) : glm::vec3(0, 1, 0);
        indicesOfFace_.clear();
        for (const auto& corner : corners_) indicesOfFace_.push_back(Vertex(corner, faceNormal));
        // Fans out from the first corner: four corners give (0, 1, 2) and (0, 2, 3). The corner
        // order, and so the facing side, is kept.
        for (std::size_t i = 1; i + 1 < indicesOfFace_.size(); ++i)
            mesh_.indices.insert(mesh_.indices.end(), {indicesOfFace_[0], indicesOfFace_[i], indicesOfFace_[i + 1]});
    }

    // Returns the output index for a corner, adding a vertex unless the same position, uv and
    // normal combination was already stored. A corner that differs only in its uv therefore gets
    // its own vertex.
    std::uint32_t Vertex(const std::tuple<int, int, int>& corner, glm::vec3 faceNormal) {
        const auto [p, t, n] = corner;
        // Corners with their own normal are shared between faces; face-normal corners are not.
        if (n >= 0) {
            if (auto it = shared_.find(corner); it != shared_.end()) return it->second;
        }
        const auto index = static_cast<std::uint32_t>(mesh_.positions.size());
        // All three lists grow together, with a zero uv filling in for a missing one, so their
        // counts match as Mesh requires.
        mesh_.positions.push_back(positions_[static_cast<std::size_t>(p)]);
        mesh_.normals.push_back(n >= 0 ? normals_[static_cast<std::size_t>(n)] : faceNormal);
        mesh_.uvs.push_back(t >= 0 ? uvs_[static_cast<std::size_t>(t)] : glm::vec2(0.0f));
        if (n >= 0) shared_.emplace(corner, index);
        return index;
    }

    // Records the indices added since subStart_ as one submesh. It does nothing when there are
    // none, so a group without faces takes no material slot.
    void CloseSubMesh() {
        if (mesh_.indices.size() == subStart_) return;
        mesh_.submeshes.push_back(
            {static_cast<std::uint32_t>(subStart_), static_cast<std::uint32_t>(mesh_.indices.size() - subStart_)});
        subStart_ = mesh_.indices.size();
    }

    std::string_view text_;
    // Held by reference, so the string must outlive the parser.
    const std::string& source_;
    int line_ = 0;
    std::vector<glm::vec3> positions_, normals_;
    std::vector<glm::vec2> uvs_;
    std::vector<std::tuple<int, int, int>> corners_;
    std::vector<std::uint32_t> indicesOfFace_;
    // Kept across group lines, so submeshes can share vertices.
    std::map<std::tuple<int, int, int>, std::uint32_t> shared_;
    // Position in mesh_.indices where the open submesh begins.
    std::size_t subStart_ = 0;
    MeshData mesh_;
};

}  // namespace

MeshData ParseMeshText(std::string_view text, const std::string& sourceName) { return Parser(text, sourceName).Run(); }

MeshData LoadMeshFile(const std::string& path) {
    const FileReadResult read = ReadRegularFile(path, kMaxMediaFileBytes);
    if (read.status == FileReadStatus::Missing) throw FormatException(path + ": cannot open");
    if (!read.Ok()) throw FormatException(path + " " + read.Reason() + ".");
    return ParseMeshText(read.bytes, path);
}

}  // namespace engine
