// The dependency container: one instance per exact type, last registration wins,
// and the resolve error names the full type.

#include "Runtime/Modules/Core/DependencyContainer.h"

#include <gtest/gtest.h>

#include "Engine/Core/Exceptions.h"

#include <memory>
#include <string>

#include "Runtime/Interfaces/Ads/IAds.h"
#include "Runtime/Interfaces/Flags/IFlags.h"

namespace CI = dorvane::VantorGames::CoreInterfaces;
namespace CM = dorvane::VantorGames::CoreModules;
namespace IF = dorvane::VantorGames::Interfaces;

namespace {
// GetInt returns the id whatever the key, which lets a test recognise an instance through the
// interface alone. The other value getters hand back the caller's default.
class FixedFlags final : public IF::IFlags {
public:
    explicit FixedFlags(int givenId) : id(givenId) {}
    bool GetBool(std::string_view, bool d) const override { return d; }
    std::int32_t GetInt(std::string_view, std::int32_t) const override { return id; }
    float GetFloat(std::string_view, float d) const override { return d; }
    std::string GetString(std::string_view, std::string_view d) const override { return std::string(d); }
    bool HasKey(std::string_view) const override { return false; }
    int id;
};

// Returns the message, or "no error" when nothing was thrown, so a single comparison catches both
// a wrong text and an absent error. Other exception types pass through and fail the test.
std::string ResolveError(const CI::IDependencyContainer& container, auto resolve) {
    try {
        resolve(container);
    } catch (const engine::InvalidOperationException& error) {
        return error.what();
    }
    return "no error";
}
}  // namespace

TEST(DependencyContainer, ResolvingAnUnregisteredTypeNamesIt) {
    CM::DependencyContainer container;
    // The expected name is fully qualified and joined with dots, not with the C++ "::".
    EXPECT_EQ(ResolveError(container, [](const CI::IDependencyContainer& c) { c.Resolve<IF::IAds>(); }),
              "No registration for type dorvane.VantorGames.Interfaces.IAds found.");
    // The error derives from the matching standard exception.
    EXPECT_THROW(container.Resolve<IF::IAds>(), std::logic_error);
}

TEST(DependencyContainer, ReturnsWhatWasRegisteredUnderTheType) {
    CM::DependencyContainer container;
    auto flags = std::make_shared<FixedFlags>(1);
    container.Register<IF::IFlags>(flags);
    EXPECT_EQ(container.Resolve<IF::IFlags>(), flags);
    EXPECT_EQ(container.Resolve<IF::IFlags>().get(), container.Resolve<IF::IFlags>().get());
}

TEST(DependencyContainer, LastRegistrationWins) {
    CM::DependencyContainer container;
    auto a = std::make_shared<FixedFlags>(1);
    auto b = std::make_shared<FixedFlags>(2);
    container.Register<IF::IFlags>(a);
    container.Register<IF::IFlags>(b);
    EXPECT_EQ(container.Resolve<IF::IFlags>(), b);
}

TEST(DependencyContainer, AnEmptyRegistrationResolvesEmpty) {
    CM::DependencyContainer container;
    // A null registration still counts as one: Resolve returns null where an unregistered type
    // would throw. A Resolve that succeeds therefore does not promise a usable pointer.
    container.Register<IF::IFlags>(nullptr);
    EXPECT_EQ(container.Resolve<IF::IFlags>(), nullptr);
}

TEST(DependencyContainer, InterfaceAndConcreteTypeAreDifferentKeys) {
    CM::DependencyContainer byInterface;
    // The explicit template argument sets the key. Lookup does not follow inheritance in either
    // direction, so the object is found as IFlags but not as FixedFlags.
    byInterface.Register<IF::IFlags>(std::make_shared<FixedFlags>(1));
    EXPECT_THROW(byInterface.Resolve<FixedFlags>(), engine::InvalidOperationException);

    CM::DependencyContainer byClass;
    byClass.Register(std::make_shared<FixedFlags>(2));  // T deduced: FixedFlags
    EXPECT_EQ(byClass.Resolve<FixedFlags>()->id, 2);
    EXPECT_THROW(byClass.Resolve<IF::IFlags>(), engine::InvalidOperationException);
}

TEST(DependencyContainer, AFailedResolveChangesNothing) {
    CM::DependencyContainer container;
    auto flags = std::make_shared<FixedFlags>(3);
    container.Register<IF::IFlags>(flags);
    EXPECT_THROW(container.Resolve<IF::IAds>(), engine::InvalidOperationException);
    EXPECT_EQ(container.Resolve<IF::IFlags>(), flags);
    // The second attempt must throw as well. Had the first left an empty entry behind, this one
    // would return null.
    EXPECT_THROW(container.Resolve<IF::IAds>(), engine::InvalidOperationException);
}

TEST(DependencyContainer, KeepsInstancesAlive) {
    CM::DependencyContainer container;
    // A weak pointer does not own the object, so once the inner block ends only the container can
    // be keeping it alive.
    std::weak_ptr<FixedFlags> watch;
    {
        auto flags = std::make_shared<FixedFlags>(4);
        watch = flags;
        container.Register<IF::IFlags>(flags);
    }
    EXPECT_FALSE(watch.expired());
    // The answer is the id 4, not the default 0, so the object is still usable after its creator
    // let go.
    EXPECT_EQ(container.Resolve<IF::IFlags>()->GetInt("x", 0), 4);
}
