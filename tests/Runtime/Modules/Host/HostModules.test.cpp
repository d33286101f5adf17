// The engine-backed modules: the logger's line format, audio and time scale publishing, the
// device-type table, the focus and pause relay, and the language store with its tables.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/Application.h"
#include "Engine/Prefs/KeyValueStore.h"
#include "Runtime/Modules/Common/SerializationTools.h"
#include "Runtime/Modules/Core/BuildPipeline/RuntimeSettings.h"
#include "Runtime/Modules/Core/EventAggregator/EventAggregator.h"
#include "Runtime/Modules/Core/EventAggregator/MasterEvents/AudioMasterEvent.h"
#include "Runtime/Modules/Core/EventAggregator/MasterEvents/LanguageMasterEvent.h"
#include "Runtime/Modules/Core/EventAggregator/MasterEvents/RootMasterEvent.h"
#include "Runtime/Modules/Core/EventAggregator/MasterEvents/TimeMasterEvent.h"
#include "Runtime/Modules/Core/EventAggregator/SharedEvents/PauseSharedEvent.h"
#include "Runtime/Modules/Core/EventDispatcher/EventDispatcher.h"
#include "Runtime/Modules/Decoy/DecoyPlatform.h"
#include "Runtime/Modules/Host/HostAudio.h"
#include "Runtime/Modules/Host/HostDeviceInfo.h"
#include "Runtime/Modules/Host/HostLanguage.h"
#include "Runtime/Modules/Host/HostLogger.h"
#include "Runtime/Modules/Host/HostPauseEvents.h"
#include "Runtime/Modules/Host/HostPrefs.h"
#include "Runtime/Modules/Host/HostTimeScale.h"
#include "tests/Runtime/Support/EditorScope.h"
#include "tests/Runtime/Support/EventRecorder.h"
#include "tests/Support/EngineFixture.h"

namespace {

namespace CI = dorvane::VantorGames::CoreInterfaces;
namespace CM = dorvane::VantorGames::CoreModules;
namespace CO = dorvane::VantorGames::CommonModules;
namespace HM = dorvane::VantorGames::HostModules;
namespace IF = dorvane::VantorGames::Interfaces;
using engine::LogLevel;

// Runs the engine-backed modules against a real aggregator and engine fixture, watching both what
// they publish and what reaches the engine log. Modules publish log events, HostLogger turns them
// into lines, and the fixture's log keeps those lines for comparison. Tests steer the modules
// through the application configuration, the shared settings object and the editor scope, which
// can change after a module is built. The language tests add an in-memory store and build the
// module anew to imitate a restart.
class HostModulesTest : public grell::testing::EngineFixture {
protected:
    // Changes a copy of the current configuration and puts it back whole, so fields that the
    // callback leaves alone keep their values.
    void Configure(const std::function<void(engine::ApplicationConfig&)>& change) {
        engine::ApplicationConfig config = engine::Application::Config();
        change(config);
        engine::Application::Configure(config);
    }

    std::shared_ptr<CI::IEventAggregator> aggregator = std::make_shared<CM::EventAggregator>();
    // Shared with the modules under test, so a field changed here after construction is seen by
    // them on their next call.
    std::shared_ptr<CM::RuntimeSettings> settings = std::make_shared<CM::RuntimeSettings>();
};

TEST_F(HostModulesTest, LoggerWritesSourceColonMessageAtTheEventsLevel) {
    HM::HostLogger logger(aggregator, settings);
    HM::HostAudio audio(aggregator);
    // Not a direct logger call: the audio module publishes a log event, which the logger receives
    // through the aggregator.
    audio.SetPause(true);
    aggregator->Publish(CM::LoggerSharedEvent::CreateWarning("Src", "careful."));
    aggregator->Publish(CM::LoggerSharedEvent::CreateError("Src", "broken."));
    // Request is not a logging type. The logger must not drop such an event but write it at the
    // Error level, as the fourth expected line shows.
    aggregator->Publish(CM::LoggerSharedEvent("Src", CI::EventType::Request, "odd type."));
    // An object given as source is written under its class name, so this line starts with
    // HostAudio just like the published one.
    logger.Message(&audio, "direct.");

    // Stops the test on a wrong count, since the loop below indexes the lines by the expected
    // table.
    ASSERT_EQ(log.Lines().size(), 5u);
    const std::vector<std::pair<LogLevel, std::string>> expected = {
        {LogLevel::Info, "HostAudio: Audio pause set to True."},
        {LogLevel::Warning, "Src: careful."},
        {LogLevel::Error, "Src: broken."},
        {LogLevel::Error, "Src: odd type."},
        {LogLevel::Info, "HostAudio: direct."},
    };
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(log.Lines()[i].level, expected[i].first) << i;
        EXPECT_EQ(log.Lines()[i].text, expected[i].second) << i;
    }
}

