// The game's word to the start-up benchmark that its first frame is on screen.
#include <cstdlib>
#include <string>
#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "App/FirstFrameSignal.h"
#include "tests/Support/EngineFixture.h"
#include "tests/Support/GrellProcess.h"

namespace {

// A pipe whose write end the signal gets; the test reads what arrived.
struct Pipe {
    int read = -1, write = -1;
    Pipe() {
        int ends[2];
        EXPECT_EQ(pipe(ends), 0);
        read = ends[0];
        write = ends[1];
    }
    ~Pipe() {
        if (read >= 0) close(read);
        if (write >= 0) close(write);
    }
    // Everything written until every write end is closed.
    std::string ReadToEnd() const {
        std::string got;
        char buffer[16];
        ssize_t n = 0;
        while ((n = ::read(read, buffer, sizeof buffer)) > 0) got.append(buffer, static_cast<std::size_t>(n));
        return got;
    }
};

TEST(FirstFrameSignal, SendsOneByteOnceAndClosesItsEnd) {
    Pipe pipe;
    FirstFrameSignal signal = FirstFrameSignal::FromText(std::to_string(pipe.write));
    pipe.write = -1;  // the signal owns it now
    ASSERT_TRUE(signal.Armed());
    signal.Send();
    EXPECT_FALSE(signal.Armed());
    signal.Send();
    // EOF after one byte also shows the descriptor was closed: no other write end is open.
    EXPECT_EQ(pipe.ReadToEnd(), "F");
}

TEST(FirstFrameSignal, ASignalNeverSentClosesItsEndWithoutAByte) {
    Pipe pipe;
    {
        FirstFrameSignal signal = FirstFrameSignal::FromText(std::to_string(pipe.write));
        pipe.write = -1;
        FirstFrameSignal moved = std::move(signal);
        EXPECT_FALSE(signal.Armed());
        EXPECT_TRUE(moved.Armed());
    }
    EXPECT_EQ(pipe.ReadToEnd(), "");
}

TEST(FirstFrameSignal, TheGamesChildrenDoNotInheritTheDescriptor) {
    Pipe pipe;
    const int fd = pipe.write;
    FirstFrameSignal signal = FirstFrameSignal::FromText(std::to_string(fd));
    pipe.write = -1;
    EXPECT_NE(fcntl(fd, F_GETFD) & FD_CLOEXEC, 0);
}

TEST(FirstFrameSignal, AReaderThatWentAwayDoesNotEndTheGame) {
    Pipe pipe;
    close(pipe.read);
    pipe.read = -1;
    const int fd = pipe.write;
    FirstFrameSignal signal = FirstFrameSignal::FromText(std::to_string(fd));
    pipe.write = -1;
    signal.Send();  // SIGPIPE's default action would end this test program here
    EXPECT_FALSE(signal.Armed());
    EXPECT_EQ(fcntl(fd, F_GETFD), -1);  // closed
    sigset_t pending;
    sigpending(&pending);
    EXPECT_FALSE(sigismember(&pending, SIGPIPE));
}

TEST(FirstFrameSignal, TextsThatNameNoUsableDescriptorSendNothing) {
    const int closed = [] {
        Pipe pipe;
        return pipe.write;
    }();
    for (const std::string& text :
         {std::string(), std::string("abc"), std::string("4x"), std::string(" 4"), std::string("-1"), std::string("0"),
          std::string("1"), std::string("2"), std::string("99999999999"), std::to_string(closed)}) {
        FirstFrameSignal signal = FirstFrameSignal::FromText(text);
        EXPECT_FALSE(signal.Armed()) << "'" << text << "'";
        signal.Send();
    }
}

TEST(FirstFrameSignal, TakenFromTheEnvironmentTheVariableIsGone) {
    Pipe pipe;
    setenv("GRELL_FIRST_FRAME_FD", std::to_string(pipe.write).c_str(), 1);
    FirstFrameSignal signal = FirstFrameSignal::TakeFromEnvironment();
    pipe.write = -1;
    EXPECT_TRUE(signal.Armed());
    EXPECT_EQ(std::getenv("GRELL_FIRST_FRAME_FD"), nullptr);
    EXPECT_FALSE(FirstFrameSignal::TakeFromEnvironment().Armed());
}

// Through the real executable and its command line's exec: the word comes before the end, and a
// start that fails says nothing.
TEST(FirstFrameSignal, TheGameSaysWhenItsFirstFrameIsPresented) {
    const grell::testing::TempFolder folder;
    const std::string dataDir = folder.Path().string();
    grell::testing::SpawnedProgram game(
        {GRELL_EXECUTABLE, "--headless", "--frames", "30", "--scene", "LoopProof", "--data-dir", dataDir},
        grell::testing::ChildEnvironment(false));
    const auto played = game.RunTimed();
    EXPECT_TRUE(played.exitedZero);
    EXPECT_GT(played.firstFrame, 0.0);
    EXPECT_LE(played.firstFrame, played.exited);

    grell::testing::SpawnedProgram failing(
        {GRELL_EXECUTABLE, "--headless", "--scene", "NoSuchScene", "--data-dir", dataDir},
        grell::testing::ChildEnvironment(false));
    const auto failed = failing.RunTimed();
    EXPECT_FALSE(failed.exitedZero);
    EXPECT_LT(failed.firstFrame, 0.0);
    EXPECT_GT(failed.exited, 0.0);
}

}  // namespace
