#pragma once
// The camera's pixelation pass: after a game camera has rendered, its image is copied to the
// output through the Pixelate material with "_PixelSize" = pixelSize (output pixels per block).
// Scene-view and preview cameras, or a missing material, copy the image unchanged.
// The same pass darkens the corners ("_Vignette") and adds a film grain that changes every
// frame ("_Grain", "_GrainSeed"); both are off while the player's "reduce flicker" is on.

#include <memory>

#include "Engine/Core/Object.h"
#include "Engine/Render/ImageEffect.h"

namespace engine {
class Camera;
class Material;
}  // namespace engine

class PixelizeEffect : public engine::ImageEffect {
public:
    std::shared_ptr<engine::Material> pixelizeMaterial;
    float pixelSize = 4.0f;
    float vignette = 0.35f;           // 0 none .. 1 black corners
    float grain = 0.06f;              // amplitude in colour units (0..1)
    engine::Ref<engine::Camera> cam;  // the own object's camera, taken when enabled

    void VisitFields(engine::FieldVisitor& visitor) override;

    void OnRenderImage(engine::RenderImage& image) override;

protected:
    void OnEnable() override;

private:
    unsigned grainFrame_ = 0;
};
