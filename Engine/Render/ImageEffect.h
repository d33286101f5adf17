#pragma once
// A component on a camera's object that post-processes that camera's image. OnRenderImage
// runs once per frame the camera is drawn, after the scene was collected and before it
// reaches the screen, while the effect is enabled. Keep it cheap: it runs every frame.

#include "Engine/Core/Component.h"
#include "Engine/Render/RenderImage.h"

namespace engine {

class ImageEffect : public Component {
public:
    virtual void OnRenderImage(RenderImage& image) = 0;
};

}  // namespace engine
