#pragma once
// The "object" argument of the object-source log forms (LoggerSharedEvent::CreateMessage(obj,
// text), ILogger::Message(obj, text)): a non-owning view of any class object that remembers its
// dynamic type, so the log source can be its short class name ("HostAudio").
//
// Built implicitly from a pointer (`this`, `module.get()`, a shared_ptr). A null pointer makes
// a null view: asking it for its name throws engine::NullReferenceException, which is how the
// object forms fail when given no object.

#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "Engine/Core/Exceptions.h"
#include "Runtime/CoreInterfaces/TypeName.h"

namespace dorvane::VantorGames::CoreInterfaces {

class SourceObject {
public:
    template <class T>
    requires std::is_class_v<T> SourceObject(const T* object)
    noexcept  // NOLINT(google-explicit-constructor): implicit on purpose
        : object_(object), type_(object == nullptr ? nullptr : &DynamicType(*object)) {}

    template <class T>
    requires std::is_class_v<T> SourceObject(const std::shared_ptr<T>& object)
    noexcept  // NOLINT(google-explicit-constructor)
        : SourceObject(static_cast<const T*>(object.get())) {}

    bool IsNull() const noexcept { return object_ == nullptr; }
    const void* Address() const noexcept { return object_; }

    // The object's short class name; throws engine::NullReferenceException for a null view.
    const std::string& ShortName() const {
        if (type_ == nullptr)
            throw engine::NullReferenceException("Object reference not set to an instance of an object.");
        return ShortTypeName(*type_);
    }

private:
    template <class T>
    static const std::type_info& DynamicType(const T& object) noexcept {
        return typeid(object);  // the most derived type when T is polymorphic
    }

    const void* object_;
    const std::type_info* type_;
};

}  // namespace dorvane::VantorGames::CoreInterfaces
