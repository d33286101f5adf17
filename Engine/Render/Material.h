#pragma once
// What a surface looks like: a shader kind plus named properties, as scene code knows them
// ("_Color", "_MainTex", "_EmissionColor", "_PixelSize"...). A Material is a value: copying it
// gives a renderer its own instance that can change without touching the original.
//
// Properties read by each shader kind:
//   Standard (lit), Unlit: "_Color" (default white), "_MainTex" (default white),
//       "_EmissionColor" (added only while the keyword "_EMISSION" is enabled).
//   Terrain: "_Layer0".."_Layer3" textures, "_LayerColor0".."_LayerColor3" tints (default
//       white), "_LayerTiling" repeats of the layer textures across the terrain (default 1).
//   Pixelate (image pass): "_PixelSize", the block size in output pixels (below 1 counts as 1).
//   Outline (highlight): "_OutlineColor", "_OutlineWidth" in output pixels.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec4.hpp>

#include "Engine/Render/Texture.h"

namespace engine {

enum class ShaderKind { Standard, Unlit, Terrain, Pixelate, Outline };

class Material {
public:
    explicit Material(ShaderKind shader = ShaderKind::Standard);

    ShaderKind Shader() const { return shader_; }
    void SetShader(ShaderKind shader) { shader_ = shader; }

    // Shorthands for "_Color" and "_MainTex".
    glm::vec4 Color() const { return GetColor("_Color"); }
    void SetColor(const glm::vec4& colour) { SetColor("_Color", colour); }
    std::shared_ptr<const Texture> MainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(std::shared_ptr<const Texture> texture) { SetTexture("_MainTex", std::move(texture)); }

    // Missing properties read as 0, black (0, 0, 0, 0) and null.
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetColor(std::string_view name, const glm::vec4& colour);
    glm::vec4 GetColor(std::string_view name) const;
    void SetTexture(std::string_view name, std::shared_ptr<const Texture> texture);
    std::shared_ptr<const Texture> GetTexture(std::string_view name) const;
    // The texture without taking a reference, for the renderer's per-draw path.
    const Texture* TexturePointer(std::string_view name) const;
    bool HasProperty(std::string_view name) const;

    void EnableKeyword(std::string_view keyword);
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const;

private:
    template <typename T>
    struct Property {
        std::string name;
        T value;
    };
    ShaderKind shader_;
    std::vector<Property<float>> floats_;
    std::vector<Property<glm::vec4>> colours_;
    std::vector<Property<std::shared_ptr<const Texture>>> textures_;
    std::vector<std::string> keywords_;
};

}  // namespace engine
