#include "Engine/Render/RenderSettings.h"

namespace engine {
namespace {
struct State {
    glm::vec4 ambient{0.2f, 0.2f, 0.2f, 1.0f};
    FogSettings fog;
};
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

}  // namespace engine
