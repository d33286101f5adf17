#pragma once
// What the engine asks of the operating system outside the window: which platform this is,
// and opening an address in the browser without ever going through a shell.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// SDL's platform name: "Linux", "Windows", "Mac OS X", "Android", "iOS", ...
std::string PlatformName();
bool IsMobilePlatform();

// Opens `url` in the default browser. SDL starts the handler without a shell; where SDL cannot,
// xdg-open is spawned with the address as its only argument. Returns false (and logs a warning)
// when neither could start anything.
bool OpenURL(const std::string& url);

// Starts `argv[0]` found on PATH with exactly these arguments (no shell, so no quoting and no
// expansion) and does not wait for it; the child is reaped in the background. Returns false
// when the program could not be started.
bool SpawnDetached(const std::vector<std::string>& argv);

// Starts the program the same way and waits; the exit status, or -1 when it could not be
// started or did not exit normally.
int RunProcess(const std::vector<std::string>& argv);

}  // namespace engine
