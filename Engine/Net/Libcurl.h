#pragma once
// libcurl is opened when the first web request runs, not linked: it brings a TLS, HTTP/2, SSH and
// LDAP stack (about thirty shared libraries) that every start of the game, `--version` included,
// would otherwise load and relocate before main. A request that cannot open it fails as a
// connection error naming the library (see WebRequest).

#include <string>
#include <vector>

namespace engine::libcurl {

// The file names tried in turn, by the dynamic loader's search, when libcurl is next needed
// (by default the two Debian builds, OpenSSL's and GnuTLS's). Setting them forgets the library
// opened before, so the next request opens from these; requests in flight keep theirs.
void SetFileNames(std::vector<std::string> fileNames);
std::vector<std::string> DefaultFileNames();

// True once a request has opened libcurl in this process (false before the first one).
bool IsOpen();

}  // namespace engine::libcurl
