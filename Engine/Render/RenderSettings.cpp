/*
 * Keeps ambient and fog in one function-local State that Reset replaces with a default one, while
 * the display gamma sits outside it and so survives a reset.
 */
#include "Engine/Render/RenderSettings.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
struct State {
    glm::vec4 ambient{0.2f, 0.2f, 0.2f, 1.0f};
    FogSettings fog;
};
float displayGamma = 1.0f;

State& Current() {
    static State state;
    return state;
}
}  // namespace

glm::vec4 RenderSettings::Ambient() { return Current().ambient; }
void RenderSettings::SetAmbient(const glm::vec4& colour) { Current().ambient = colour; }
FogSettings& RenderSettings::Fog() { return Current().fog; }
void RenderSettings::SetFog(const FogSettings& fog) { Current().fog = fog; }
void RenderSettings::Reset() { Current() = State{}; }
float RenderSettings::DisplayGamma() { return displayGamma; }
void RenderSettings::SetDisplayGamma(float gamma) {
    // The finite test comes first because clamp would let NaN through: NaN and infinity give 1,
    // while 50 is held at 10.
    displayGamma = std::isfinite(gamma) ? std::clamp(gamma, 0.1f, 10.0f) : 1.0f;
}

}  // namespace engine
