#pragma once
// Loader for prop meshes in a small text format (a subset of Wavefront OBJ):
//
//   # comment                 blank lines and comments are skipped
//   v  x y z                  a position
//   n  x y z   (or vn)        a normal
//   t  u v     (or vt)        a texture coordinate
//   g  name    (or o, usemtl) starts the next submesh (material slot); faces before the first
//                             g go to submesh 0
//   f  a/b/c a/b/c a/b/c ...  a face of 3 or more corners, fanned into triangles; each corner
//                             is position/uv/normal, 1-based, negative counts back from the
//                             last one read; uv and normal may be left out ("a", "a//c", "a/b")
//
// Corners without a normal take the face's own normal. Any other keyword is an error, so a
// typo never silently drops geometry.

#include <string>
#include <string_view>

#include "Engine/Render/Mesh.h"

namespace engine {

// Throws FormatException "<source>:<line>: <what is wrong>" on a malformed line, and
// "<path>: cannot open" when the file cannot be read.
MeshData ParseMeshText(std::string_view text, const std::string& sourceName);
MeshData LoadMeshFile(const std::string& path);

}  // namespace engine
