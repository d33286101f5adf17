/*
 * Records the chosen material in the frame, where the backend reads it later.
 */
#include "Engine/Render/RenderImage.h"

#include "Engine/Render/RenderFrame.h"

namespace engine {

void RenderImage::Blit(const Material* material) { frame_.imageEffect = material; }

}  // namespace engine
