#pragma once
// Implemented by components that want to know when their object's RectTransform changes its
// computed size (the Joystick re-reads its rest position then).

namespace engine {

class IRectTransformListener {
public:
    // Runs during layout (the frame's input phase or the GUI pass, or a RectTransform setter),
    // after the new size is in effect.
    virtual void OnRectTransformDimensionsChange() = 0;

protected:
    ~IRectTransformListener() = default;
};

}  // namespace engine
