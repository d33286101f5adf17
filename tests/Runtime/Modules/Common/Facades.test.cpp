// The facades forward every operation unchanged to the part that owns it.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Runtime/Modules/Common/AnalyticsFacade.h"
#include "Runtime/Modules/Common/DeviceFacade.h"
#include "Runtime/Modules/Common/RemoteFacade.h"
#include "Runtime/Modules/Common/TimeFacade.h"

namespace CI = dorvane::VantorGames::CoreInterfaces;
namespace CO = dorvane::VantorGames::CommonModules;
namespace IF = dorvane::VantorGames::Interfaces;
using Lines = std::vector<std::string>;

namespace {
// One object plays every part a facade can be given. Actions are written to a single list, which
// also shows their order, while state such as the cursor and the time scale is kept in fields that
// tests can read back.
struct Parts final : IF::IGameReady,
                     IF::IEventsReporter,
                     IF::IGameplayReporter,
                     IF::IDeviceInfoState,
                     IF::IDeviceCursorState,
                     IF::IDeviceBrowser,
                     IF::ITimeScaleState,
                     IF::IDateTimeState,
                     IF::IRemoteBundles,
                     IF::IRemoteStreaming,
                     IF::IRemoteAddressables {
    Lines calls;
    void GameIsReady() override { calls.push_back("GameIsReady"); }
    // The three overloads write different lines: the name alone, the name with the status, and the
    // name with the JSON text. A facade that forwarded to the wrong overload would be seen at
    // once.
    void Report(std::string_view n) override { calls.push_back("Report " + std::string(n)); }
    void Report(std::string_view n, IF::EventStatus s) override {
        calls.push_back("Report " + std::string(n) + " " + engine::EnumName(s));
    }
    void Report(std::string_view n, const nlohmann::json& p) override {
        calls.push_back("Report " + std::string(n) + " " + p.dump());
    }
    void GameplayStart() override { calls.push_back("GameplayStart"); }
    void GameplayStop() override { calls.push_back("GameplayStop"); }
    // These fixed answers let a test recognise that a reply came from this object; a facade that
    // made up its own default would hardly match them.
    bool IsMobile() const override { return true; }
    IF::DeviceType Type() const override { return IF::DeviceType::Mobile_Android; }
    bool CursorVisible() const override { return visible; }
    void SetCursorVisible(bool v) override { visible = v; }
    CI::CursorLockMode CursorLock() const override { return lock; }
    void SetCursorLock(CI::CursorLockMode v) override { lock = v; }
    void OpenURL(std::string_view url) override { calls.push_back("OpenURL " + std::string(url)); }
    float Scale() const override { return scale; }
    void SetScale(float v) override { scale = v; }
    CI::DateTime CurrentDate() const override { return CI::DateTime{}; }
    IF::HolidayType CurrentHoliday() const override { return IF::HolidayType::Halloween; }
    // The address and both callbacks are left unnamed and unused: nothing is loaded, and the tag
    // is all that the recorded line holds. The other resolve operations below treat their
    // callbacks in the same way.
    void ResolveBundle(std::string_view tag, std::string_view, std::function<void(CI::AssetBundleRef)>,
                       std::function<void()>) override {
        calls.push_back("ResolveBundle " + std::string(tag));
    }
    // The flag becomes part of the line, "ReleaseBundle b all" when set, so losing it on the way
    // would change the result.
    void ReleaseBundle(std::string_view tag, bool all) override {
        calls.push_back("ReleaseBundle " + std::string(tag) + (all ? " all" : ""));
    }
    void ResolveStreamingAudioClip(std::string_view p, std::function<void(CI::AudioClipRef)>,
                                   std::function<void()>) override {
        calls.push_back("Audio " + std::string(p));
    }
    void ResolveStreamingText(std::string_view p, std::function<void(std::vector<std::string>)>,
                              std::function<void()>) override {
        calls.push_back("Text " + std::string(p));
    }
    void ResolveStreamingTexture2D(std::string_view p, std::function<void(CI::Texture2DRef)>,
                                   std::function<void()>) override {
        calls.push_back("Texture " + std::string(p));
    }
    void ResolveStreamingSprite(std::string_view p, std::function<void(CI::SpriteRef)>,
                                std::function<void()>) override {
        calls.push_back("Sprite " + std::string(p));
    }
    // The template form that callers use cannot be virtual, so it arrives here in a form without
    // its type. The recorded "JSON" line shows that the typed call ends in this function.
    void ResolveStreamingJSONErased(std::string_view p, std::function<void(const nlohmann::json&)>,
                                    std::function<void()>) override {
        calls.push_back("JSON " + std::string(p));
    }
    // The requested type travels as a TypeIdentity value and the result as an untyped shared
    // pointer, which lets one virtual function serve every asset type.
    void ResolveAddressableErased(std::string_view p, CI::TypeIdentity, std::function<void(std::shared_ptr<void>)>,
                                  std::function<void()>) override {
        calls.push_back("Addressable " + std::string(p));
    }
    void ReleaseAddressable(std::string_view p) override { calls.push_back("ReleaseAddressable " + std::string(p)); }

    // The tests set values that differ from these starting ones, so a setter that went nowhere
    // would leave the old value and fail the check.
    bool visible = true;
    CI::CursorLockMode lock = CI::CursorLockMode::None;
    float scale = 1.0f;
};
}  // namespace

