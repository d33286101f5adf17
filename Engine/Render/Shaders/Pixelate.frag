// Every output pixel of a block takes the image's pixel at the block's centre, so each block
// is exactly one colour. The image may be smaller than the output (uSourceScale image texels
// per output pixel) when the scene was rendered at one texel per block.
// Vignette and film grain are worked out per block too, so they keep the blocks whole.
// With uOneFragmentPerBlock the pass draws into an image of one texel per block (the scene
// image's own size) and each fragment is a whole block; the result is then scaled up unfiltered.
uniform sampler2D uImage;
uniform float uPixelSize;
uniform float uSourceScale;
uniform float uGamma;  // the player's display gamma, as in the plain copy
uniform float uVignette;   // 0 none .. 1 black corners
uniform float uGrain;      // amplitude of the grain, 0 none
uniform float uGrainSeed;  // changes every frame so the grain crawls
uniform bool uOneFragmentPerBlock;
layout(location = 0) out vec4 fragColor;

float Hash(vec2 p) {
    // Integer-valued block coordinates and a small seed stay exact in highp floats.
    vec3 q = fract(vec3(p.xyx) * vec3(0.1031, 0.1030, 0.0973) + uGrainSeed * 0.6180339);
    q += dot(q, q.yzx + 33.33);
    return fract((q.x + q.y) * q.z);
}

void main() {
    float size = max(uPixelSize, 1.0);
    ivec2 extent = textureSize(uImage, 0);
    vec2 block = uOneFragmentPerBlock ? floor(gl_FragCoord.xy) : floor(floor(gl_FragCoord.xy) / size);
    vec2 centre = block * size + floor(size * 0.5);  // in output pixels
    ivec2 texel = uOneFragmentPerBlock ? ivec2(block) : ivec2(floor(centre * uSourceScale));
    vec4 colour = texelFetch(uImage, min(texel, extent - 1), 0);
    if (uVignette > 0.0) {
        vec2 output_size = vec2(extent) / max(uSourceScale, 1e-4);
        vec2 q = (centre + 0.5) / output_size - 0.5;
        q.x *= output_size.x / output_size.y;
        colour.rgb *= 1.0 - uVignette * smoothstep(0.35, 1.0, length(q) * 1.25);
    }
    if (uGrain > 0.0) {
        // Film grain rides on the picture: faint in the blacks (where plain noise would grey
        // them), fuller in the mid-tones; never below black.
        float luma = dot(colour.rgb, vec3(0.299, 0.587, 0.114));
        float n = Hash(block) - 0.5;
        colour.rgb = max(colour.rgb + n * uGrain * (0.3 + 1.4 * min(luma, 0.5)), vec3(0.0));
    }
    if (uGamma != 1.0) colour.rgb = pow(max(colour.rgb, vec3(0.0)), vec3(1.0 / uGamma));
    fragColor = colour;
}
