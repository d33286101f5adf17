#pragma once
// Field visiting: a component, data asset or plain record lists its data-file fields once,
//
//   void VisitFields(engine::FieldVisitor& v) override {
//       v.Field("moveSpeed", moveSpeed);
//       v.Field("audioGrellObjects", audioGrellObjects);   // std::vector<Ref<GameObject>>
//       v.Field("defaultClip", defaultClip);               // std::shared_ptr<const AudioClip>
//   }
//
// and every reader or writer (the scene loader, the asset loader, tools) walks them through
// this interface; nobody writes parsing code per class. A visitor that reads leaves a field
// it has no value for at its default.

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "Engine/Core/EnumNames.h"
#include "Engine/Core/EventList.h"
#include "Engine/Core/Layers.h"
#include "Engine/Core/Object.h"

namespace engine {

class Component;
class DataAsset;
class GameObject;
class FieldVisitor;

// A reference field (Ref<GameObject> or Ref<SomeComponent>) seen without its type.
struct ReferenceSlot {
    std::string_view expected;                 // "GameObject" or the component's type name
    std::function<Object*(GameObject&)> pick;  // what on a target object the field takes
    std::function<void(Object*)> set;
    std::function<bool()> isSet;  // the field refers to a live object
};

// An asset field (std::shared_ptr<T>) seen without its type.
struct AssetSlot {
    std::type_index type;
    bool dataAsset;                                                              // T derives from DataAsset
    std::function<bool(std::shared_ptr<void>, std::shared_ptr<DataAsset>)> set;  // false: wrong type
    std::function<bool()> isSet;
};

// A list field seen without its element type.
struct ListSlot {
    std::function<std::size_t()> size;
    std::function<void(std::size_t)> resize;
    std::function<void(FieldVisitor&, std::size_t)> visitElement;  // visits element i with an empty name
};

struct EnumValueName {
    std::string_view name;
    long long value;
};

template <class T>
concept FieldRecord = requires(T& record, FieldVisitor& visitor) {
    record.VisitFields(visitor);
}
&&!std::is_base_of_v<Component, T> && !std::is_base_of_v<DataAsset, T>;

class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;

    virtual void Field(std::string_view name, bool& value) = 0;
    virtual void Field(std::string_view name, int& value) = 0;
    virtual void Field(std::string_view name, float& value) = 0;
    virtual void Field(std::string_view name, std::string& value) = 0;
    virtual void Field(std::string_view name, glm::vec2& value) = 0;
    virtual void Field(std::string_view name, glm::vec3& value) = 0;
    virtual void Field(std::string_view name, glm::vec4& value) = 0;  // colours: r, g, b, a
    virtual void Field(std::string_view name, LayerMask& value) = 0;
    virtual void Field(std::string_view name, EventList& value) = 0;

    // Refuses the value just read for `name`, for a check its type cannot make (a name that must
    // resolve to something). A reader throws DataFileError naming the file, the object and the
    // field; a visitor that reads no data returns.
    virtual void RejectValue(std::string_view name, std::string_view expected) {
        static_cast<void>(name);
        static_cast<void>(expected);
    }

    template <class E>
    requires std::is_enum_v<E>
    void Field(std::string_view name, E& value) {
        long long raw = static_cast<long long>(value);
        EnumField(name, raw, EnumValueNames<E>());
        value = static_cast<E>(raw);
    }

    template <class T>
    void Field(std::string_view name, Ref<T>& ref) {
        ReferenceSlot slot{ExpectedName<T>(),
                           [](GameObject& target) -> Object* {
                               if constexpr (std::is_same_v<T, GameObject>)
                                   return &target;
                               else
                                   return target.template GetComponent<T>();
                           },
                           [&ref](Object* object) { ref = Ref<T>(dynamic_cast<T*>(object)); },
                           [&ref] { return static_cast<bool>(ref); }};
        ReferenceField(name, slot);
    }

    template <class T>
    void Field(std::string_view name, std::shared_ptr<T>& asset) {
        using Plain = std::remove_const_t<T>;
        constexpr bool isData = std::is_base_of_v<DataAsset, Plain>;
        AssetSlot slot{std::type_index(typeid(Plain)), isData,
                       [&asset](std::shared_ptr<void> any, std::shared_ptr<DataAsset> data) {
                           if constexpr (isData) {
                               auto typed = std::dynamic_pointer_cast<Plain>(data);
                               if (data && !typed) return false;
                               asset = typed;
                           } else {
                               asset = std::static_pointer_cast<Plain>(any);
                           }
                           return true;
                       },
                       [&asset] { return static_cast<bool>(asset); }};
        AssetField(name, slot);
    }

    template <class T>
    void Field(std::string_view name, std::vector<T>& list) {
        static_assert(!std::is_same_v<T, bool>, "use std::vector<char> or a record for lists of flags");
        ListSlot slot{[&list] { return list.size(); }, [&list](std::size_t n) { list.resize(n); },
                      [&list](FieldVisitor& visitor, std::size_t i) { visitor.Field({}, list[i]); }};
        ListField(name, slot);
    }

    template <FieldRecord T>
    void Field(std::string_view name, T& record) {
        RecordField(name, [&record](FieldVisitor& visitor) { record.VisitFields(visitor); });
    }

protected:
    virtual void EnumField(std::string_view name, long long& value, std::span<const EnumValueName> names) = 0;
    virtual void ReferenceField(std::string_view name, const ReferenceSlot& slot) = 0;
    virtual void AssetField(std::string_view name, const AssetSlot& slot) = 0;
    virtual void ListField(std::string_view name, const ListSlot& slot) = 0;
    virtual void RecordField(std::string_view name, const std::function<void(FieldVisitor&)>& visitFields) = 0;

private:
    template <class E>
    static std::span<const EnumValueName> EnumValueNames() {
        if constexpr (NamedEnum<E>) {
            static const std::vector<EnumValueName> names = [] {
                std::vector<EnumValueName> out;
                for (const auto& entry : EnumTraits<E>::entries)
                    out.push_back({entry.name, static_cast<long long>(entry.value)});
                return out;
            }();
            return names;
        } else {
            return {};
        }
    }
    template <class T>
    static std::string_view ExpectedName() {
        if constexpr (std::is_same_v<T, GameObject>)
            return "GameObject";
        else
            return typeid(T).name();
    }
};

// A number field that only makes sense inside a range (a mass, a volume, an angle): a reader
// refuses a value outside it (or not above `low` when `aboveLow`) with the file and the field;
// other visitors see the field as usual. `expected` is the text of the error.
inline void RangedField(FieldVisitor& v, std::string_view name, float& value, float low, float high, bool aboveLow,
                        std::string_view expected) {
    v.Field(name, value);
    if (!(aboveLow ? value > low : value >= low) || !(value <= high)) v.RejectValue(name, expected);
}

}  // namespace engine
