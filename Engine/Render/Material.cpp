/*
 * Stores a material's floats, colours and textures in three lists searched by name, plus a list of
 * enabled keywords. Setters go through Put, which overwrites an existing entry or appends a new
 * one, so it never adds a name twice to one list. The lists are independent: one name can hold a
 * float and a colour at once.
 */
#include "Engine/Render/Material.h"

#include <algorithm>

namespace engine {
namespace {

// List is deduced as const in the getters, so one template serves both them and Put.
template <typename List>
auto Find(List& list, std::string_view name) {
    return std::find_if(list.begin(), list.end(), [name](const auto& p) { return p.name == name; });
}

template <typename List, typename T>
void Put(List& list, std::string_view name, T&& value) {
    if (auto it = Find(list, name); it != list.end())
        it->value = std::forward<T>(value);
    else
        list.push_back({std::string(name), std::forward<T>(value)});
}

}  // namespace

// Without this a new material's _Color would read as GetColor's fallback, transparent black.
Material::Material(ShaderKind shader) : shader_(shader) { SetColor("_Color", glm::vec4(1.0f)); }

void Material::SetFloat(std::string_view name, float value) { Put(floats_, name, value); }

float Material::GetFloat(std::string_view name) const {
    auto it = Find(floats_, name);
    return it == floats_.end() ? 0.0f : it->value;
}

void Material::SetColor(std::string_view name, const glm::vec4& colour) { Put(colours_, name, colour); }

glm::vec4 Material::GetColor(std::string_view name) const {
    auto it = Find(colours_, name);
    return it == colours_.end() ? glm::vec4(0.0f) : it->value;
}

void Material::SetTexture(std::string_view name, std::shared_ptr<const Texture> texture) {
    Put(textures_, name, std::move(texture));
}

std::shared_ptr<const Texture> Material::GetTexture(std::string_view name) const {
    auto it = Find(textures_, name);
    return it == textures_.end() ? nullptr : it->value;
}

const Texture* Material::TexturePointer(std::string_view name) const {
    auto it = Find(textures_, name);
    // Borrowed without sharing ownership: the pointer is good only while something still holds the
    // texture.
    return it == textures_.end() ? nullptr : it->value.get();
}

bool Material::HasProperty(std::string_view name) const {
    // Tests for an entry, not its value, so a texture set to null still counts.
    return Find(floats_, name) != floats_.end() || Find(colours_, name) != colours_.end() ||
           Find(textures_, name) != textures_.end();
}

void Material::EnableKeyword(std::string_view keyword) {
    if (!IsKeywordEnabled(keyword)) keywords_.emplace_back(keyword);
}

void Material::DisableKeyword(std::string_view keyword) { std::erase(keywords_, keyword); }

bool Material::IsKeywordEnabled(std::string_view keyword) const {
    return std::find(keywords_.begin(), keywords_.end(), keyword) != keywords_.end();
}

}  // namespace engine
