// The remote-synchronised prefs base through a scripted save service on the SDK's real
// aggregator and dispatcher: a reload restores what was written, writes come one at a time
// with the cooldown between them, a failed or late write loses nothing, writes wait for the
// saves to resolve, and inside the editor the engine store stands in for the service.

#include "Runtime/Modules/Common/PrefsWrapper.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Engine/Core/Clock.h"
#include "Engine/Core/Time.h"
#include "Engine/Prefs/KeyValueStore.h"
#include "Runtime/Modules/Common/PrefsContainerWrapper.h"
#include "Runtime/Modules/Common/SerializationTools.h"
#include "Runtime/Modules/Core/EventAggregator/EventAggregator.h"
#include "Runtime/Modules/Core/EventDispatcher/EventDispatcher.h"
#include "tests/Runtime/Support/EditorScope.h"
#include "tests/Runtime/Support/EventRecorder.h"
#include "tests/Support/EngineFixture.h"

namespace grell::test {
namespace {

namespace CI = dorvane::VantorGames::CoreInterfaces;
namespace CM = dorvane::VantorGames::CoreModules;
namespace CO = dorvane::VantorGames::CommonModules;
namespace IF = dorvane::VantorGames::Interfaces;
using CM::PrefsPlatformEvent;
using Lines = std::vector<std::string>;
using Texts = std::map<std::string, std::string, std::less<>>;

// A remote save service: the player's saves (`remote`) and this device's cache of them
// (`cache`). Resolving copies the saves into the cache; a write that succeeds copies the
// cache to the saves. How it answers is scripted: at once, with a failure, or only when the
// test says so (a late answer).
class ScriptedSaveService {
public:
    // Only Write honours Late. Resolve treats everything but Failure as success, so a resolve is
    // answered within the call itself.
    enum class Answer { Success, Failure, Late };

    explicit ScriptedSaveService(std::shared_ptr<CI::IEventAggregator> aggregator)
        : aggregator_(std::move(aggregator)) {}

    // The cache is replaced before the success event goes out, because Publish runs its
    // subscribers at once and they may read the cache while handling it. A failure leaves the
    // cache as it was.
    void Resolve() {
        ++resolves;
        if (resolveAnswer == Answer::Failure) return aggregator_->Publish(PrefsPlatformEvent::resolvePrefsError);
        cache = remote;
        aggregator_->Publish(PrefsPlatformEvent::resolvePrefsSuccess);
    }
    // With Success or Failure the answer event is published before this call returns, so the store
    // hears the result while it is still inside WritePrefsExtern. With Late nothing is published
    // until a test calls AnswerWrite.
    void Write() {
        ++writes;
        // The snapshot fixes what this write carries. A change put into the cache while a late
        // answer is pending must not reach the saves with it, or a lost change would go unnoticed.
        sent = cache;
        if (writeAnswer == Answer::Late) return;
        AnswerWrite(writeAnswer == Answer::Success);
    }
    // The answer to the write on its way.
    void AnswerWrite(bool success) {
        // The saves are replaced as a whole by the snapshot, before the event, so a subscriber
        // sees them already updated. A failed write leaves them untouched.
        if (success) remote = sent;
        aggregator_->Publish(success ? PrefsPlatformEvent::writePrefsSuccess : PrefsPlatformEvent::writePrefsError);
    }

