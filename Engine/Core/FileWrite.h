#pragma once
// Writing a whole file so that it is either complete or not there: the bytes go to a temporary
// file beside it, every write and the close are checked, and only then is it renamed over the
// target. A full disk or a failing device leaves no truncated file behind, and the caller hears
// of it.

#include <string>
#include <string_view>

namespace engine {

// Writes `bytes` to `path` as above. On failure returns false with a readable `reason` (the
// target is then unchanged and the temporary file removed).
bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string& reason);

}  // namespace engine
