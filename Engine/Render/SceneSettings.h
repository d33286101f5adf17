#pragma once
// Puts a scene's ambient colour and fog into RenderSettings when it is enabled (so when its
// scene starts). One per scene; with several, the last enabled wins.

#include <glm/vec4.hpp>

#include "Engine/Core/Component.h"
#include "Engine/Render/Fog.h"

namespace engine {

class SceneSettings : public Component {
public:
    glm::vec4 ambientColor{0.2f, 0.2f, 0.2f, 1.0f};
    bool fog = false;
    glm::vec4 fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    FogMode fogMode = FogMode::Exp2;
    float fogDensity = 0.01f;
    float fogStart = 0.0f;
    float fogEnd = 300.0f;

    void VisitFields(FieldVisitor& v) override;
    // Writes the fields to RenderSettings (also after changing them at run time).
    void Apply() const;

protected:
    void OnEnable() override { Apply(); }
};

}  // namespace engine
