/*
 * Passes the component's fields and the player's flicker setting to a material, then draws the
 * camera image through it. OnEnable fetches the camera that OnRenderImage checks for each image.
 * Both branches end in a Blit, so the image is handed on whether or not the material is applied.
 */
#include "Assets/Scripts/PixelizeEffect.h"

#include "Assets/Scripts/GameSettings.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Material.h"

void PixelizeEffect::VisitFields(engine::FieldVisitor& v) {
    v.Field("pixelizeMaterial", pixelizeMaterial);
    engine::RangedField(v, "pixelSize", pixelSize, 1.0f, 1024.0f, false, "a pixel size from 1 to 1024");
    v.Field("vignette", vignette);
    v.Field("grain", grain);
    v.Field("cam", cam);
}

void PixelizeEffect::OnEnable() { cam = GetComponent<engine::Camera>(); }

void PixelizeEffect::OnRenderImage(engine::RenderImage& image) {
    if (cam && cam->cameraType == engine::CameraType::Game && pixelizeMaterial) {
        pixelizeMaterial->SetFloat("_PixelSize", pixelSize);
        // Read again for each image, so a change of the setting shows without re-enabling the
        // component.
        const bool calm = SettingsStore::Current().reduceFlicker;
        pixelizeMaterial->SetFloat("_Vignette", calm ? 0.0f : vignette);
        pixelizeMaterial->SetFloat("_Grain", calm ? 0.0f : grain);
        // A small repeating seed keeps the shader's hash exact in single precision.
        grainFrame_ = (grainFrame_ + 1) % 256;
        // The first image gets seed 1; after 255 the counter returns to 0.
        pixelizeMaterial->SetFloat("_GrainSeed", static_cast<float>(grainFrame_));
        image.Blit(pixelizeMaterial.get());
    } else {
        image.Blit(nullptr);
    }
}
