// Pushes the hull outwards in screen space so the outline is the same width in pixels at
// every distance. aOutlineNormal is averaged over coincident vertices, so hard edges (a box's
// corners) stay closed.
layout(location = 0) in vec3 aPosition;
layout(location = 4) in vec3 aOutlineNormal;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform vec2 uViewportSize;
uniform float uOutlineWidth;
void main() {
    vec4 clip = uViewProjection * uModel * vec4(aPosition, 1.0);
    vec4 clipNormal = uViewProjection * uModel * vec4(aOutlineNormal, 0.0);
    vec2 offset = clipNormal.xy;
    float len = length(offset);
    if (len > 1e-6) clip.xy += (offset / len) * uOutlineWidth * 2.0 / uViewportSize * clip.w;
    gl_Position = clip;
}
