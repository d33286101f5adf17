// What a game other than Grell reaches for first: SDK enumerations printed by name with only
// their own headers, and an aggregator subscription that ends when its object goes.

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Runtime/CoreInterfaces/EventSource.h"
#include "Runtime/CoreInterfaces/EventType.h"
#include "Runtime/CoreInterfaces/IEventAggregator.h"
#include "Runtime/CoreInterfaces/Subscription.h"
#include "Runtime/Interfaces/Language/LanguageType.h"
#include "Runtime/Interfaces/Platform/PlatformType.h"

namespace {

namespace CI = dorvane::VantorGames::CoreInterfaces;
namespace IF = dorvane::VantorGames::Interfaces;

TEST(SdkEnumerations, PrintByNameThroughToStringAndStreams) {
    // Unqualified, as a game writes them: found next to the enumerations.
    EXPECT_EQ(ToString(CI::EventSource::ApplicationFocus), "ApplicationFocus");
    EXPECT_EQ(ToString(IF::PlatformType::Web_YandexGames), "Web_YandexGames");
    std::ostringstream out;
    out << CI::EventType::BeforePause << " " << IF::LanguageType::Ukrainian << " " << static_cast<CI::EventSource>(3);
    EXPECT_EQ(out.str(), "BeforePause Ukrainian 3") << "a value without a name prints as its number";
}

struct Ping {
    int value;
};

class Aggregator final : public CI::IEventAggregator {};

class Listener final : public CI::ISubscriber<Ping> {
public:
    void OnEvent(Ping ping) override { seen.push_back(ping.value); }
    std::vector<int> seen;
};

TEST(Subscription, EndsWithItsObjectAndCanBeHandedOverOrEndedEarly) {
    auto aggregator = std::make_shared<Aggregator>();
    Listener listener;
    {
        CI::Subscription scoped = CI::Subscription::To<Ping>(aggregator, &listener);
        EXPECT_TRUE(scoped.Active());
        aggregator->Publish(Ping{1});
        CI::Subscription moved = std::move(scoped);
        EXPECT_FALSE(scoped.Active());  // NOLINT(bugprone-use-after-move): moved-from is empty by contract
        aggregator->Publish(Ping{2});
        EXPECT_EQ(aggregator->SubscriberCount<Ping>(), 1u) << "moving does not subscribe twice";
    }
    aggregator->Publish(Ping{3});
    EXPECT_EQ(listener.seen, (std::vector<int>{1, 2}));
    EXPECT_EQ(aggregator->SubscriberCount<Ping>(), 0u);

    CI::Subscription early = CI::Subscription::To<Ping>(aggregator, &listener);
    early.Reset();
    early.Reset();  // twice is once
    aggregator->Publish(Ping{4});
    EXPECT_EQ(listener.seen.size(), 2u);

    // The subscription keeps its aggregator: the game may drop its own reference first.
    std::weak_ptr<Aggregator> watched = aggregator;
    CI::Subscription last = CI::Subscription::To<Ping>(aggregator, &listener);
    aggregator.reset();
    EXPECT_FALSE(watched.expired());
    last.Reset();
    EXPECT_TRUE(watched.expired());

    EXPECT_THROW((void)CI::Subscription::To<Ping>(nullptr, &listener), engine::ArgumentNullException);
}

}  // namespace