TEST(AnalyticsFacade, ForwardsToItsParts) {
    auto parts = std::make_shared<Parts>();
    // The same object is passed once for each role and converts to the interface that role needs.
    // All calls therefore end in one list, and their order across the roles can be compared.
    CO::AnalyticsFacade analytics(parts, parts, parts);
    analytics.GameIsReady();
    analytics.Report("level");
    analytics.Report("level", IF::EventStatus::Complete);
    // The braces build a JSON object with one member, which dump writes without spaces as {"n":1}.
    analytics.Report("level", nlohmann::json{{"n", 1}});
    analytics.GameplayStart();
    analytics.GameplayStop();
    EXPECT_EQ(parts->calls, (Lines{"GameIsReady", "Report level", "Report level Complete", R"(Report level {"n":1})",
                                   "GameplayStart", "GameplayStop"}));
}

TEST(DeviceFacade, ForwardsToItsParts) {
    auto parts = std::make_shared<Parts>();
    CO::DeviceFacade device(parts, parts, parts);
    EXPECT_TRUE(device.IsMobile());
    EXPECT_EQ(device.Type(), IF::DeviceType::Mobile_Android);
    // The cursor starts visible and unlocked. Setting it hidden and confined, then reading through
    // the facade, covers both directions of the forwarding.
    device.SetCursorVisible(false);
    device.SetCursorLock(CI::CursorLockMode::Confined);
    EXPECT_FALSE(device.CursorVisible());
    EXPECT_EQ(device.CursorLock(), CI::CursorLockMode::Confined);
    device.OpenURL("https://example.org");
    // The list has a single entry because the cursor setters change fields and do not record a
    // call.
    EXPECT_EQ(parts->calls, (Lines{"OpenURL https://example.org"}));
}

TEST(TimeFacade, ForwardsToItsParts) {
    auto parts = std::make_shared<Parts>();
    CO::TimeFacade time(parts, parts);
    time.SetScale(0.5f);
    EXPECT_EQ(time.Scale(), 0.5f);
    // Reading the field directly shows that the scale reached the part. A facade that kept a copy
    // of its own would pass the check above and fail this one.
    EXPECT_EQ(parts->scale, 0.5f);
    EXPECT_EQ(time.CurrentHoliday(), IF::HolidayType::Halloween);
    EXPECT_EQ(time.CurrentDate(), CI::DateTime{});
}

TEST(RemoteFacade, ForwardsToItsModules) {
    auto parts = std::make_shared<Parts>();
    // Bundles, streaming and addressables come from three separate interfaces, and the facade must
    // send each operation to its own one.
    CO::RemoteFacade remote(parts, parts, parts);
    // A null pointer becomes an empty function here. That does no harm, because the receiving
    // object does not call the callbacks.
    remote.ResolveBundle("b", "http://x", nullptr, nullptr);
    remote.ReleaseBundle("b", true);
    remote.ResolveStreamingAudioClip("a.ogg", nullptr, nullptr);
    remote.ResolveStreamingText("t.txt", nullptr, nullptr);
    remote.ResolveStreamingTexture2D("t.png", nullptr, nullptr);
    remote.ResolveStreamingSprite("s.png", nullptr, nullptr);
    // The two typed calls use int just to have some type; what is checked is that each reaches its
    // untyped counterpart with the path unchanged.
    remote.ResolveStreamingJSON<int>("j.json", nullptr, nullptr);
    remote.ResolveAddressable<int>("addr", nullptr, nullptr);
    remote.ReleaseAddressable("addr");
    // One line per call, in the order of the calls, shows that nothing was dropped, doubled or
    // sent to a similar operation such as a texture in place of a sprite.
    EXPECT_EQ(parts->calls,
              (Lines{"ResolveBundle b", "ReleaseBundle b all", "Audio a.ogg", "Text t.txt", "Texture t.png",
                     "Sprite s.png", "JSON j.json", "Addressable addr", "ReleaseAddressable addr"}));
}
