// Type names and identities: the full dotted name without per-type registration, and the short
// class names used as log sources.

#include "Runtime/CoreInterfaces/TypeName.h"

#include <gtest/gtest.h>

#include "Engine/Core/Exceptions.h"

#include <memory>
#include <string>

#include "Runtime/CoreInterfaces/IEventAggregator.h"
#include "Runtime/CoreInterfaces/ISubscriber.h"
#include "Runtime/CoreInterfaces/SourceObject.h"
#include "Runtime/CoreInterfaces/TypeIdentity.h"
#include "Runtime/Interfaces/Ads/IAds.h"
#include "Runtime/Interfaces/Prefs/IPrefs.h"

namespace dorvane::VantorGames::HostModules {
// The virtual destructor makes the class polymorphic, which is what lets a name be taken from the
// dynamic type through a base reference.
class HostAudio {
public:
    virtual ~HostAudio() = default;
};
// Adds nothing but a different name, so the tests can tell the dynamic class from the static one.
class HostAudioVariant final : public HostAudio {};
struct Outer {
    struct Inner {};
};
}  // namespace dorvane::VantorGames::HostModules

namespace {
// Box and Local live in an unnamed namespace, whose compiler-made spelling must not show up in a
// short name.
template <class T>
struct Box {};
struct Local {};
}  // namespace

namespace CI = dorvane::VantorGames::CoreInterfaces;
namespace IF = dorvane::VantorGames::Interfaces;
namespace HM = dorvane::VantorGames::HostModules;

// Computed at compile time.
static_assert(CI::TypeName<IF::IAds>() == "dorvane.VantorGames.Interfaces.IAds");
// A wrong name stops the build here; the tests below check names again at run time.
static_assert(CI::TypeName<CI::IEventAggregator>() == "dorvane.VantorGames.CoreInterfaces.IEventAggregator");

TEST(TypeName, IsTheFullDottedName) {
    EXPECT_EQ(CI::TypeName<IF::IAds>(), "dorvane.VantorGames.Interfaces.IAds");
    EXPECT_EQ(CI::TypeName<IF::IPrefs>(), "dorvane.VantorGames.Interfaces.IPrefs");
    // Nested classes are joined with a dot as well, so Outer::Inner is spelled Outer.Inner.
    EXPECT_EQ(CI::TypeName<HM::Outer::Inner>(), "dorvane.VantorGames.HostModules.Outer.Inner");
}

// The argument inside the angle brackets gets its full dotted name too, not just the outer
// template.
TEST(TypeName, SpellsTemplateArgumentsDotted) {
    EXPECT_EQ(CI::TypeName<CI::ISubscriber<IF::IAds>>(),
              "dorvane.VantorGames.CoreInterfaces.ISubscriber<dorvane.VantorGames.Interfaces.IAds>");
}

TEST(TypeName, NamesFundamentalTypes) {
    EXPECT_EQ(CI::TypeName<int>(), "int");
    EXPECT_EQ(CI::TypeName<float>(), "float");
}

// A const reference counts as the type it refers to. The unequal pairs have names where one begins
// with the other, such as IAds and IAdsState, so matching only the start of a name would be
// caught.
TEST(TypeIdentity, IsEqualExactlyForTheSameType) {
    EXPECT_EQ(CI::TypeIdentity::Of<IF::IAds>(), CI::TypeIdentity::Of<IF::IAds>());
    EXPECT_EQ(CI::TypeIdentity::Of<const IF::IAds&>(), CI::TypeIdentity::Of<IF::IAds>());
    EXPECT_FALSE(CI::TypeIdentity::Of<IF::IAds>() == CI::TypeIdentity::Of<IF::IAdsState>());
    EXPECT_FALSE(CI::TypeIdentity::Of<IF::IPrefs>() == CI::TypeIdentity::Of<IF::IPrefsContainer>());
    EXPECT_EQ(CI::TypeIdentity::Of<IF::IAds>().Name(), "dorvane.VantorGames.Interfaces.IAds");
    // Equal identities must hash alike, as a hashed lookup requires. Nothing is asked of the
    // hashes of different types.
    EXPECT_EQ(CI::TypeIdentity::Of<IF::IAds>().Hash(), CI::TypeIdentity::Of<IF::IAds>().Hash());
}

TEST(ShortTypeName, DropsTheNamespace) {
    HM::HostAudio audio;
    EXPECT_EQ(CI::ShortTypeName(audio), "HostAudio");
    EXPECT_EQ(CI::ShortTypeName(HM::Outer::Inner{}), "Inner");
    EXPECT_EQ(CI::ShortTypeName(Local{}), "Local");
}

TEST(ShortTypeName, UsesTheDynamicClassOfAPolymorphicObject) {
    HM::HostAudioVariant variant;
    // The static type here is the base class; the expected name is that of the object behind the
    // reference.
    const HM::HostAudio& asBase = variant;
    EXPECT_EQ(CI::ShortTypeName(asBase), "HostAudioVariant");
}

// Only the namespace in front is dropped; the argument list stays part of the short name.
TEST(ShortTypeName, KeepsTemplateArguments) { EXPECT_EQ(CI::ShortTypeName(Box<int>{}), "Box<int>"); }

// A source can be made from a raw pointer or a shared pointer, and for the raw base pointer the
// name is again that of the dynamic class.
TEST(SourceObject, NamesItsObject) {
    HM::HostAudioVariant variant;
    const HM::HostAudio* asBase = &variant;
    EXPECT_EQ(CI::SourceObject(asBase).ShortName(), "HostAudioVariant");
    auto shared = std::make_shared<HM::HostAudio>();
    EXPECT_EQ(CI::SourceObject(shared).ShortName(), "HostAudio");
    EXPECT_FALSE(CI::SourceObject(asBase).IsNull());
}

// Building a source from a null pointer is allowed and can be asked about with IsNull; the
// exception comes only when the name is requested.
TEST(SourceObject, WithoutAnObjectFailsWithNullReference) {
    const HM::HostAudio* none = nullptr;
    const CI::SourceObject source(none);
    EXPECT_TRUE(source.IsNull());
    EXPECT_THROW((void)source.ShortName(), engine::NullReferenceException);
}
