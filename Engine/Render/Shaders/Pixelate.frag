// Every output pixel of a block takes the image's pixel at the block's centre, so each block
// is exactly one colour. The image may be smaller than the output (uSourceScale image texels
// per output pixel) when the scene was rendered at one texel per block.
uniform sampler2D uImage;
uniform float uPixelSize;
uniform float uSourceScale;
uniform float uGamma;  // the player's display gamma, as in the plain copy
layout(location = 0) out vec4 fragColor;
void main() {
    float size = max(uPixelSize, 1.0);
    ivec2 extent = textureSize(uImage, 0);
    vec2 block = floor(floor(gl_FragCoord.xy) / size);
    ivec2 texel = ivec2(floor((block * size + floor(size * 0.5)) * uSourceScale));
    vec4 colour = texelFetch(uImage, min(texel, extent - 1), 0);
    if (uGamma != 1.0) colour.rgb = pow(max(colour.rgb, vec3(0.0)), vec3(1.0 / uGamma));
    fragColor = colour;
}