    // All three maps go from container tag to that container's JSON text. Their transparent
    // comparator lets the overrides below look up a string_view without building a string.
    Texts remote;
    Texts cache;
    Texts sent;
    Answer resolveAnswer = Answer::Success;
    Answer writeAnswer = Answer::Success;
    int resolves = 0;
    int writes = 0;

private:
    std::shared_ptr<CI::IEventAggregator> aggregator_;
};

// Reads and writes the device cache only. What it stores reaches the saves when a later Write
// succeeds.
class ScriptedContainer final : public CO::PrefsContainerWrapper {
public:
    ScriptedContainer(std::shared_ptr<CI::IEventAggregator> aggregator, std::string name, ScriptedSaveService& service)
        : PrefsContainerWrapper(std::move(aggregator), std::move(name)), service_(service) {}

protected:
    // A tag with no saves gives an empty string, so a new container and one never written look the
    // same to the base.
    std::string ResolveCacheSavesExtern(std::string_view tag) override {
        const auto found = service_.cache.find(tag);
        return found == service_.cache.end() ? std::string() : found->second;
    }
    void WriteCacheSavesExtern(std::string_view tag, std::string_view json) override {
        service_.cache.insert_or_assign(std::string(tag), std::string(json));
    }

private:
    // Held by reference, so the service must outlive each container and the store that creates
    // them. The fixture ensures it by declaring the service before prefs.
    ScriptedSaveService& service_;
};

class ScriptedPrefs final : public CO::PrefsWrapper {
public:
    ScriptedPrefs(std::shared_ptr<CI::IEventAggregator> aggregator, std::shared_ptr<CI::IEventDispatcher> dispatcher,
                  ScriptedSaveService& service)
        : PrefsWrapper(std::move(aggregator), std::move(dispatcher)), service_(service) {}

protected:
    // At the fixture's 0.25 s frames this is eight frames, which is why the tests look at 1.75 s
    // (still closed) and 2.75 s (open, with three frames to spare).
    float WriteCooldownSeconds() override { return 2.0f; }
    void ResolvePrefsExtern() override { service_.Resolve(); }
    void WritePrefsExtern() override { service_.Write(); }
    // Reads the saves themselves, whereas the container's own read goes to the cache.
    std::string ResolveContainerExtern(std::string_view tag) override {
        const auto found = service_.remote.find(tag);
        return found == service_.remote.end() ? std::string() : found->second;
    }
    std::unique_ptr<IF::IPrefsContainer> CreateContainer(std::string_view tag) override {
        return std::make_unique<ScriptedContainer>(eventAggregator, std::string(tag), service_);
    }

private:
    ScriptedSaveService& service_;
};

class PrefsWrapperTest : public grell::testing::EngineFixture {
protected:
    // A quarter second is exact in binary, so adding frames gathers no rounding error and times
    // such as 1.75 fall on a frame.
    PrefsWrapperTest() { clock().SetFrameSeconds(0.25); }

    std::unique_ptr<ScriptedPrefs> MakeStore() {
        auto store = std::make_unique<ScriptedPrefs>(aggregator, dispatcher, service);
        Tick();  // the first frame resolves
        return store;
    }
    // The store is destroyed before the base teardown runs. Left to member destruction it would go
    // only afterwards.
    void TearDown() override {
        prefs.reset();
        EngineFixture::TearDown();
    }
    // Runs whole frames until the clock reaches the given time, and none if it is already there.
    // The small tolerance keeps a rounding difference from adding a frame.
    void AdvanceTo(double seconds) {
        while (clock().Now() < seconds - 1e-9) Tick();
    }
    // The store's own log texts, in order.
    Lines StoreLog() const {
        // Filters by source name, so events that other publishers send through the same aggregator
        // cannot disturb the exact comparisons in the tests.
        Lines lines;
        for (const auto& e : logs.Events())
            if (e.sourceName == "ScriptedPrefs") lines.push_back(e.message);
        return lines;
    }