// The logger reuses one line buffer; a sink that logs through it while a line is being
// written must neither change nor lose the line it was handed.
TEST_F(HostModulesTest, ALineLoggedFromInsideAnotherLeavesTheOuterLineWhole) {
    HM::HostLogger logger(aggregator, settings);
    struct Relogging final : engine::LogSink {
        HM::HostLogger* logger = nullptr;
        bool relogged = false;
        std::string outerAfterwards;
        void Write(LogLevel, std::string_view text) override {
            // The inner message comes back to this same sink; without the guard each write would
            // start another one without end.
            if (relogged) return;
            relogged = true;
            logger->Message("Inner", "a line longer than the outer one, written while it is.");
            // The text is read only after the inner message is finished. It is a view, so had the
            // inner line reused the same memory, the copy would show the damage. The inner line is
            // the longer one, so a shared buffer would have to grow as well.
            outerAfterwards = std::string(text);
        }
    } relogging;
    relogging.logger = &logger;
    engine::Log::AddSink(&relogging);
    logger.Warning("Outer", "first.");
    // The sink is a local object registered by address, so it has to be removed before it goes out
    // of scope.
    engine::Log::RemoveSink(&relogging);
    logger.Message("Outer", "after.");

    EXPECT_EQ(relogging.outerAfterwards, "Outer: first.");
    // The outer line comes first because the fixture's own sink got it before the relogging sink
    // started the inner one. The last line shows that the logger still works normally after
    // nesting.
    EXPECT_EQ(log.Texts(),
              (std::vector<std::string>{
                  "Outer: first.", "Inner: a line longer than the outer one, written while it is.", "Outer: after."}));
}

TEST_F(HostModulesTest, LoggerMarksUpTheSourceOnlyInsideTheEditorAndHonoursEditorLogger) {
    grell::test::EditorScope editor;
    {
        // Lives only in this inner block, so that its destructor has run before the last message
        // is published.
        HM::HostLogger logger(aggregator, settings);
        aggregator->Publish(CM::LoggerSharedEvent::CreateMessage("VantorSDK", "Hello."));
        // Switched off after the logger was built: the setting is consulted for each message, not
        // once at construction.
        settings->editorLogger = false;
        aggregator->Publish(CM::LoggerSharedEvent::CreateMessage("VantorSDK", "Hidden."));
    }
    EXPECT_EQ(log.Texts(), std::vector<std::string>{"<color=white><b>VantorSDK</b></color>: Hello."});
    aggregator->Publish(CM::LoggerSharedEvent::CreateMessage("VantorSDK", "After."));  // unsubscribed
    // Still the one line from the block, as neither the hidden nor the late message was written.
    EXPECT_EQ(log.Lines().size(), 1u);
}

TEST_F(HostModulesTest, AudioAndTimeScaleLogAndPublishEverySet) {
    HM::HostLogger logger(aggregator, settings);
    grell::test::EventRecorder<CM::AudioMasterEvent> audioEvents(aggregator);
    grell::test::EventRecorder<CM::TimeMasterEvent> timeEvents(aggregator);
    HM::HostAudio audio(aggregator);
    HM::HostTimeScale time(aggregator);
    EXPECT_EQ(audio.Volume(), 1.0f);
    EXPECT_EQ(time.Scale(), 1.0f);

    // The volume is 1 already, yet setting it twice more gives two events and two lines: equal
    // values are not filtered out. With 0.3 that makes three.
    audio.SetVolume(1.0f);
    audio.SetVolume(1.0f);
    audio.SetVolume(0.3f);
    time.SetScale(0.5f);

    ASSERT_EQ(audioEvents.events.size(), 3u);
    EXPECT_EQ(audioEvents.events[2], CM::AudioMasterEvent(0.3f, false));
    ASSERT_EQ(timeEvents.events.size(), 1u);
    EXPECT_EQ(timeEvents.events[0].scale, 0.5f);
    // Numbers are written in short form, 1 rather than 1.000000, so the expected text depends on
    // the formatting of floats.
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{
                               "HostAudio: Audio volume set to 1.", "HostAudio: Audio volume set to 1.",
                               "HostAudio: Audio volume set to 0.3.", "HostTimeScale: Time scale set to 0.5."}));
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);  // only the pause control applies it
}

