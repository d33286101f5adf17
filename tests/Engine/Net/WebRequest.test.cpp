// Transfers on the worker thread, polled from the main thread: a local file arrives whole, a
// missing one is a connection error, and a request dropped in flight does not hang. Addresses
// other than http(s) are refused (also behind a redirect), special files are not read, and a
// body over the cap or a server that never answers ends the request as a failure. libcurl is
// opened by the first request: one that cannot open it fails saying why.

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "Engine/Net/Libcurl.h"
#include "Engine/Net/WebRequest.h"
#include "tests/Support/EngineFixture.h"
#include "tests/Support/LocalHttpServer.h"

namespace {

bool WaitDone(const engine::WebRequest& request) {
    for (int i = 0; i < 5000 && !request.IsDone(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return request.IsDone();
}

TEST(WebRequest, ReadsALocalFileThroughAFileUrl) {
    grell::testing::TempFolder folder;
    const auto path = folder.Path() / "a file with spaces.bin";
    std::ofstream(path, std::ios::binary) << std::string("\0\x01payload", 9);
    auto request = engine::WebRequest::GetFile(path.string());
    EXPECT_EQ(request->Result(), engine::WebRequestResult::InProgress);
    request->Send();
    request->Send();  // once only
    ASSERT_TRUE(WaitDone(*request));
    EXPECT_EQ(request->Result(), engine::WebRequestResult::Success) << request->Error();
    ASSERT_EQ(request->Data().size(), 9u);
    EXPECT_EQ(request->Data()[1], std::byte{1});
}

TEST(WebRequest, AMissingFileIsAConnectionErrorWithAReason) {
    grell::testing::TempFolder folder;
    auto request = engine::WebRequest::GetFile((folder.Path() / "missing").string());
    request->Send();
    ASSERT_TRUE(WaitDone(*request));
    EXPECT_EQ(request->Result(), engine::WebRequestResult::ConnectionError);
    EXPECT_FALSE(request->Error().empty());
    EXPECT_TRUE(request->Data().empty());
}

TEST(WebRequest, FileUrlEscapesWhatAnAddressCannotCarry) {
    EXPECT_EQ(engine::WebRequest::FileUrl("/tmp/a b%c/ü.wav"), "file:///tmp/a%20b%25c/%C3%BC.wav");
}

TEST(WebRequest, DroppingARequestInFlightCancelsIt) {
    // Nothing listens on this port of the loopback address; the request ends either way.
    auto request = engine::WebRequest::Get("http://127.0.0.1:9/never");
    request->Send();
    request.reset();
    SUCCEED();  // reaching here means the destructor joined the worker
}

using Server = grell::testing::LocalHttpServer;

TEST(WebRequest, FetchesAnHttpBodyAndFollowsAnHttpRedirect) {
    Server server([](const std::string& path) {
        if (path == "/moved") return Server::Reply::Redirect("/body");
        return Server::Reply::Body("hello");
    });
    auto request = engine::WebRequest::Get(server.Url("/moved"));
    request->Send();
    ASSERT_TRUE(WaitDone(*request));
    EXPECT_EQ(request->Result(), engine::WebRequestResult::Success) << request->Error();
    EXPECT_EQ(request->Data().size(), 5u);
}

TEST(WebRequest, OnlyHttpAndHttpsAddressesAreFetched) {
    grell::testing::TempFolder folder;
    const auto secret = folder.Path() / "secret";
    std::ofstream(secret) << "secret";
    Server server(
        [&](const std::string&) { return Server::Reply::Redirect(engine::WebRequest::FileUrl(secret.string())); });
    for (const std::string& url : {engine::WebRequest::FileUrl(secret.string()), std::string("dict://127.0.0.1:9/x"),
                                   std::string("gopher://127.0.0.1:9/x"), std::string("ftp://127.0.0.1:9/x"),
                                   std::string("-http://x"), server.Url("/to-a-file")}) {
        auto request = engine::WebRequest::Get(url);
        request->Send();
        ASSERT_TRUE(WaitDone(*request)) << url;
        EXPECT_EQ(request->Result(), engine::WebRequestResult::ConnectionError) << url;
        EXPECT_TRUE(request->Data().empty()) << url;
    }
}

TEST(WebRequest, ABodyOverTheCapFailsWithoutBeingKept) {
    Server server([](const std::string&) { return Server::Reply::Body(std::string(std::size_t{64 * 1024}, 'x'), 64); });
    auto request = engine::WebRequest::Get(server.Url("/big"), {.maxBodyBytes = 1 << 20});
    request->Send();
    ASSERT_TRUE(WaitDone(*request));
    EXPECT_EQ(request->Result(), engine::WebRequestResult::ConnectionError);
    EXPECT_NE(request->Error().find("larger than"), std::string::npos) << request->Error();
    EXPECT_TRUE(request->Data().empty());
}

TEST(WebRequest, ASilentServerEndsInATimeout) {
    Server server([](const std::string&) { return Server::Reply::Silent(); });
    auto request = engine::WebRequest::Get(server.Url("/silent"), {.timeout = std::chrono::milliseconds(300)});
    request->Send();
    ASSERT_TRUE(WaitDone(*request));
    EXPECT_EQ(request->Result(), engine::WebRequestResult::ConnectionError);
}

TEST(WebRequest, ALocalRequestReadsOnlyRegularFiles) {
    grell::testing::TempFolder folder;
    const auto fifo = folder.Path() / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const auto zero = folder.Path() / "zero";
    std::filesystem::create_symlink("/dev/zero", zero);
    for (const auto& path : {fifo, zero, folder.Path()}) {
        auto request = engine::WebRequest::GetFile(path.string());
        request->Send();
        ASSERT_TRUE(WaitDone(*request)) << path;
        EXPECT_EQ(request->Result(), engine::WebRequestResult::ConnectionError) << path;
        EXPECT_NE(request->Error().find("Not a regular file"), std::string::npos) << request->Error();
    }
}

// libcurl is not linked: the first request opens it. A file that is missing or is not libcurl
// fails the request as a connection error naming the cause (no crash, no hang, nothing kept),
// and once the library can be found again the next request works.
TEST(WebRequest, WithoutLibcurlARequestFailsSayingWhyAndALaterOneLoadsIt) {
    Server server([](const std::string&) { return Server::Reply::Body("hello"); });
    struct Case {
        std::string fileName;
        std::string reason;
    };
    for (const Case& c : {Case{"libgrell-no-such-curl.so.4", "libcurl could not be loaded"},
                          Case{"libm.so.6", "libm.so.6 has no curl_global_init"}}) {
        engine::libcurl::SetFileNames({c.fileName});
        for (const auto& request : {engine::WebRequest::Get(server.Url("/body")),
                                    engine::WebRequest::GetFile(std::string(GRELL_SOURCE_DIR) + "/README.md")}) {
            request->Send();
            ASSERT_TRUE(WaitDone(*request)) << c.fileName;
            EXPECT_EQ(request->Result(), engine::WebRequestResult::ConnectionError) << c.fileName;
            EXPECT_NE(request->Error().find(c.reason), std::string::npos) << request->Error();
            EXPECT_TRUE(request->Data().empty());
            EXPECT_EQ(request->ResponseCode(), 0);
        }
        EXPECT_FALSE(engine::libcurl::IsOpen()) << c.fileName;
    }
    engine::libcurl::SetFileNames(engine::libcurl::DefaultFileNames());
    auto request = engine::WebRequest::Get(server.Url("/body"));
    request->Send();
    ASSERT_TRUE(WaitDone(*request));
    EXPECT_EQ(request->Result(), engine::WebRequestResult::Success) << request->Error();
    EXPECT_EQ(request->Data().size(), 5u);
    EXPECT_TRUE(engine::libcurl::IsOpen());
}

}  // namespace
