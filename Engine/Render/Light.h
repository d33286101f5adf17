#pragma once
// The light component: a light at its object's position, shining along the object's +z
// (directional and spot lights). Enabled = on; a light on an inactive object is off.
// Only spot lights cast shadows (one of them per frame), and only while
// QualitySettings::ShadowsEnabled().

#include <vector>

#include <glm/vec4.hpp>

#include "Engine/Core/Component.h"
#include "Engine/Core/EnumNames.h"
#include "Engine/Render/LightData.h"

namespace engine {

enum class LightShadows { None, Hard, Soft };

template <>
struct EnumTraits<LightType> {
    static constexpr EnumEntry<LightType> entries[] = {
        {LightType::Directional, "Directional"}, {LightType::Point, "Point"}, {LightType::Spot, "Spot"}};
};

template <>
struct EnumTraits<LightShadows> {
    static constexpr EnumEntry<LightShadows> entries[] = {
        {LightShadows::None, "None"}, {LightShadows::Hard, "Hard"}, {LightShadows::Soft, "Soft"}};
};

class Light : public Component {
public:
    // Read every frame; change them freely.
    LightType type = LightType::Point;
    glm::vec4 color{1.0f};
    float intensity = 1.0f;
    float range = 10.0f;      // world units
    float spotAngle = 30.0f;  // full cone, degrees
    LightShadows shadows = LightShadows::None;

    ~Light() override;
    void VisitFields(FieldVisitor& v) override;

    // This light as the renderer takes it, placed by its object's transform.
    LightData Data() const;

    // Enabled lights of active objects, in the order they were enabled.
    static const std::vector<Light*>& AllEnabled();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
