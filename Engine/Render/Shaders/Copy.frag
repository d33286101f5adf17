// The final copy of the scene image to the screen, with the player's display gamma (1: the
// image unchanged, so the default costs one comparison).
uniform sampler2D uImage;
uniform float uGamma;
layout(location = 0) out vec4 fragColor;
void main() {
    vec4 colour = texelFetch(uImage, ivec2(gl_FragCoord.xy), 0);
    if (uGamma != 1.0) colour.rgb = pow(max(colour.rgb, vec3(0.0)), vec3(1.0 / uGamma));
    fragColor = colour;
}