TEST_F(HostModulesTest, DeviceTypeFollowsThePlatform) {
    struct Case {
        engine::RuntimePlatform platform;
        const char* model;
        IF::DeviceType type;
    };
    // The platform alone decides the type except for IPhonePlayer, where the device model tells an
    // iPad from an iPhone. A platform without a matching device type, such as WebGLPlayer, gives
    // Unknown.
    const Case cases[] = {
        {engine::RuntimePlatform::OSXPlayer, "", IF::DeviceType::Computer_Mac},
        {engine::RuntimePlatform::OSXEditor, "", IF::DeviceType::Computer_Mac},
        {engine::RuntimePlatform::WindowsPlayer, "", IF::DeviceType::Computer_Windows},
        {engine::RuntimePlatform::WindowsEditor, "", IF::DeviceType::Computer_Windows},
        {engine::RuntimePlatform::IPhonePlayer, "iPad8,1", IF::DeviceType::Mobile_IPad},
        {engine::RuntimePlatform::IPhonePlayer, "iPhone12,1", IF::DeviceType::Mobile_IPhone},
        {engine::RuntimePlatform::Android, "Pixel 7", IF::DeviceType::Mobile_Android},
        {engine::RuntimePlatform::LinuxPlayer, "", IF::DeviceType::Computer_Linux},
        {engine::RuntimePlatform::LinuxEditor, "", IF::DeviceType::Computer_Linux},
        {engine::RuntimePlatform::WebGLPlayer, "", IF::DeviceType::Unknown},
    };
    // One object serves all rows, which only works because Type() reads the configuration on each
    // call instead of keeping it from construction.
    HM::HostDeviceInfo device(settings);
    for (const Case& c : cases) {
        Configure([&](engine::ApplicationConfig& config) {
            config.platform = c.platform;
            config.deviceModel = c.model;
        });
        EXPECT_EQ(device.Type(), c.type) << engine::EnumName(c.platform) << " " << c.model;
    }
}

TEST_F(HostModulesTest, DeviceAnswersFromTheSettingsInsideTheEditor) {
    Configure([](engine::ApplicationConfig& config) { config.isMobile = true; });
    HM::HostDeviceInfo device(settings);
    EXPECT_TRUE(device.IsMobile());
    grell::test::EditorScope editor;
    settings->editorDeviceType = IF::DeviceType::Mobile_IPad;
    // The application still reports mobile and the chosen type is an iPad, yet the answer is
    // false: inside the editor it is derived from neither of them.
    EXPECT_FALSE(device.IsMobile());
    EXPECT_EQ(device.Type(), IF::DeviceType::Mobile_IPad);
}

TEST_F(HostModulesTest, FocusAndPauseBecomePauseRequests) {
    auto dispatcher = std::make_shared<CM::EventDispatcher>();
    // Outlives the relay's block, so it would also catch a request sent after the relay is gone.
    grell::test::EventRecorder<CM::PauseSharedEvent> requests(aggregator);
    {
        HM::HostPauseEvents relay(aggregator, dispatcher);
        engine_->NotifyFocus(false);
        engine_->NotifyFocus(true);
        engine_->NotifyPause(true);
    }
    engine_->NotifyFocus(false);  // the relay removed its handlers
    // Focus is turned round, since losing it (false) asks for a pause (true), whereas the pause
    // signal is passed on as it is.
    const std::vector<CM::PauseSharedEvent> expected = {{CI::EventSource::ApplicationFocus, true},
                                                        {CI::EventSource::ApplicationFocus, false},
                                                        {CI::EventSource::ApplicationPause, true}};
    EXPECT_EQ(requests.events, expected);
}

