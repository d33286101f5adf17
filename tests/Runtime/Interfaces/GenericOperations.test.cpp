// The inline templates that stand for the services' generic operations (C++ has no virtual
// templates): prefs objects, addressables and streamed JSON; and the PlayerScore JSON form.

#include <gtest/gtest.h>

#include "Engine/Core/Exceptions.h"

#include <memory>
#include <string>
#include <vector>

#include "Runtime/Interfaces/Ads/IAds.h"
#include "Runtime/Interfaces/Ads/IRewardsTemplate.h"
#include "Runtime/Interfaces/Analytics/IAnalytics.h"
#include "Runtime/Interfaces/Audio/IAudio.h"
#include "Runtime/Interfaces/Device/IDevice.h"
#include "Runtime/Interfaces/Flags/IFlags.h"
#include "Runtime/Interfaces/Language/ILanguage.h"
#include "Runtime/Interfaces/Logger/ILogger.h"
#include "Runtime/Interfaces/PauseEvents/IPauseEvents.h"
#include "Runtime/Interfaces/Platform/IPlatform.h"
#include "Runtime/Interfaces/Platform/IPlatformMapping.h"
#include "Runtime/Interfaces/Player/IPlayer.h"
#include "Runtime/Interfaces/Prefs/IPrefs.h"
#include "Runtime/Interfaces/Remote/IRemote.h"
#include "Runtime/Interfaces/Socials/ISocials.h"
#include "Runtime/Interfaces/Time/ITime.h"
#include "tests/Runtime/Support/MemoryPrefs.h"

namespace CI = dorvane::VantorGames::CoreInterfaces;
namespace IF = dorvane::VantorGames::Interfaces;

namespace {

// The defaulted equality compares both members, so a single EXPECT_EQ on a Progress checks the
// whole object. The two JSON functions below sit in the same namespace because nlohmann::json
// finds them by argument-dependent lookup.
struct Progress {
    int level = 0;
    std::string name;
    friend bool operator==(const Progress&, const Progress&) = default;
};
// The library keeps object members sorted by key, so the dumped text puts "level" before "name"
// whatever the order written here. The exact-text check on the stored prefs depends on that.
void to_json(nlohmann::json& j, const Progress& p) { j = nlohmann::json{{"level", p.level}, {"name", p.name}}; }
// Both reads use at(), which throws when the member is absent or when the JSON is not an object. A
// document of the wrong shape therefore ends in an exception and not in a half-filled Progress.
void from_json(const nlohmann::json& j, Progress& p) {
    p.level = j.at("level").get<int>();
    p.name = j.at("name").get<std::string>();
}

struct Texture {
    int id = 0;
};

// Answers each addressable request at once, inside the call, with a Texture whose id is 7, and
// keeps the path and type name it was asked for. The error callback is ignored, so only the
// success route of the template is driven.
class RecordingAddressables final : public IF::IRemoteAddressables {
public:
    void ResolveAddressableErased(std::string_view path, CI::TypeIdentity type,
                                  std::function<void(std::shared_ptr<void>)> onSuccess,
                                  std::function<void()>) override {
        // The path arrives as a view, so it is copied into a string that can still be read after
        // the call returns.
        askedPath = std::string(path);
        askedType = std::string(type.Name());
        // The asset leaves here as shared_ptr<void>, which still destroys it as a Texture, and the
        // template has to cast it back to the same type. The check matters because calling an
        // empty std::function throws, and one test passes nullptr as the callback.
        if (onSuccess) onSuccess(std::make_shared<Texture>(Texture{7}));
    }
    void ReleaseAddressable(std::string_view) override {}
    std::string askedPath;
    std::string askedType;
};

// Serves one fixed JSON text for any path and leaves the other streaming kinds without an answer.
// Its error callback is never called, so a failure seen by a caller must come from the template's
// own conversion step.
class JsonStreaming final : public IF::IRemoteStreaming {
public:
    explicit JsonStreaming(std::string givenText) : text(std::move(givenText)) {}
    void ResolveStreamingAudioClip(std::string_view, std::function<void(CI::AudioClipRef)>,
                                   std::function<void()>) override {}
    void ResolveStreamingText(std::string_view, std::function<void(std::vector<std::string>)>,
                              std::function<void()>) override {}
    void ResolveStreamingTexture2D(std::string_view, std::function<void(CI::Texture2DRef)>,
                                   std::function<void()>) override {}
    void ResolveStreamingSprite(std::string_view, std::function<void(CI::SpriteRef)>, std::function<void()>) override {}
    void ResolveStreamingJSONErased(std::string_view, std::function<void(const nlohmann::json&)> onSuccess,
                                    std::function<void()>) override {
        // The text is parsed before the callback is entered, so malformed text would throw from
        // here. Valid JSON of the wrong shape still reaches the callback.
        if (onSuccess) onSuccess(nlohmann::json::parse(text));
    }
    std::string text;
};

}  // namespace

