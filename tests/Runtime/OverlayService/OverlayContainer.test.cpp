// The module registry and draw stack: registration order for localizing and layout, drawing
// from the top of the stack, replacement, and the error for an unknown type.
#include "Runtime/OverlayService/OverlayContainer/OverlayContainer.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

// A named namespace, so the type's full name reads the same under every compiler.
namespace dorvane::VantorGames::OverlayService::probe {

// Writes "<name> <call>" for every call into a shared log.
template <int N>
class Probe final : public OverlayModule {
public:
    Probe(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}
    void Localize(Interfaces::LanguageType) override { log_.push_back(name_ + " Localize"); }
    void Recalculate(const ResponsiveValues&) override { log_.push_back(name_ + " Recalculate"); }
    void Draw() override { log_.push_back(name_ + " Draw"); }

private:
    std::vector<std::string>& log_;
    std::string name_;
};

}  // namespace dorvane::VantorGames::OverlayService::probe

namespace dorvane::VantorGames::OverlayService {
namespace {

using probe::Probe;

class OverlayContainerTest : public ::testing::Test {
protected:
    // The number N only makes distinct C++ types, so that one probe class can fill several
    // registry slots; the name passed in is what shows up in the log. Two probes made with the
    // same N compete for the same slot.
    template <int N>
    std::shared_ptr<Probe<N>> Make(const std::string& name) {
        return std::make_shared<Probe<N>>(log, name);
    }
    // Probes keep a reference to this vector. It is declared before the container, so it is
    // destroyed after it and outlives the modules that the container holds.
    std::vector<std::string> log;
    OverlayContainer container;
};

TEST_F(OverlayContainerTest, LocalizesAndLaysOutInRegistrationOrderAndDrawsFromTheTop) {
    container.Register(Make<1>("shadow"));
    container.Register(Make<2>("popup"));
    container.Register(Make<3>("countdown"));
    container.StackModule<Probe<3>>();  // pushed first: drawn last, on top
    container.StackModule<Probe<2>>();
    container.StackModule<Probe<1>>();

    container.LocalizeModules(Interfaces::LanguageType::German);
    container.RecalculateModules(ResponsiveValues(1080, 1920));
    container.DrawStack();
    // The stack was filled in the order 3, 2, 1, yet localizing and layout run 1, 2, 3, so they
    // follow registration and not the stack. Drawing starts at the last module pushed, "shadow",
    // and ends at the first, "countdown".
    EXPECT_EQ(log, (std::vector<std::string>{"shadow Localize", "popup Localize", "countdown Localize",
                                             "shadow Recalculate", "popup Recalculate", "countdown Recalculate",
                                             "shadow Draw", "popup Draw", "countdown Draw"}));
}

TEST_F(OverlayContainerTest, ResolveGivesTheModuleUnderItsOwnType) {
    const auto popup = Make<2>("popup");
    container.Register(Make<1>("shadow"));
    container.Register(popup);
    // Comparing shared pointers compares addresses, so an equal copy would fail here. The second
    // registered type makes the lookup choose between modules.
    EXPECT_EQ(container.Resolve<Probe<2>>(), popup);
}

TEST_F(OverlayContainerTest, ASecondModuleOfATypeReplacesTheFirstButTheStackKeepsIt) {
    container.Register(Make<1>("first"));
    // Sits between the two registrations of Probe<1>. If a replacement were removed and appended
    // again, "other" would be localized before "second".
    container.Register(Make<2>("other"));
    // Stacked while "first" is still registered. The stack holds on to the module found now and
    // does not look the type up again when drawing.
    container.StackModule<Probe<1>>();
    const auto second = Make<1>("second");
    container.Register(second);

    EXPECT_EQ(container.Resolve<Probe<1>>(), second);
    EXPECT_EQ(container.ModuleCount(), 2u);
    container.LocalizeModules(Interfaces::LanguageType::English);
    EXPECT_EQ(log, (std::vector<std::string>{"second Localize", "other Localize"}))
        << "replaced in both maps, in the first one's place";
    // Drops the two Localize lines so that the next comparison sees the draw calls alone.
    log.clear();
    container.DrawStack();
    EXPECT_EQ(log, (std::vector<std::string>{"first Draw"}));
}

TEST_F(OverlayContainerTest, AnUnregisteredTypeIsAnInvalidOperationNamingTheType) {
    container.Register(Make<1>("shadow"));
    // The message writes the namespaces with dots instead of double colons and keeps the template
    // argument, so Probe<2> can be told from the registered Probe<1>.
    const std::string expected = "No registration for type dorvane.VantorGames.OverlayService.probe.Probe<2> found.";
    try {
        container.Resolve<Probe<2>>();
        // Records a failure without leaving the test, so StackModule is still checked when Resolve
        // does not throw.
        ADD_FAILURE() << "Resolve did not throw";
    } catch (const engine::InvalidOperationException& error) {
        EXPECT_EQ(std::string(error.what()), expected);
    }
    try {
        container.StackModule<Probe<2>>();
        ADD_FAILURE() << "StackModule did not throw";
    } catch (const engine::InvalidOperationException& error) {
        EXPECT_EQ(std::string(error.what()), expected);
    }
    // The failed lookup must throw before anything is pushed, or a later draw would meet an entry
    // without a module.
    EXPECT_EQ(container.StackSize(), 0u);
}

TEST_F(OverlayContainerTest, ClearStackLeavesNothingToDrawButKeepsTheModules) {
    container.Register(Make<1>("shadow"));
    container.StackModule<Probe<1>>();
    container.ClearStack();
    container.DrawStack();
    EXPECT_TRUE(log.empty());
    // Layout walks the registered modules and not the stack, so it still reaches a module that is
    // no longer drawn.
    container.RecalculateModules(ResponsiveValues(1080, 1920));
    EXPECT_EQ(log, (std::vector<std::string>{"shadow Recalculate"}));
}

}  // namespace
}  // namespace dorvane::VantorGames::OverlayService