// Adds a private in-memory key-value store behind PlayerPrefs, which lets tests plant stored text
// and read what was saved.
class HostLanguageTest : public HostModulesTest {
protected:
    HostLanguageTest() : store(engine::KeyValueStore::InMemory()) { engine::PlayerPrefs::Bind(store.get()); }
    // Runs before the members are destroyed, so PlayerPrefs never keeps a pointer to a store that
    // is gone.
    ~HostLanguageTest() override { engine::PlayerPrefs::Bind(nullptr); }

    // Imitates an application start with the given system language. Only the store outlives a
    // call, so a choice can reach the next instance only by having been written there. Text
    // planted by a test must be in the store before this is called.
    std::unique_ptr<HM::HostLanguage> Start(engine::SystemLanguage system) {
        Configure([&](engine::ApplicationConfig& config) { config.systemLanguage = system; });
        prefs = std::make_shared<HM::HostPrefs>();
        // The decoy platform reports Unknown, which is where the first part of the key
        // Unknown-language-current comes from.
        return std::make_unique<HM::HostLanguage>(
            aggregator, prefs, std::make_shared<dorvane::VantorGames::DecoyModules::DecoyPlatform>(), settings);
    }

    std::unique_ptr<engine::KeyValueStore> store;
    std::shared_ptr<HM::HostPrefs> prefs;
};

TEST_F(HostLanguageTest, SystemLanguageDecidesTheFirstLanguage) {
    struct Case {
        engine::SystemLanguage system;
        IF::LanguageType expected;
    };
    // The plain Chinese code is the one that maps to Chinese; the simplified and traditional codes
    // have no entry and fall back to English, as Estonian does.
    for (const Case c : {Case{engine::SystemLanguage::ChineseSimplified, IF::LanguageType::English},
                         Case{engine::SystemLanguage::ChineseTraditional, IF::LanguageType::English},
                         Case{engine::SystemLanguage::Chinese, IF::LanguageType::Chinese},
                         Case{engine::SystemLanguage::Ukrainian, IF::LanguageType::Ukrainian},
                         Case{engine::SystemLanguage::Estonian, IF::LanguageType::English},
                         Case{engine::SystemLanguage::Hindi, IF::LanguageType::Hindi}}) {
        // All cases share one store, so this also relies on the derived first language not being
        // saved: a stored English from the first case would win in the later ones.
        EXPECT_EQ(Start(c.system)->Current(), c.expected) << static_cast<int>(c.system);
    }
}

TEST_F(HostLanguageTest, TablesRoundTripEveryLanguageAndUnknownWritesEnglish) {
    // Covers the 15 values from 0 to 14. Coming back to the same value requires that no two
    // languages share a system language.
    for (int value = 0; value <= 14; ++value) {
        const auto type = static_cast<IF::LanguageType>(value);
        EXPECT_EQ(HM::HostLanguage::LanguageTypeOf(HM::HostLanguage::SystemLanguageOf(type)), type) << value;
    }
    // 15 is one past the last value, so it takes the fallback instead of failing.
    EXPECT_EQ(HM::HostLanguage::SystemLanguageOf(static_cast<IF::LanguageType>(15)), engine::SystemLanguage::English);
    EXPECT_EQ(HM::HostLanguage::SystemLanguageOf(IF::LanguageType::Polish), engine::SystemLanguage::Polish);
}

TEST_F(HostLanguageTest, AChoiceIsStoredAtOnceAndWinsAfterARestart) {
    // The system languages here and after the restart are Russian and German, so Polish can only
    // come from the stored choice.
    auto language = Start(engine::SystemLanguage::Russian);
    EXPECT_EQ(language->LanguageKey(), "Unknown-language-current");
    grell::test::EventRecorder<CM::LanguageMasterEvent> events(aggregator);
    language->SetCurrent(IF::LanguageType::Polish);
    EXPECT_EQ(store->Get("json-data"), R"({"Unknown-language-current":"Mjc="})");  // Base64 of 27
    ASSERT_EQ(events.events.size(), 1u);
    EXPECT_EQ(events.events[0].languageType, IF::LanguageType::Polish);

    // The first instance is destroyed before the second is built, so the two never listen on the
    // aggregator together.
    language.reset();
    EXPECT_EQ(Start(engine::SystemLanguage::German)->Current(), IF::LanguageType::Polish);
}