TEST(IPrefsContainer, SetObjectStoresTheObjectsJsonAndGetObjectReadsItBack) {
    grell::test::Store store;
    grell::test::MemoryPrefs prefs(store);
    IF::IPrefs& asInterface = prefs;
    EXPECT_TRUE(asInterface.SetObject("progress", Progress{3, "Gane"}, true));
    // The stored form is compact, with sorted keys and no spaces, so it can be compared as plain
    // text.
    EXPECT_EQ(asInterface.GetObjectJSON("progress"), std::string(R"({"level":3,"name":"Gane"})"));
    // The default passed here is level 0 with an empty name, so falling back to it would not equal
    // the stored object.
    EXPECT_EQ(asInterface.GetObject("progress", Progress{}), (Progress{3, "Gane"}));
}

TEST(IPrefsContainer, GetObjectOfAnAbsentKeyIsTheDefault) {
    grell::test::Store store;
    grell::test::MemoryPrefs prefs(store);
    // A default with non-zero members shows that the caller's own object comes back, not a freshly
    // built Progress.
    EXPECT_EQ(prefs.GetObject("missing", Progress{9, "x"}), (Progress{9, "x"}));
    // The type to read is deduced from the default, so this call reads an int.
    EXPECT_EQ(prefs.GetObject("missing", 0), 0);
}

TEST(IPrefsContainer, GetObjectOfANumberStoredAsObject) {
    // The language module stores its engine language code this way.
    grell::test::Store store;
    grell::test::MemoryPrefs prefs(store);
    prefs.SetObject("Unknown-language-current", 27, true);
    // A bare number is a whole JSON document, so 27 is stored as the two characters "27" and is
    // visible through GetString as well.
    EXPECT_EQ(prefs.GetString("Unknown-language-current", std::nullopt), std::string("27"));
    EXPECT_EQ(prefs.GetObject("Unknown-language-current", 0), 27);
}

TEST(IPrefsContainer, GetObjectOfUnreadableJsonIsAFormatError) {
    grell::test::Store store;
    grell::test::MemoryPrefs prefs(store);
    prefs.SetString("level", "not json", false);
    // This text does not parse at all, and the default 0 is not used as a fallback: the default
    // answers for an absent key, not for a bad value.
    EXPECT_THROW(prefs.GetObject("level", 0), engine::FormatException);
    prefs.SetString("level", "\"text\"", false);
    // This text is valid JSON, a quoted string, but not a number. It raises the same exception
    // type as text that cannot be parsed.
    EXPECT_THROW(prefs.GetObject("level", 0), engine::FormatException);
}

TEST(IPrefsContainer, GetObjectOfAnIntegerTakesOnlyAJsonIntegerInRange) {
    grell::test::Store store;
    grell::test::MemoryPrefs prefs(store);
    // Each call overwrites the same key, so the next GetObject sees only the text just stored.
    const auto stored = [&prefs](const char* json) { prefs.SetString("code", json, false); };
    // These are the two ends of the 32-bit int range, and zero. None of them equals the default 5,
    // so a read that fell back to the default would show.
    for (const char* json : {"2147483647", "-2147483648", "0"}) {
        stored(json);
        EXPECT_EQ(prefs.GetObject("code", 5), std::stoll(json)) << json;
    }
    // A reader that casts makes a number of each of these that was never stored (1e300: undefined).
    for (const char* json : {"27.5", "27.0", "1e300", "true", "null"}) {
        stored(json);
        // 27.0 is refused although it is whole, because JSON reads it as a floating-point number.
        // A stored null is an error too and does not count as an absent key.
        EXPECT_THROW(prefs.GetObject("code", 5), engine::FormatException) << json;
    }
    // Each is an integer outside int. 4294967323 is 2^32 + 27, so a plain cast to 32 bits would
    // return 27, and 18446744073709551615 would become -1. The middle two lie one step beyond each
    // end of the range.
    for (const char* json : {"4294967323", "2147483648", "-2147483649", "18446744073709551615"}) {
        stored(json);
        EXPECT_THROW(prefs.GetObject("code", 5), engine::OverflowException) << json;
    }
    stored("300");
    // The range follows the type of the default: 300 fits an int but not a uint8_t, where a cast
    // would leave 300 - 256 = 44.
    EXPECT_THROW(prefs.GetObject("code", std::uint8_t{0}), engine::OverflowException);
    stored("-1");
    // A negative number is out of range for an unsigned type; a cast would turn -1 into
    // 4294967295.
    EXPECT_THROW(prefs.GetObject("code", std::uint32_t{0}), engine::OverflowException);
    stored("18446744073709551615");
    // The text that overflowed int above is the largest uint64_t and must be read exactly, so the
    // value cannot pass through a signed 64-bit type or a double on the way.
    EXPECT_EQ(prefs.GetObject("code", std::uint64_t{0}), 18446744073709551615u);
}

TEST(IPrefs, ContainerIsTheIndexer) {
    grell::test::Store store;
    grell::test::MemoryPrefs prefs(store);
    IF::IPrefs& asInterface = prefs;
    // Addresses are compared, so both spellings must return the same container object and not two
    // equal ones.
    EXPECT_EQ(&asInterface.Container("a"), &asInterface["a"]);
    EXPECT_NE(&asInterface["a"], &asInterface["b"]);
}

