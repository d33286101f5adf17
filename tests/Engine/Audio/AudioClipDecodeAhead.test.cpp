// Clips a scene plays as soon as it wakes are decoded on a worker while the scene is still
// being read; the reader (OpenAL's buffer) then takes those samples instead of decoding itself.

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioClipLoader.h"
#include "Engine/Audio/LoopbackAudioBackend.h"
#include "Engine/Audio/NullAudioBackend.h"

#include "AudioTestSignals.h"
#include "Engine/Core/Log.h"
#include "SoundFiles.h"

#include <gtest/gtest.h>
#include <sndfile.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <future>
#include <mutex>
#include <thread>

namespace engine {
namespace {

namespace fs = std::filesystem;

struct ReadOut {
    std::vector<float> floats;
    std::vector<std::int16_t> shorts;
    bool operator==(const ReadOut&) const = default;
};

ReadOut Read(const AudioClip& clip) {
    ReadOut out;
    clip.ReadSamples([&](std::span<const float> floats, std::span<const std::int16_t> shorts) {
        out.floats.assign(floats.begin(), floats.end());
        out.shorts.assign(shorts.begin(), shorts.end());
    });
    return out;
}

// Every line with the thread that wrote it.
class ThreadedLog final : public LogSink {
public:
    struct Line {
        std::string text;
        std::thread::id thread;
    };
    ThreadedLog() {
        Log::SetStderrEnabled(false);
        Log::AddSink(this);
    }
    ~ThreadedLog() override {
        Log::RemoveSink(this);
        Log::SetStderrEnabled(true);
    }
    void Write(LogLevel, std::string_view text) override {
        const std::lock_guard lock(mutex_);
        lines_.push_back({std::string(text), std::this_thread::get_id()});
    }
    std::vector<Line> Lines() const {
        const std::lock_guard lock(mutex_);
        return lines_;
    }

private:
    mutable std::mutex mutex_;
    std::vector<Line> lines_;
};

class DecodeAheadFiles : public ::testing::Test {
protected:
    fs::path dir;
    void SetUp() override {
        dir = fs::temp_directory_path() / ("grell-decode-ahead-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    fs::path WriteOgg(const std::string& name, int channels, const std::vector<float>& samples) {
        return test::WriteSoundFile(dir / name, SF_FORMAT_OGG | SF_FORMAT_VORBIS, channels, samples);
    }
};

// The samples a reader gets from a decode ahead are those a decode at the read gives, in both
// formats and layouts, and reading them through the clip's own data takes them too.
TEST_F(DecodeAheadFiles, TheSamplesAreThoseOfADecodeAtFirstPlay) {
    const auto tone = test::SineSamples(330.0f, 0.3f, 0.5f, 44100);
    std::vector<float> stereo;
    for (float s : tone) {
        stereo.push_back(s);
        stereo.push_back(-0.5f * s);
    }
    struct Case {
        const char* name;
        int channels;
        AudioSampleFormat format;
    };
    for (const Case& c :
         {Case{"mono float", 1, AudioSampleFormat::Float32}, Case{"stereo float", 2, AudioSampleFormat::Float32},
          Case{"stereo int16", 2, AudioSampleFormat::Int16}}) {
        SCOPED_TRACE(c.name);
        const fs::path path = WriteOgg(std::string("tone-") + std::to_string(c.channels) + ".ogg", c.channels,
                                       c.channels == 1 ? tone : stereo);
        const auto atPlay = LoadAudioClip(path.string(), c.format);
        const auto ahead = LoadAudioClip(path.string(), c.format);
        const auto aheadData = LoadAudioClip(path.string(), c.format);
        ASSERT_TRUE(atPlay && ahead && aheadData);
        ASSERT_FALSE(ahead->IsDecoded());
        ahead->DecodeAhead();
        aheadData->DecodeAhead();
        EXPECT_TRUE(ahead->HasDecodeAhead());

        const ReadOut expected = Read(*atPlay);
        EXPECT_EQ(expected.floats.size() + expected.shorts.size(), tone.size() * static_cast<std::size_t>(c.channels));
        EXPECT_EQ(Read(*ahead), expected);
        EXPECT_FALSE(ahead->HasDecodeAhead()) << "taken by the read";
        EXPECT_FALSE(ahead->IsDecoded()) << "the clip keeps no copy beside the reader's";

        const ReadOut data{std::vector<float>(aheadData->FloatData().begin(), aheadData->FloatData().end()),
                           std::vector<std::int16_t>(aheadData->Int16Data().begin(), aheadData->Int16Data().end())};
        EXPECT_EQ(data, expected);
        EXPECT_FALSE(aheadData->HasDecodeAhead());
    }
}

// A file gone between load and play fails on the worker; its warning is written once, by the
// thread that takes the samples, in the words a decode at the read writes, and it plays silence.
TEST_F(DecodeAheadFiles, AFailingDecodeWarnsOnceOnTheReadersThreadInTheSameWords) {
    const fs::path path = WriteOgg("gone.ogg", 1, test::SineSamples(330.0f, 0.2f, 0.5f, 44100));
    const auto atPlay = LoadAudioClip(path.string());
    const auto ahead = LoadAudioClip(path.string());
    ASSERT_TRUE(atPlay && ahead);
    fs::remove(path);

    ThreadedLog log;
    const ReadOut silence = Read(*atPlay);
    const auto expected = log.Lines();
    ASSERT_EQ(expected.size(), 1u);
    EXPECT_NE(expected[0].text.find(path.string()), std::string::npos) << expected[0].text;

    ahead->DecodeAhead();
    // The worker writes nothing itself: wait a while for a line that must not come.
    for (int i = 0; i < 200 && log.Lines().size() == 1; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(log.Lines().size(), 1u) << "the worker's warning is held, not written";

    EXPECT_EQ(Read(*ahead), silence);
    const auto lines = log.Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].text, expected[0].text);
    EXPECT_EQ(lines[1].thread, std::this_thread::get_id());
    EXPECT_EQ(std::count_if(silence.floats.begin(), silence.floats.end(), [](float s) { return s != 0.0f; }), 0);
}

// A clip read before its worker finished waits for it: it is decoded once, on the worker, and
// the reader gets all of it.
TEST(DecodeAhead, AReadBeforeTheDecodeFinishedWaitsForIt) {
    std::promise<void> entered;
    std::promise<void> gate;
    std::shared_future<void> gateOpen = gate.get_future().share();
    std::atomic<int> decodes{0};
    std::atomic<bool> onWorker{false};
    const std::thread::id main = std::this_thread::get_id();
    auto clip = AudioClip::Deferred("slow", AudioSampleFormat::Float32, 1, 8000, 4, [&] {
        onWorker = std::this_thread::get_id() != main;
        if (decodes++ == 0) {
            entered.set_value();
            gateOpen.wait();
        }
        AudioClip::Decoded d;
        d.floats = {0.25f, -0.5f, 0.75f, -1.0f};
        return d;
    });
    clip->DecodeAhead();
    clip->DecodeAhead();  // a second request while one is pending changes nothing
    entered.get_future().wait();

    std::thread opener([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        gate.set_value();
    });
    const ReadOut read = Read(*clip);
    opener.join();
    EXPECT_EQ(read.floats, (std::vector<float>{0.25f, -0.5f, 0.75f, -1.0f}));
    EXPECT_EQ(decodes, 1) << "the reader waited instead of decoding itself";
    EXPECT_TRUE(onWorker);
}

// The null twin (headless) never decodes ahead. On OpenAL a prepared clip plays what the same
// clip played unprepared plays, also when it is played before its decode finished, and one
// nobody played by the next Update is dropped, to be decoded again when it is played.
TEST(DecodeAhead, OnlyOpenALPreparesAndWhatNobodyPlayedIsDropped) {
    std::atomic<int> decodes{0};
    const auto makeClip = [&decodes] {
        return AudioClip::Deferred("tone", AudioSampleFormat::Float32, 1, 48000, 48000, [&decodes] {
            ++decodes;
            AudioClip::Decoded d;
            d.floats = test::SineSamples(440.0f, 1.0f, 0.25f, 48000);
            return d;
        });
    };

    NullAudioBackend null;
    const auto headless = makeClip();
    null.PrepareClip(headless);
    EXPECT_FALSE(headless->HasDecodeAhead());
    EXPECT_EQ(decodes, 0);

    auto prepared = LoopbackAudioBackend::Open(48000);
    auto unprepared = LoopbackAudioBackend::Open(48000);
    if (!prepared || !unprepared) GTEST_SKIP() << "OpenAL loopback (ALC_SOFT_loopback) could not be opened here";
    const auto render = [](LoopbackAudioBackend& backend, const std::shared_ptr<const AudioClip>& clip) {
        const AudioVoiceId voice = backend.CreateVoice();
        backend.SetClip(voice, clip);
        backend.Play(voice);
        const auto block = backend.Render(4800);
        return std::vector<float>(block.begin(), block.end());
    };
    const auto ahead = makeClip();
    prepared->PrepareClip(ahead);
    EXPECT_TRUE(ahead->HasDecodeAhead());
    const auto heardAhead = render(*prepared, ahead);
    const auto heardAtPlay = render(*unprepared, makeClip());
    EXPECT_EQ(decodes, 2);
    EXPECT_GT(test::ChannelRms(heardAhead, 0), 0.05f);
    EXPECT_EQ(heardAhead, heardAtPlay);

    const auto notPlayed = makeClip();
    prepared->PrepareClip(notPlayed);
    prepared->Update(0.0f);
    unprepared->Update(0.0f);
    EXPECT_FALSE(notPlayed->HasDecodeAhead());
    EXPECT_FALSE(notPlayed->IsDecoded());
    EXPECT_EQ(decodes, 3) << "the dropped decode ran once";
    EXPECT_EQ(render(*prepared, notPlayed), render(*unprepared, makeClip()));
    EXPECT_EQ(decodes, 5) << "played later, it is decoded at its play as before";
}

}  // namespace
}  // namespace engine