TEST_F(HostLanguageTest, ConstructorSuccessPublishesTheCurrentLanguage) {
    auto language = Start(engine::SystemLanguage::Italian);
    grell::test::EventRecorder<CM::LanguageMasterEvent> events(aggregator);
    // A Begin event must publish nothing. Only the success event that follows counts, which is why
    // exactly one language event is expected.
    aggregator->Publish(CM::RootMasterEvent(CI::EventSource::Constructor, CI::EventType::Begin));
    aggregator->Publish(CM::RootMasterEvent::constructorSuccess);
    ASSERT_EQ(events.events.size(), 1u);
    EXPECT_EQ(events.events[0].languageType, IF::LanguageType::Italian);
}

TEST_F(HostLanguageTest, ACorruptedStoredValueReadsAsAbsentWithAWarning) {
    grell::test::LogRecorder records(aggregator);
    // The first value contains characters outside the Base64 alphabet; the second keeps to the
    // alphabet but still gives no usable language number.
    for (const char* stored : {R"({"Unknown-language-current":"%%%"})", R"({"Unknown-language-current":"YWJj"})"}) {
        store->Set("json-data", stored);
        auto language = Start(engine::SystemLanguage::French);
        // Drops whatever was logged during the start, so the one expected warning belongs to the
        // Current() call below.
        records.Clear();
        // French is the system language, so an unreadable entry behaves like a missing one.
        EXPECT_EQ(language->Current(), IF::LanguageType::French) << stored;
        EXPECT_EQ(records.Lines(),
                  std::vector<std::string>{
                      "HostLanguage|Warning|Stored language Unknown-language-current cannot be read, it is ignored."});
        language->SetCurrent(IF::LanguageType::Korean);  // and a new choice replaces it
        EXPECT_EQ(language->Current(), IF::LanguageType::Korean);
    }
}

TEST_F(HostLanguageTest, AStoredNumberThatIsNoLanguageCodeReadsAsAbsentWithAWarning) {
    // 30 is Russian: a reader that casts would find it in 30.9 and in 2^32 + 30.
    grell::test::LogRecorder records(aggregator);
    // The value -4294967266 is 30 minus 2^32, so keeping its low 32 bits would give 30 as well.
    // 1e300 fits no integer type, and true is not a number at all.
    for (const char* number : {"30.9", "4294967326", "-4294967266", "1e300", "true"}) {
        // Encoded properly, so the text gets through the Base64 step and is refused for its number
        // alone.
        const std::string stored = CO::SerializationTools::EncodeBase64(number);
        store->Set("json-data", R"({"Unknown-language-current":")" + stored + R"("})");
        auto language = Start(engine::SystemLanguage::French);
        records.Clear();
        // Anything but French, above all Russian, would mean that the number had been cut down to
        // a valid code.
        EXPECT_EQ(language->Current(), IF::LanguageType::French) << number;
        EXPECT_EQ(records.Lines(),
                  std::vector<std::string>{
                      "HostLanguage|Warning|Stored language Unknown-language-current cannot be read, it is ignored."})
            << number;
    }
}

TEST_F(HostLanguageTest, InsideTheEditorTheSettingsHoldTheLanguage) {
    auto language = Start(engine::SystemLanguage::Japanese);
    // Entered after the module was built outside the editor, so the source of the language is
    // chosen on each call.
    grell::test::EditorScope editor;
    settings->languageType = IF::LanguageType::Spanish;
    EXPECT_EQ(language->Current(), IF::LanguageType::Spanish);
    language->SetCurrent(IF::LanguageType::Turkish);
    EXPECT_EQ(settings->LanguageType(), IF::LanguageType::Turkish);
    // The choice goes to the prefs as well as to the settings. The default of 0 would come back if
    // nothing had been written, so 37 proves the write.
    EXPECT_EQ(prefs->GetObject("Unknown-language-current", 0), 37);
}

}  // namespace