TEST(IRemoteAddressables, TemplateRestoresTheAssetType) {
    RecordingAddressables addressables;
    // Starting at 0 makes the later 7 proof that the callback ran with the restored asset.
    int received = 0;
    // The lambda captures a local by reference, which works because the fake answers before the
    // call returns.
    addressables.ResolveAddressable<Texture>(
        "ui/logo", [&](const std::shared_ptr<Texture>& texture) { received = texture->id; }, nullptr);
    EXPECT_EQ(received, 7);
    EXPECT_EQ(addressables.askedPath, "ui/logo");
    // Only part of the name is looked for, because Texture is declared inside a namespace and the
    // reported name may carry a qualifier.
    EXPECT_NE(addressables.askedType.find("Texture"), std::string::npos);
    // An empty success callback stays empty.
    addressables.ResolveAddressable<Texture>("ui/logo", nullptr, nullptr);
}

TEST(IRemoteStreaming, TemplateConvertsTheJsonOrAnswersTheError) {
    JsonStreaming streaming(R"({"level":2,"name":"Menu"})");
    Progress progress;
    // One flag serves both halves of the test. It has to be still false after the good document,
    // or the later check for true would prove nothing.
    bool failed = false;
    streaming.ResolveStreamingJSON<Progress>(
        "p.json", [&](const Progress& p) { progress = p; }, [&] { failed = true; });
    EXPECT_EQ(progress, (Progress{2, "Menu"}));
    EXPECT_FALSE(failed);

    // An array is valid JSON, so parsing succeeds and the failure comes later: from_json asks it
    // for "level" and throws. The template must turn that into the error callback, without calling
    // success and without letting the exception out.
    JsonStreaming wrong(R"([1,2])");
    bool called = false;
    wrong.ResolveStreamingJSON<Progress>(
        "p.json", [&](const Progress&) { called = true; }, [&] { failed = true; });
    EXPECT_FALSE(called);
    EXPECT_TRUE(failed);
}

TEST(PlayerScore, ReadsAndWritesItsFourMembers) {
    const IF::PlayerScore score("Ann", 1, 120, "http://x/a.png");
    const nlohmann::json json = score;
    // The constructor takes name, position, score and picture, while the text has its keys in
    // sorted order. The different numbers 1 and 120 would reveal position and score being swapped.
    EXPECT_EQ(json.dump(), R"({"name":"Ann","pictureURL":"http://x/a.png","position":1,"score":120})");
    EXPECT_EQ(json.get<IF::PlayerScore>(), score);
    // Missing members keep their defaults.
    EXPECT_EQ(nlohmann::json::parse(R"({"name":"Bo"})").get<IF::PlayerScore>(), IF::PlayerScore("Bo", 0, 0, ""));
}

// The service interfaces are abstract classes of the services' shape.
static_assert(std::is_abstract_v<IF::IAds> && std::is_base_of_v<IF::IAdsState, IF::IAds>);
// These are checked while compiling, so removing a base from a service interface stops the build
// before any test runs.
static_assert(std::is_base_of_v<IF::IGameReady, IF::IAnalytics> &&
              std::is_base_of_v<IF::IEventsReporter, IF::IAnalytics> &&
              std::is_base_of_v<IF::IGameplayReporter, IF::IAnalytics>);
static_assert(std::is_base_of_v<IF::IAudioState, IF::IAudio>);
static_assert(std::is_base_of_v<IF::IDeviceInfoState, IF::IDevice> &&
              std::is_base_of_v<IF::IDeviceCursorState, IF::IDevice> &&
              std::is_base_of_v<IF::IDeviceBrowser, IF::IDevice>);
static_assert(std::is_base_of_v<IF::ILanguageState, IF::ILanguage>);
static_assert(std::is_base_of_v<IF::IPlatformState, IF::IPlatform>);
static_assert(std::is_base_of_v<IF::IPlayerState, IF::IPlayer>);
// IPrefs is itself a container, which is why the tests above can call SetObject on it directly as
// well as pick a named container with the indexer.
static_assert(std::is_base_of_v<IF::IPrefsContainer, IF::IPrefs>);
// IRemote joins three separate bases, and the fakes above implement two of them on their own
// without supplying a whole IRemote.
static_assert(std::is_base_of_v<IF::IRemoteBundles, IF::IRemote> &&
              std::is_base_of_v<IF::IRemoteAddressables, IF::IRemote> &&
              std::is_base_of_v<IF::IRemoteStreaming, IF::IRemote>);
static_assert(std::is_base_of_v<IF::ITimeScaleState, IF::ITime> && std::is_base_of_v<IF::IDateTimeState, IF::ITime>);
// An abstract class still has at least one pure virtual method, so none of these can be created
// without an implementation.
static_assert(std::is_abstract_v<IF::IFlags> && std::is_abstract_v<IF::ISocials> &&
              std::is_abstract_v<IF::IScoreTable> && std::is_abstract_v<IF::IRewardsTemplate> &&
              std::is_abstract_v<CI::ILogger> && std::is_abstract_v<CI::IPauseEvents> &&
              std::is_abstract_v<CI::IPlatformMapping>);
