#include "Assets/Scripts/PixelizeEffect.h"

#include "Engine/Core/Fields.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Material.h"

void PixelizeEffect::VisitFields(engine::FieldVisitor& v) {
    v.Field("pixelizeMaterial", pixelizeMaterial);
    v.Field("pixelSize", pixelSize);
    v.Field("cam", cam);
}

void PixelizeEffect::OnEnable() { cam = GetComponent<engine::Camera>(); }

void PixelizeEffect::OnRenderImage(engine::RenderImage& image) {
    if (cam && cam->cameraType == engine::CameraType::Game && pixelizeMaterial) {
        pixelizeMaterial->SetFloat("_PixelSize", pixelSize);
        image.Blit(pixelizeMaterial.get());
    } else {
        image.Blit(nullptr);
    }
}
