#pragma once
// Gives a UI object the largest rectangle of a fixed shape that fits inside its parent, centred
// (letterboxed on a 4:3 tablet, pillarboxed on a 19.5:9 phone), so a picture is neither cut nor
// stretched on any screen. Applied at each layout; the object's anchors become the parent's
// centre. Registered as "AspectRatioFitter"; field aspectRatio (width / height, > 0).

#include "Engine/Core/Component.h"

namespace engine {

class AspectRatioFitter final : public Component {
public:
    void VisitFields(FieldVisitor& v) override;

    float AspectRatio() const { return aspectRatio_; }
    void SetAspectRatio(float ratio) { aspectRatio_ = ratio; }

private:
    float aspectRatio_ = 16.0f / 9.0f;
};

}  // namespace engine
