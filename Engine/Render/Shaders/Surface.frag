// Forward shading of Standard, Unlit and Terrain surfaces, one program each: the renderer
// defines SURFACE_KIND (0 lit standard, 1 unlit, 2 terrain) before this text, and SPOT_LIGHTS
// and SHADOW_MAP (0 or 1) for the frame's spot lights. A software rasteriser runs both sides
// of a branch on a uniform, and a loop's body at least once, so one program for all three
// made every fragment pay for all three (the terrain's four layer samples on every wall), and
// a frame without spot lights for the flashlight's cone and shadow samples.
const int kMaxPoints = 8;
const int kMaxSpots = 2;

in vec3 vWorldPosition;
in vec3 vNormal;
in vec2 vUv;
in vec4 vLayerWeights;
in vec3 vBoxPosition;
in vec3 vBoxNormal;

const int kSurfaceKind = SURFACE_KIND;
uniform vec4 uColor;
uniform sampler2D uMainTex;
uniform vec3 uEmission;
// Above 0: the main texture is box-mapped in object space at this many repeats per metre, so
// scaled boxes (walls, floors, furniture) keep one texel size and moving parts carry theirs.
uniform float uBoxTiling;
uniform float uAlphaCutoff;  // fragments whose alpha is below it are dropped (decals)
uniform sampler2D uLayer0;
uniform sampler2D uLayer1;
uniform sampler2D uLayer2;
uniform sampler2D uLayer3;
uniform vec4 uLayerColor[4];
uniform float uLayerTiling;

uniform vec3 uCameraPosition;
uniform vec3 uAmbient;
uniform vec3 uDirectionalDirection;  // towards the light
uniform vec3 uDirectionalColor;      // 0 when there is none
uniform int uPointCount;
uniform vec4 uPointPositionRange[kMaxPoints];
uniform vec3 uPointColor[kMaxPoints];
uniform int uSpotCount;
uniform vec4 uSpotPositionRange[kMaxSpots];
uniform vec4 uSpotDirectionCos[kMaxSpots];  // travel direction, cos of the half angle
uniform vec3 uSpotColor[kMaxSpots];
uniform int uShadowSpot;  // index of the spot light with the shadow map, -1 for none
uniform mat4 uShadowMatrix;
uniform sampler2DShadow uShadowMap;

uniform int uFogMode;  // 0 off, 1 linear, 2 exp2
uniform vec3 uFogColor;
uniform vec3 uFogParams;  // density, start, end

layout(location = 0) out vec4 fragColor;

float Falloff(float distance, float range) {
    float x = clamp(1.0 - (distance * distance) / (range * range), 0.0, 1.0);
    return x * x;
}

float ShadowVisibility(vec3 worldPosition) {
    vec4 p = uShadowMatrix * vec4(worldPosition, 1.0);
    if (p.w <= 0.0) return 1.0;
    vec3 c = p.xyz / p.w;
    if (c.x <= 0.0 || c.x >= 1.0 || c.y <= 0.0 || c.y >= 1.0 || c.z >= 1.0) return 1.0;
    // One comparison, filtered by the sampler (GL_LINEAR with compare mode): the four texels
    // around the point are compared and blended, which softens the map's steps. Four such
    // taps (a 3x3 footprint) cost the flashlight's frame about a fifth of its CPU time on a
    // software rasteriser, for an edge a texel sharper that the pixelated image hardly shows.
    return texture(uShadowMap, c);
}

vec3 Lighting(vec3 n, vec3 position) {
    vec3 light = uAmbient + uDirectionalColor * max(dot(n, uDirectionalDirection), 0.0);
    for (int i = 0; i < uPointCount; ++i) {
        vec3 toLight = uPointPositionRange[i].xyz - position;
        float d = length(toLight);
        light += uPointColor[i] * max(dot(n, toLight / max(d, 1e-4)), 0.0) * Falloff(d, uPointPositionRange[i].w);
    }
#if SPOT_LIGHTS
    for (int i = 0; i < uSpotCount; ++i) {
        vec3 toLight = uSpotPositionRange[i].xyz - position;
        float d = length(toLight);
        vec3 l = toLight / max(d, 1e-4);
        float cosOuter = uSpotDirectionCos[i].w;
        float cosInner = mix(cosOuter, 1.0, 0.45);
        float along = dot(-l, uSpotDirectionCos[i].xyz);
        float cone = smoothstep(cosOuter, cosInner, along);
        // The cookie: faint rings and a brighter core, as a cheap reflector throws them.
        float radial = clamp((1.0 - along) / max(1.0 - cosOuter, 1e-4), 0.0, 1.0);
        cone *= 0.82 + 0.12 * cos(radial * 19.0) + 0.25 * (1.0 - radial) * (1.0 - radial);
        float visibility = 1.0;
#if SHADOW_MAP
        visibility = i == uShadowSpot ? ShadowVisibility(position) : 1.0;
#endif
        light += uSpotColor[i] * max(dot(n, l), 0.0) * Falloff(d, uSpotPositionRange[i].w) * cone * visibility;
    }
#endif
    return light;
}

// Fog takes up the light around it beyond the ambient: it glows by the lamps and in the
// flashlight's beam and keeps the plain fog colour at the unlit end of a corridor.
vec3 ApplyFog(vec3 colour, vec3 position, vec3 light) {
    if (uFogMode == 0) return colour;
    float d = distance(position, uCameraPosition);
    float fog;
    if (uFogMode == 1)
        fog = clamp((d - uFogParams.y) / max(uFogParams.z - uFogParams.y, 1e-4), 0.0, 1.0);
    else
        fog = 1.0 - exp(-(uFogParams.x * d) * (uFogParams.x * d));
    vec3 glow = clamp(light - uAmbient, vec3(0.0), vec3(1.5));
    return mix(colour, uFogColor * (1.0 + 1.2 * glow), fog);
}

void main() {
    vec4 albedo;
    if (kSurfaceKind == 2) {
        vec2 uv = vUv * uLayerTiling;
        albedo = texture(uLayer0, uv) * uLayerColor[0] * vLayerWeights.x
               + texture(uLayer1, uv) * uLayerColor[1] * vLayerWeights.y
               + texture(uLayer2, uv) * uLayerColor[2] * vLayerWeights.z
               + texture(uLayer3, uv) * uLayerColor[3] * vLayerWeights.w;
        albedo *= uColor;
    } else {
        vec2 uv = vUv;
        if (uBoxTiling > 0.0) {
            vec3 a = abs(vBoxNormal);
            uv = a.x >= a.y && a.x >= a.z ? vBoxPosition.zy : a.y >= a.z ? vBoxPosition.xz : vBoxPosition.xy;
            uv *= uBoxTiling;
        }
        albedo = texture(uMainTex, uv) * uColor;
        if (albedo.a < uAlphaCutoff) discard;
    }
    vec3 colour;
    vec3 light = vec3(1.0);
    if (kSurfaceKind == 1) {
        colour = albedo.rgb;
    } else {
        vec3 n = normalize(vNormal);
        if (!gl_FrontFacing) n = -n;
        light = Lighting(n, vWorldPosition);
        colour = albedo.rgb * light;
    }
    colour += uEmission;
    fragColor = vec4(ApplyFog(colour, vWorldPosition, light), albedo.a);
}
