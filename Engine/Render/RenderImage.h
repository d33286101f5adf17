#pragma once
// The image a camera has just rendered, as an image effect sees it. The effect decides how it
// reaches the screen: Blit(material) copies it through a material (a Pixelate one), Blit(nullptr)
// copies it unchanged. The material must live until the frame has been drawn (the effect's own
// member or asset does). The last Blit of a frame wins.

namespace engine {

class Camera;
class Material;
struct RenderFrame;

class RenderImage {
public:
    RenderImage(Camera& camera, RenderFrame& frame) : camera_(camera), frame_(frame) {}

    Camera& SourceCamera() const { return camera_; }
    void Blit(const Material* material);

private:
    Camera& camera_;
    RenderFrame& frame_;
};

}  // namespace engine
