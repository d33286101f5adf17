// Remote bundles over real http:// transfers from a loopback server and streamed audio from the
// streaming folder: the buffer rules and their log texts, one download per tag, retry after a
// failure (also after a timeout), release, the audio formats, and what is refused: other
// schemes, bodies over the cap, and streaming paths that lead out of the folder.

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Resources.h"
#include "Engine/Net/AssetBundle.h"
#include "Engine/Net/WebRequest.h"
#include "Runtime/Modules/Core/EventAggregator/EventAggregator.h"
#include "Runtime/Modules/Core/EventDispatcher/EventDispatcher.h"
#include "Runtime/Modules/Host/HostRemoteBundles.h"
#include "Runtime/Modules/Host/HostRemoteStreaming.h"
#include "tests/Runtime/Support/EventRecorder.h"
#include "tests/Support/EngineFixture.h"
#include "tests/Support/LocalHttpServer.h"

namespace {

namespace CI = dorvane::VantorGames::CoreInterfaces;
namespace CM = dorvane::VantorGames::CoreModules;
namespace HM = dorvane::VantorGames::HostModules;

// Test code drives frames with Tick while a loopback server answers from the fixture's data
// folder. Modules built by the derived fixtures publish their log lines through the aggregator,
// and the recorder collects them as "module|level|text" for exact comparison. Member order
// matters: the recorder is built from the aggregator, and the server's handler uses this fixture,
// so the server comes last and is destroyed before the other members here.
class HostRemoteTest : public grell::testing::EngineFixture {
protected:
    // Frames until `done` holds; downloads finish on their own thread in between.
    // Up to 10 s: a loaded machine (or a sanitizer build) may take seconds to open libcurl and
    // answer the first request, and a wait that ends early only makes the test flaky.
    bool TickUntil(const std::function<bool()>& done) {
        // The steady clock keeps the limit at ten seconds even if the system time is changed
        // during the wait.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            Tick();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Asked once more, so a condition met in the very last frame still counts although the
        // deadline has passed.
        return done();
    }
    // A few frames with time for any transfer to end.
    void Settle() {
        // Twenty frames with 2 ms sleeps give at least 40 ms. Tests use this before checking that
        // a count has not grown, because such a check proves nothing right after a request.
        for (int i = 0; i < 20; ++i) {
            Tick();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    std::string WriteFile(const std::string& name, const std::vector<std::byte>& bytes) {
        const auto path = data.Path() / name;
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before its URL is handed out.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return server.Url("/" + name);
    }
    // Serves the files of the data folder; "/silent" never answers.
    grell::testing::LocalHttpServer::Reply Serve(const std::string& urlPath) {
        if (urlPath == "/silent") return grell::testing::LocalHttpServer::Reply::Silent();
        // The leading slash must be cut off: joining a path with an absolute one discards the left
        // side, and the lookup would leave the data folder.
        std::ifstream file(data.Path() / urlPath.substr(1), std::ios::binary);
        // A name that was never written becomes a 404, which the failure test uses to provoke a
        // protocol error.
        if (!file) return grell::testing::LocalHttpServer::Reply::Status(404);
        return grell::testing::LocalHttpServer::Reply::Body(std::string(std::istreambuf_iterator<char>(file), {}));
    }

    std::shared_ptr<CI::IEventAggregator> aggregator = std::make_shared<CM::EventAggregator>();
    std::shared_ptr<CI::IEventDispatcher> dispatcher = std::make_shared<CM::EventDispatcher>();
    grell::test::LogRecorder records{aggregator};
    grell::testing::LocalHttpServer server{[this](const std::string& urlPath) { return Serve(urlPath); }};
};

class HostRemoteBundlesTest : public HostRemoteTest {
protected:
    // Packs a single entry, "raw", holding one byte, and returns its URL. Calling it again
    // rewrites the same file and gives the same URL.
    std::string GoodBundle() {
        return WriteFile("good.bundle", engine::AssetBundle::Pack({{"raw", "bytes", {std::byte{7}}}}));
    }
    // Built after the base fixture, so the aggregator and dispatcher already exist, and destroyed
    // before them and the server.
    HM::HostRemoteBundles bundles{aggregator, dispatcher};
};

TEST_F(HostRemoteBundlesTest, ALoadedBundleIsServedFromTheBufferWithOneDownload) {
    const std::string url = GoodBundle();
    std::vector<CI::AssetBundleRef> got;
    int errors = 0;
    auto success = [&](const CI::AssetBundleRef& bundle) { got.push_back(bundle); };
    bundles.ResolveBundle("x", url, success, [&] { ++errors; });
    ASSERT_TRUE(TickUntil([&] { return !got.empty(); }));
    // A buffered bundle is answered inside the call. No frame runs between here and the size
    // check, which therefore expects all three answers already.
    bundles.ResolveBundle("x", url, success, [&] { ++errors; });
    bundles.ResolveBundle("x", url, success, [&] { ++errors; });

    ASSERT_EQ(got.size(), 3u);
    // These compare references, not contents: each caller shares the one loaded bundle.
    EXPECT_EQ(got[1], got[0]);
    EXPECT_EQ(got[2], got[0]);
    EXPECT_EQ(got[0]->Bytes("raw").size(), 1u);
    EXPECT_EQ(errors, 0);
    EXPECT_EQ(records.Lines(), (std::vector<std::string>{
                                   "HostRemoteBundles|Message|Start resolving bundle x.",
                                   "HostRemoteBundles|Message|Loading bundle x.",
                                   "HostRemoteBundles|Message|Bundle x loaded successfully.",
                                   "HostRemoteBundles|Message|Return existing bundle x from buffer.",
                                   "HostRemoteBundles|Message|Return existing bundle x from buffer.",
                               }));
    // The entry stays in the buffer after loading, but without its finished request.
    EXPECT_EQ(bundles.Find("x")->request, nullptr);  // disposed
}

TEST_F(HostRemoteBundlesTest, ARequestWhileLoadingIsRefusedAndGetsNoAnswer) {
    const std::string url = GoodBundle();
    int firstAnswers = 0, secondAnswers = 0;
    bundles.ResolveBundle(
        "x", url, [&](const CI::AssetBundleRef&) { ++firstAnswers; }, [&] { ++firstAnswers; });
    // The tag decides, not the callbacks: a second caller for "x" is turned away while the first
    // transfer runs and is not queued for its result.
    bundles.ResolveBundle(
        "x", url, [&](const CI::AssetBundleRef&) { ++secondAnswers; }, [&] { ++secondAnswers; });
    // Releasing is refused during loading as well, and the transfer goes on to answer the first
    // caller.
    bundles.ReleaseBundle("x", false);
    // The first request of a process also opens libcurl: waited for, not a fixed time.
    ASSERT_TRUE(TickUntil([&] { return firstAnswers > 0; }));
    // Extra frames after the first answer, in which a late answer to the refused caller or a
    // repeated one to the first would show up.
    Settle();
    EXPECT_EQ(firstAnswers, 1);
    EXPECT_EQ(secondAnswers, 0);
    const auto lines = records.Lines();
    // One line comes from the repeated request and one from the refused release.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "HostRemoteBundles|Error|Bundle x is in progress of loading."), 2);
}

TEST_F(HostRemoteBundlesTest, FailuresCallOnErrorWithTheirKindAndALaterRequestRetries) {
    // One way for a transfer to fail, with the log line it must end in. Each case runs under the
    // same tag "x", so each one also depends on the previous case having left no entry behind.
    struct Case {
        const char* file;
        std::vector<std::byte> bytes;
        // Whether the loop must create the file from the bytes. It is false for "large.bundle"
        // too, because that file is written before the loop, and for names that are meant to be
        // missing.
        bool write;
        const char* text;
    };
    const std::string onDisk = (data.Path() / "on-disk.bundle").string();
    // A well-formed bundle that would load if it were read, so the error for the file URL can only
    // come from refusing the scheme.
    WriteFile("on-disk.bundle", engine::AssetBundle::Pack({{"raw", "bytes", {std::byte{7}}}}));
    // 4096 bytes against the cap of 1024 set below.
    WriteFile("large.bundle", std::vector<std::byte>(4096, std::byte{1}));
    const std::vector<Case> cases = {
        {"http://127.0.0.1:9/nothing-listens",
         {},
         false,
         "HostRemoteBundles|Error|Bundle x returned connection error."},
        {"missing.bundle", {}, false, "HostRemoteBundles|Error|Bundle x returned protocol error."},
        {"broken.bundle",
         {std::byte{'n'}, std::byte{'o'}},
         true,
         "HostRemoteBundles|Error|Bundle x returned data processing error."},
        // Not fetched at all: only http and https reach the transfer.
        {"file://", {}, false, "HostRemoteBundles|Error|Bundle x returned connection error."},
        {"dict://127.0.0.1:9/", {}, false, "HostRemoteBundles|Error|Bundle x returned connection error."},
        // Over the cap set below, and a server that never answers: both end, and a retry is taken.
        {"large.bundle", {}, false, "HostRemoteBundles|Error|Bundle x returned connection error."},
        {"silent", {}, false, "HostRemoteBundles|Error|Bundle x returned connection error."},
    };
    // The half second lets the silent server fail well inside the ten seconds of TickUntil. The
    // retries run under the same limits, so the good bundle has to stay below 1024 bytes.
    bundles.SetRequestLimits({.maxBodyBytes = 1024, .timeout = std::chrono::milliseconds(500)});
    for (const Case& c : cases) {
        const std::string file = c.file;
        const std::string url = c.write                                 ? WriteFile(c.file, c.bytes)
                                : file == "file://"                     ? engine::WebRequest::FileUrl(onDisk)
                                : file.find("://") != std::string::npos ? file
                                                                        : server.Url("/" + file);
        records.Clear();
        int errors = 0, successes = 0;
        bundles.ResolveBundle(
            "x", url, [&](const CI::AssetBundleRef&) { ++successes; }, [&] { ++errors; });
        ASSERT_TRUE(TickUntil([&] { return errors > 0; })) << c.file;
        EXPECT_EQ(successes, 0);
        EXPECT_EQ(records.Lines().back(), c.text);
        EXPECT_EQ(bundles.Find("x"), nullptr) << "a failed entry is dropped";

        bool retried = false;
        // The retry keeps the tag but uses another URL, so the outcome of the failed address must
        // not stick to the tag.
        bundles.ResolveBundle(
            "x", GoodBundle(), [&](const CI::AssetBundleRef&) { retried = true; }, nullptr);
        ASSERT_TRUE(TickUntil([&] { return retried; })) << c.file;
        // Without this release the next case would be answered from the buffer and its failure
        // never tried.
        bundles.ReleaseBundle("x", true);
    }
}

TEST_F(HostRemoteBundlesTest, ReleaseUnloadsAndForgetsOnlyKnownLoadedBundles) {
    CI::AssetBundleRef loaded;
    bundles.ResolveBundle(
        "x", GoodBundle(), [&](const CI::AssetBundleRef& bundle) { loaded = bundle; }, nullptr);
    ASSERT_TRUE(TickUntil([&] { return loaded != nullptr; }));
    records.Clear();

    bundles.ReleaseBundle("y", false);
    bundles.ReleaseBundle("x", true);
    // The test's own reference keeps the object alive after the buffer has forgotten it, so its
    // unloaded state can still be asked.
    EXPECT_TRUE(loaded->Unloaded());
    EXPECT_EQ(bundles.Find("x"), nullptr);
    bundles.ReleaseBundle("x", true);
    // The "Unload" message is published before the lookup, which is why it also appears for "y",
    // never loaded, and for the second release of "x".
    EXPECT_EQ(records.Lines(), (std::vector<std::string>{
                                   "HostRemoteBundles|Message|Unload bundle y.",
                                   "HostRemoteBundles|Error|There is no bundle y in buffer.",
                                   "HostRemoteBundles|Message|Unload bundle x.",
                                   "HostRemoteBundles|Message|Unload bundle x.",
                                   "HostRemoteBundles|Error|There is no bundle x in buffer.",
                               }));
}

class HostRemoteStreamingTest : public HostRemoteTest {
protected:
    HM::HostRemoteStreaming streaming{aggregator, dispatcher};
};

// A plain TEST without the fixture: the format is derived from the path text alone by a static
// function, and none of these files has to exist.
TEST(HostRemoteStreamingFormats, ExtensionDecidesTheFormatWithoutRegardToCase) {
    using T = HM::HostRemoteStreaming::AudioType;
    struct Case {
        const char* path;
        T type;
    };
    // Only the last path component counts. In "dir.wav/file" the dot belongs to the folder, so the
    // file has no extension and its format is unknown.
    for (const Case c : {Case{"a.ogg", T::OGGVORBIS}, Case{"a.OGG", T::OGGVORBIS}, Case{"a.wav", T::WAV},
                         Case{"dir/a.WAV", T::WAV}, Case{"a.Mp3", T::MPEG}, Case{"a.flac", T::UNKNOWN},
                         Case{"noext", T::UNKNOWN}, Case{"dir.wav/file", T::UNKNOWN}})
        EXPECT_EQ(HM::HostRemoteStreaming::AudioTypeOf(c.path), c.type) << c.path;
}

TEST_F(HostRemoteStreamingTest, AnUpperCaseWavLoadsAndIsThenServedFromTheBuffer) {
    std::vector<CI::AudioClipRef> got;
    streaming.ResolveStreamingAudioClip(
        "test_tone_upper.WAV", [&](const CI::AudioClipRef& clip) { got.push_back(clip); }, nullptr);
    ASSERT_TRUE(TickUntil([&] { return !got.empty(); }));
    ASSERT_NE(got[0], nullptr);
    // A clip with samples shows that the file was really decoded, not just found.
    EXPECT_GT(got[0]->Samples(), 0);
    // The path serves as the buffer key. As with bundles, the stored clip is handed over inside
    // the call, so no frame is needed before the size check.
    streaming.ResolveStreamingAudioClip(
        "test_tone_upper.WAV", [&](const CI::AudioClipRef& clip) { got.push_back(clip); }, nullptr);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[1], got[0]);
    EXPECT_EQ(records.Lines(),
              (std::vector<std::string>{
                  "HostRemoteStreaming|Message|Start resolving AudioClip test_tone_upper.WAV.",
                  "HostRemoteStreaming|Message|Loading AudioClip test_tone_upper.WAV.",
                  "HostRemoteStreaming|Message|AudioClip test_tone_upper.WAV loaded successfully.",
                  "HostRemoteStreaming|Message|Return existing AudioClip test_tone_upper.WAV from buffer.",
              }));
}

TEST_F(HostRemoteStreamingTest, AMissingFileFailsAndIsDroppedSoALaterRequestRetries) {
    int errors = 0;
    streaming.ResolveStreamingAudioClip("nothing.ogg", nullptr, [&] { ++errors; });
    streaming.ResolveStreamingAudioClip("nothing.ogg", nullptr, [&] { ++errors; });  // refused while loading
    ASSERT_TRUE(TickUntil([&] { return errors > 0; }));
    Settle();
    // Still one after the extra frames: the call refused during loading never receives its own
    // onError.
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(streaming.Find("nothing.ogg"), nullptr);
    EXPECT_EQ(records.Lines().back(), "HostRemoteStreaming|Error|AudioClip nothing.ogg returned connection error.");
    // Accepted again because the failed entry was dropped; this is the request that brings the
    // count to two.
    streaming.ResolveStreamingAudioClip("nothing.ogg", nullptr, [&] { ++errors; });
    ASSERT_TRUE(TickUntil([&] { return errors == 2; }));
}

TEST_F(HostRemoteStreamingTest, APathOutOfTheStreamingFolderIsRefusedWithoutReading) {
    // A copy of the streaming folder in which a link points out of it.
    const auto root = data.Path() / "assets";
    std::filesystem::create_directories(root / "StreamingAssets");
    // This must run before the assets root is switched below, since StreamingAssetsPath is used
    // here to find the original folder.
    std::filesystem::copy_file(engine::Application::StreamingAssetsPath() / "test_tone.wav",
                               root / "StreamingAssets" / "tone.wav");
    // A valid WAV with the same bytes as the allowed file. If it is refused, the reason is where
    // it lies, not what it contains.
    std::filesystem::copy_file(root / "StreamingAssets" / "tone.wav", root / "outside.wav");
    // The link's target never reaches an end of file, so an attempt to read it whole would not
    // finish.
    std::filesystem::create_symlink("/dev/zero", root / "StreamingAssets" / "zero.wav");
    // Its path text stays inside the folder and its target is a playable file, so it is caught
    // only if links are resolved before the check.
    std::filesystem::create_symlink(root / "outside.wav", root / "StreamingAssets" / "linked.wav");
    engine::Resources::SetAssetsRoot(root);

    const std::string outside = (root / "outside.wav").string();
    // The list covers a direct step up, a step up hidden behind a subfolder
    // ("sub/../../outside.wav" reduces to "../outside.wav"), absolute paths, which would replace
    // the folder when joined to it, both links, and the empty path.
    for (const std::string& path :
         {std::string("../outside.wav"), std::string("sub/../../outside.wav"), outside, std::string("/dev/zero"),
          std::string("zero.wav"), std::string("linked.wav"), std::string("")}) {
        int errors = 0, successes = 0;
        streaming.ResolveStreamingAudioClip(
            path, [&](const CI::AudioClipRef&) { ++successes; }, [&] { ++errors; });
        // Waiting for either outcome lets a wrongly accepted path fail at once in the next check
        // instead of using up the ten seconds.
        ASSERT_TRUE(TickUntil([&] { return errors + successes > 0; })) << path;
        EXPECT_EQ(successes, 0) << path;
        EXPECT_EQ(records.Lines().back(),
                  "HostRemoteStreaming|Error|AudioClip " + path + " returned connection error.");
        EXPECT_EQ(streaming.Find(path), nullptr) << "a refused path can be asked again: " << path;
    }
    bool loaded = false;
    // The counterpart to the refusals: a file of the switched root does load, so they are not
    // caused by the new root being unusable.
    streaming.ResolveStreamingAudioClip(
        "tone.wav", [&](const CI::AudioClipRef&) { loaded = true; }, nullptr);
    EXPECT_TRUE(TickUntil([&] { return loaded; })) << "the copy's own file still loads";
}

TEST_F(HostRemoteStreamingTest, OtherStreamingKindsCallNothing) {
    int calls = 0;
    // The other streaming tests use a file of this name from the streaming folder, so the silence
    // here is not that of a missing file.
    streaming.ResolveStreamingText(
        "test_tone.wav", [&](const std::vector<std::string>&) { ++calls; }, [&] { ++calls; });
    streaming.ResolveStreamingTexture2D(
        "x.png", [&](const CI::Texture2DRef&) { ++calls; }, [&] { ++calls; });
    streaming.ResolveStreamingSprite(
        "x.png", [&](const CI::SpriteRef&) { ++calls; }, [&] { ++calls; });
    streaming.ResolveStreamingJSON<int>(
        "x.json", [&](int) { ++calls; }, [&] { ++calls; });
    Settle();
    EXPECT_EQ(calls, 0);
    // These calls leave no log line either, not even the "Start resolving" message of the audio
    // path.
    EXPECT_EQ(records.Count(), 0u);
}

}  // namespace
