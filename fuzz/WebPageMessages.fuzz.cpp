// Messages from the hosting web page: "<handler>\n<text>". The handler is looked up by name
// through the type registry, as the page's calls are. A known text publishes exactly one event;
// any other text throws the argument error "<handler> received unknown eventValue: <text>.".
#include <cstring>
#include <exception>
#include <string>

#include "Engine/Core/Engine.h"
#include "Engine/Core/Exceptions.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/TypeRegistry.h"
#include "Runtime/CoreInterfaces/ISubscriber.h"
#include "Runtime/Modules/Core/EventAggregator/EventAggregator.h"
#include "Runtime/Modules/Core/EventAggregator/PlatformEvents/AdsPlatformEvent.h"
#include "Runtime/Modules/Core/EventAggregator/PlatformEvents/PrefsPlatformEvent.h"
#include "Runtime/Modules/Core/EventAggregator/SharedEvents/PauseSharedEvent.h"
#include "Runtime/Modules/Core/JSCallbacks.h"
#include "fuzz/FuzzEnvironment.h"

namespace VG = dorvane::VantorGames;

namespace {

struct Counter final : VG::CoreInterfaces::ISubscriber<VG::CoreModules::AdsPlatformEvent>,
                       VG::CoreInterfaces::ISubscriber<VG::CoreModules::PrefsPlatformEvent>,
                       VG::CoreInterfaces::ISubscriber<VG::CoreModules::PauseSharedEvent> {
    int events = 0;
    void OnEvent(VG::CoreModules::AdsPlatformEvent) override { ++events; }
    void OnEvent(VG::CoreModules::PrefsPlatformEvent) override { ++events; }
    void OnEvent(VG::CoreModules::PauseSharedEvent) override { ++events; }
};

struct Receiver {
    engine::Engine engine;
    std::shared_ptr<VG::CoreModules::EventAggregator> aggregator = std::make_shared<VG::CoreModules::EventAggregator>();
    Counter counter;
    VG::CoreModules::JSCallbacks* callbacks = nullptr;

    Receiver() {
        aggregator->Subscribe<VG::CoreModules::AdsPlatformEvent>(&counter);
        aggregator->Subscribe<VG::CoreModules::PrefsPlatformEvent>(&counter);
        aggregator->Subscribe<VG::CoreModules::PauseSharedEvent>(&counter);
        callbacks = engine.CreateGameObject("JSCallbacks")->AddComponent<VG::CoreModules::JSCallbacks>();
        callbacks->eventAggregator = aggregator;
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Receiver* const receiver = new Receiver();  // lives for the process, like the page's receiver
    const std::string input = grell::fuzz::TextOf(data, size);
    const std::size_t newline = input.find('\n');
    const std::string handler = input.substr(0, newline);
    const std::string text = newline == std::string::npos ? std::string() : input.substr(newline + 1);
    const engine::Operation* operation = engine::TypeRegistry::Instance().FindOperation(*receiver->callbacks, handler);
    if (operation == nullptr) return 0;  // the page named no handler of ours
    const int before = receiver->counter.events;
    try {
        (*operation)(*receiver->callbacks, engine::OperationArgument(text));
        if (receiver->counter.events != before + 1)
            grell::fuzz::UnexpectedException("web page messages",
                                             ("no single event for " + handler + " " + text).c_str());
    } catch (const engine::ArgumentException& error) {
        const std::string expected = handler + " received unknown eventValue: " + text + ".";
        // what() ends at the first NUL the page's text may hold.
        if (std::strcmp(error.what(), expected.c_str()) != 0 || receiver->counter.events != before)
            grell::fuzz::UnexpectedException("web page messages", error.what());
    } catch (const std::exception& error) {
        grell::fuzz::UnexpectedException("web page messages", error.what());
    }
    return 0;
}