    // Declaration order matters: the service and the recorder are built from the aggregator, and
    // prefs comes last so that it is destroyed first.
    std::shared_ptr<CM::EventAggregator> aggregator = std::make_shared<CM::EventAggregator>();
    std::shared_ptr<CM::EventDispatcher> dispatcher = std::make_shared<CM::EventDispatcher>();
    ScriptedSaveService service{aggregator};
    LogRecorder logs{aggregator};
    std::unique_ptr<ScriptedPrefs> prefs;
};

TEST_F(PrefsWrapperTest, AReloadRestoresWhatWasWritten) {
    prefs = MakeStore();
    ASSERT_TRUE(prefs->IsResolved());
    EXPECT_TRUE(prefs->SetBool("sound", false, true));
    EXPECT_TRUE(prefs->SetInt("LastLevel", 3, true));
    EXPECT_TRUE(prefs->SetString("name", "Ada", true));
    EXPECT_TRUE((*prefs)["progress"].SetFloat("time", 12.5f, true));
    EXPECT_TRUE(prefs->NeedsWrite());
    // Three seconds cover the write and its whole cooldown, so a second write caused by the four
    // requests would have had time to show.
    RunFor(3.0);
    EXPECT_EQ(service.writes, 1) << "the requests of one frame make one write";
    // Taken before the store is destroyed, to compare with what the reloaded store reads from the
    // saves.
    const std::string signature = prefs->SessionSignature();
    prefs.reset();

    service.cache.clear();  // another device: only the service has the saves
    prefs = MakeStore();
    EXPECT_FALSE(prefs->GetBool("sound", true));
    EXPECT_EQ(prefs->GetInt("LastLevel", 0), 3);
    EXPECT_EQ(prefs->GetString("name", std::nullopt), "Ada");
    EXPECT_EQ((*prefs)["progress"].GetFloat("time", 0.0f), 12.5f);
    EXPECT_EQ(prefs->GetString("sessionSignature", std::nullopt), signature)
        << "the saves name the session that wrote them last";
    // Values set on the store itself are kept under json-data, while a named container has its own
    // entry.
    EXPECT_TRUE(service.remote.contains("json-data"));
    EXPECT_TRUE(service.remote.contains("progress"));
}

TEST_F(PrefsWrapperTest, WritesComeOneAtATimeWithTheCooldownBetween) {
    prefs = MakeStore();
    prefs->SetInt("a", 1, true);
    Tick();  // the lifetime routine starts the write
    EXPECT_EQ(service.writes, 1);
    // The service has already answered inside Write, yet the store still counts as writing in this
    // frame.
    EXPECT_TRUE(prefs->IsWriting());
    const double firstWrite = clock().Now();

    prefs->SetInt("a", 2, true);  // during the cooldown
    prefs->SetInt("a", 3, true);
    // Seven frames after the write, the last one before the 2 s cooldown is over. Both changes
    // made meanwhile must still be waiting.
    AdvanceTo(firstWrite + 1.75);
    EXPECT_EQ(service.writes, 1) << "no write before the cooldown ends";
    AdvanceTo(firstWrite + 2.75);
    EXPECT_EQ(service.writes, 2);
    EXPECT_EQ(service.remote.at("json-data"), service.cache.at("json-data")) << "the second write carried a = 3";
    // Long enough for the second cooldown to end, which shows that the two changes were merged
    // into one write and that no further write follows unasked.
    RunFor(3.0);
    EXPECT_EQ(service.writes, 2);
    EXPECT_FALSE(prefs->NeedsWrite());
    EXPECT_EQ(StoreLog(),
              (Lines{"Writing prefs to the server.", "Prefs written successfully.", "Write cooldown is done.",
                     "Writing prefs to the server.", "Prefs written successfully.", "Write cooldown is done."}));
}

TEST_F(PrefsWrapperTest, AFailedWriteIsNotLostTheNextOneStartsAfterTheCooldown) {
    prefs = MakeStore();
    service.writeAnswer = ScriptedSaveService::Answer::Failure;
    prefs->SetBool("sound", false, true);
    Tick();
    ASSERT_EQ(service.writes, 1);
    const double failedAt = clock().Now();
    Tick();
    EXPECT_TRUE(prefs->NeedsWrite()) << "the failed write keeps the request";
    EXPECT_FALSE(service.remote.contains("json-data"));

    service.writeAnswer = ScriptedSaveService::Answer::Success;
    AdvanceTo(failedAt + 1.75);
    EXPECT_EQ(service.writes, 1);
    AdvanceTo(failedAt + 2.75);
    EXPECT_EQ(service.writes, 2) << "written again once the cooldown is over, with no new change";
    EXPECT_FALSE(prefs->NeedsWrite());
    ASSERT_TRUE(service.remote.contains("json-data"));
    // No cooldown line closes the list: the second write started at 2 s or later, so at 2.75 s its
    // own cooldown is still running.
    EXPECT_EQ(StoreLog(), (Lines{"Writing prefs to the server.", "Prefs write failed.", "Write cooldown is done.",
                                 "Writing prefs to the server.", "Prefs written successfully."}));
    const auto warnings = logs.Lines();
    EXPECT_NE(std::find(warnings.begin(), warnings.end(), "ScriptedPrefs|Warning|Prefs write failed."), warnings.end());
}

TEST_F(PrefsWrapperTest, AChangeMadeWhileALateWriteIsOnItsWayIsWrittenNext) {
    prefs = MakeStore();
    service.writeAnswer = ScriptedSaveService::Answer::Late;
    prefs->SetInt("LastLevel", 1, true);
    Tick();
    ASSERT_EQ(service.writes, 1);
    // The snapshot on its way holds 1. If the store dropped its request when that write is
    // answered, the 2 would stay in the cache and never be sent.
    prefs->SetInt("LastLevel", 2, true);  // after the write was sent
    // Far longer than the cooldown, so it is the missing answer alone that holds the second write
    // back.
    RunFor(5.0);
    EXPECT_EQ(service.writes, 1) << "still waiting for the answer";
    service.AnswerWrite(true);
    const double answeredAt = clock().Now();
    // Allows a full cooldown even if it is counted from the answer and not from the start of the
    // write.
    AdvanceTo(answeredAt + 2.75);
    EXPECT_EQ(service.writes, 2);
    service.AnswerWrite(true);
    prefs.reset();
    // With the cache empty, the 2 read below can only come from the saves.
    service.cache.clear();
    prefs = MakeStore();
    EXPECT_EQ(prefs->GetInt("LastLevel", 0), 2) << "the later change reached the service";
}

TEST_F(PrefsWrapperTest, WritesWaitForTheSavesAndAFailedResolveIsAskedAgain) {
    service.resolveAnswer = ScriptedSaveService::Answer::Failure;
    service.remote["json-data"] = R"({"sound":false})";
    prefs = MakeStore();
    EXPECT_EQ(service.resolves, 1);
    EXPECT_FALSE(prefs->IsResolved());
    prefs->SetBool("music", true, true);
    RunFor(1.0);
    EXPECT_EQ(service.writes, 0) << "nothing replaces saves the store has not seen";

    service.resolveAnswer = ScriptedSaveService::Answer::Success;
    // The service began to succeed 1 s after the first resolve, and one further request was
    // enough. The store therefore asks again somewhere between 1 s and 2.5 s after a failure.
    RunFor(1.5);
    EXPECT_EQ(service.resolves, 2);
    EXPECT_TRUE(prefs->IsResolved());
    // The request made before the saves were known is still pending and is written now, without
    // another Set call.
    RunFor(0.5);
    EXPECT_EQ(service.writes, 1);
    EXPECT_EQ(StoreLog().front(), "Prefs resolve failed.");
}

TEST_F(PrefsWrapperTest, ContainersAreNamedOnceAndSaveAlwaysWrites) {
    prefs = MakeStore();
    IF::IPrefsContainer& first = (*prefs)["a"];
    EXPECT_EQ(&first, &(*prefs)["a"]);
    EXPECT_NE(&first, &(*prefs)["json-data"]);
    // Saving one container puts only its own text into the cache.
    first.SetInt("x", 1, true);
    EXPECT_TRUE(service.cache.contains("a"));
    EXPECT_FALSE(service.cache.contains("json-data")) << "the default container is not touched";

    // Without the save flag the call returns false, and with it the calls in the first test return
    // true.
    EXPECT_FALSE(prefs->SetInt("y", 1, false));
    prefs->DeleteAll();
    EXPECT_FALSE(prefs->HasKey("y"));
    prefs->Save();
    // Save writes even an emptied container. The text has no sessionSignature yet, since no frame
    // has run to start a write.
    EXPECT_EQ(service.cache.at("json-data"), "{}");
    EXPECT_TRUE(prefs->NeedsWrite());
}

TEST_F(PrefsWrapperTest, InsideTheEditorTheEngineStoreStandsInForTheService) {
    EditorScope editor;
    const auto store = engine::KeyValueStore::InMemory();
    // The binding is global, so the previous store is remembered and put back at the end for the
    // tests that follow.
    engine::KeyValueStore* const bound = engine::PlayerPrefs::Store();
    engine::PlayerPrefs::Bind(store.get());
    prefs = MakeStore();
    EXPECT_TRUE(prefs->IsResolved());
    prefs->SetBool("sound", true, true);
    RunFor(1.0);
    // A missing key is read as an empty object, so the checks below fail as expectations and parse
    // does not throw.
    const auto stored = nlohmann::json::parse(store->Get("json-data").value_or("{}"));
    EXPECT_EQ(stored.value("sound", false), true);
    EXPECT_TRUE(stored.contains("sessionSignature"));
    EXPECT_EQ(service.resolves + service.writes, 0) << "the editor never asks the service";
    // The cooldown line is absent because only 1 s of the 2 s has passed.
    EXPECT_EQ(StoreLog(), (Lines{"Writing prefs to the server.", "Prefs written successfully."}));
    // The prefs must go before the binding is restored and before the local store is destroyed,
    // since they work on that store through the global binding.
    prefs.reset();
    engine::PlayerPrefs::Bind(bound);
}

}  // namespace
}  // namespace grell::test
