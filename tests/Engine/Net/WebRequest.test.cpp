// Transfers on the worker thread, polled from the main thread: a local file arrives whole, a
// missing one is a connection error, and a request dropped in flight does not hang.

#include <chrono>
#include <fstream>
#include <thread>

#include <gtest/gtest.h>

#include "Engine/Net/WebRequest.h"
#include "tests/Support/EngineFixture.h"

namespace {

bool WaitDone(const engine::WebRequest& request) {
    for (int i = 0; i < 5000 && !request.IsDone(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return request.IsDone();
}

TEST(WebRequest, ReadsALocalFileThroughAFileUrl) {
    grell::testing::TempFolder folder;
    const auto path = folder.Path() / "a file with spaces.bin";
    std::ofstream(path, std::ios::binary) << std::string("\0\x01payload", 9);
    auto request = engine::WebRequest::Get(engine::WebRequest::FileUrl(path.string()));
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
    auto request = engine::WebRequest::Get(engine::WebRequest::FileUrl((folder.Path() / "missing").string()));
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

}  // namespace
