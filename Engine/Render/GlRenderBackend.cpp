#include "Engine/Render/GlRenderBackend.h"

// Sections: programs and their uniforms; render targets; per-frame state; passes
// (shadow, scene, outline, image); capture.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Render/Internal/GlApi.h"
#include "Engine/Render/Internal/GlProgram.h"
#include "Engine/Render/Internal/GlResourceCache.h"
#include "Engine/Render/Internal/ShaderSources.h"
#include "Engine/Render/LightSelection.h"
#include "Engine/Render/RenderSettings.h"

namespace engine {
namespace {

// Texture units, fixed per role so a program's sampler uniforms are set once at link time.
enum TextureUnit : GLint { kUnitMain = 0, kUnitLayer0 = 1, kUnitShadow = 5, kUnitImage = 6 };

// One of the surface programs (lit standard, unlit, terrain), with what its uniforms hold.
struct SurfaceProgram {
    GLuint id = 0;
    GLint model, normalMatrix, viewProjection, color, emission, layerColor, layerTiling;
    GLint cameraPosition, ambient, directionalDirection, directionalColor;
    GLint pointCount, pointPositionRange, pointColor;
    GLint spotCount, spotPositionRange, spotDirectionCos, spotColor, shadowSpot, shadowMatrix;
    GLint fogMode, fogColor, fogParams;
    GLint boxTiling, alphaCutoff;
    // In this frame: the item whose matrices the uniforms hold, and which of the frame's point
    // lights they hold (bit i: light i).
    const DrawItem* matricesOf = nullptr;
    std::uint32_t pointMask = 0;

    void Locate() {
        auto at = [this](const char* name) { return glGetUniformLocation(id, name); };
        model = at("uModel");
        normalMatrix = at("uNormalMatrix");
        viewProjection = at("uViewProjection");
        color = at("uColor");
        emission = at("uEmission");
        layerColor = at("uLayerColor[0]");
        layerTiling = at("uLayerTiling");
        cameraPosition = at("uCameraPosition");
        ambient = at("uAmbient");
        directionalDirection = at("uDirectionalDirection");
        directionalColor = at("uDirectionalColor");
        pointCount = at("uPointCount");
        pointPositionRange = at("uPointPositionRange[0]");
        pointColor = at("uPointColor[0]");
        spotCount = at("uSpotCount");
        spotPositionRange = at("uSpotPositionRange[0]");
        spotDirectionCos = at("uSpotDirectionCos[0]");
        spotColor = at("uSpotColor[0]");
        shadowSpot = at("uShadowSpot");
        shadowMatrix = at("uShadowMatrix");
        fogMode = at("uFogMode");
        fogColor = at("uFogColor");
        fogParams = at("uFogParams");
        boxTiling = at("uBoxTiling");
        alphaCutoff = at("uAlphaCutoff");
        glUseProgram(id);
        glUniform1i(at("uMainTex"), kUnitMain);
        for (int i = 0; i < 4; ++i) {
            const char name[] = {'u', 'L', 'a', 'y', 'e', 'r', static_cast<char>('0' + i), '\0'};
            glUniform1i(at(name), kUnitLayer0 + i);
        }
        glUniform1i(at("uShadowMap"), kUnitShadow);
    }
};

struct ShadowProgram {
    GLuint id = 0;
    GLint lightModelViewProjection;
    void Locate() { lightModelViewProjection = glGetUniformLocation(id, "uLightModelViewProjection"); }
};

struct OutlineProgram {
    GLuint id = 0;
    GLint model, viewProjection, viewportSize, width, color;
    void Locate() {
        model = glGetUniformLocation(id, "uModel");
        viewProjection = glGetUniformLocation(id, "uViewProjection");
        viewportSize = glGetUniformLocation(id, "uViewportSize");
        width = glGetUniformLocation(id, "uOutlineWidth");
        color = glGetUniformLocation(id, "uOutlineColor");
    }
};

struct ImageProgram {
    GLuint id = 0;
    GLint pixelSize = -1, sourceScale = -1, gamma = -1, vignette = -1, grain = -1, grainSeed = -1, perBlock = -1;
    void Locate() {
        pixelSize = glGetUniformLocation(id, "uPixelSize");
        perBlock = glGetUniformLocation(id, "uOneFragmentPerBlock");
        gamma = glGetUniformLocation(id, "uGamma");
        sourceScale = glGetUniformLocation(id, "uSourceScale");
        vignette = glGetUniformLocation(id, "uVignette");
        grain = glGetUniformLocation(id, "uGrain");
        grainSeed = glGetUniformLocation(id, "uGrainSeed");
        glUseProgram(id);
        glUniform1i(glGetUniformLocation(id, "uImage"), kUnitImage);
    }
};

// Linear-RGB colour times intensity, as the shader adds it.
glm::vec3 Radiance(const LightData& light) { return light.color * std::max(light.intensity, 0.0f); }

glm::mat4 SpotViewProjection(const LightData& spot) {
    const glm::vec3 dir = glm::length(spot.direction) > 1e-6f ? glm::normalize(spot.direction) : glm::vec3(0, 0, 1);
    const glm::vec3 up = std::abs(dir.y) > 0.99f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
    const float angle = std::clamp(spot.spotAngle, 1.0f, 170.0f);
    const float farPlane = std::max(spot.range, 0.1f);
    return glm::perspective(glm::radians(angle), 1.0f, farPlane * 0.005f, farPlane) *
           glm::lookAt(spot.position, spot.position + dir, up);
}

}  // namespace

struct GlRenderBackend::Impl {
    GlRenderBackendSettings settings;
    GlDialect dialect = GlDialect::Desktop33;
    // By SurfaceIndex: each kind (lit standard, unlit, terrain) with the frame's spot lights
    // (none; spots; spots, one with the shadow map). A software rasteriser runs code under a
    // uniform condition for every fragment even when it is off, so a frame without the
    // flashlight would pay for its cone and shadow-map sample on every fragment. The
    // programs without spots are made up front; the others when a frame first needs them.
    std::array<SurfaceProgram, 9> surfaces;
    int spotVariant = 0;  // this frame's: 0 no spot light, 1 spot lights, 2 one with the shadow map
    ShadowProgram shadow;
    OutlineProgram outline;
    ImageProgram copy;
    ImageProgram pixelate;
    struct FillProgram {
        GLuint id = 0;
        GLint color = -1;
    } fill;
    GlResourceCache cache;
    std::vector<std::uint64_t> retired;
    RenderStats stats;

    GLuint emptyVertexArray = 0;
    // Scene target, resized with the output.
    GLuint sceneFramebuffer = 0, sceneColor = 0, sceneDepthStencil = 0;
    // The pixelated image with its vignette, grain and gamma, one texel per block (the scene
    // target's size): those are worked out per block, so the image pass shades each block once
    // and scales the result up with a blit instead of shading every output pixel.
    GLuint finishedFramebuffer = 0, finishedColor = 0;
    int targetWidth = 0, targetHeight = 0;
    GLuint shadowFramebuffer = 0, shadowDepth = 0;
    int shadowStorage = 0;  // texels per side the shadow map has storage for
    // Redrawing every caster into the shadow map each frame costs as much as the rest of the
    // frame. A caster is kept as what the map was drawn from: its mesh, the mesh's version,
    // the submeshes drawn and its matrix. When the light and all casters are as the map was
    // drawn, the map is kept. When only some casters moved since the last frame (a swinging
    // lamp), the ones that stood still are drawn once into a second map, the still map, which
    // each frame is copied into the shadow map before the moving ones are drawn over it: a
    // depth map is the nearest depth of all its casters, whatever order they come in.
    // Lists are compared in full, not by a hash, so no change can be missed.
    struct ShadowCaster {
        std::uint64_t mesh;
        std::uint32_t version;
        std::uint64_t submeshes;  // bit i: submesh i drawn; all set for meshes of more than 64
        glm::mat4 model;
        bool operator==(const ShadowCaster&) const = default;
    };
    struct ShadowMapContent {
        std::vector<ShadowCaster> casters;
        glm::mat4 light{0.0f};
        bool holds = false;  // casters and light describe what the map holds
        bool Is(const std::vector<ShadowCaster>& list, const glm::mat4& from) const {
            return holds && SameLight(light, from) && casters == list;
        }
        // A light recomputed from the same pose comes out a rounding step or two apart now and
        // then (the flashlight every few frames), and would redraw the map for nothing. The map
        // is then sampled with the matrix it was drawn with, so it stays exact.
        static bool SameLight(const glm::mat4& a, const glm::mat4& b) {
            for (int c = 0; c < 4; ++c)
                for (int r = 0; r < 4; ++r)
                    if (std::abs(a[c][r] - b[c][r]) > 1e-5f * std::max(1.0f, std::abs(a[c][r]))) return false;
            return true;
        }
        void Set(const std::vector<ShadowCaster>& list, const glm::mat4& from) {
            casters = list;  // capacity is kept: steady frames allocate nothing
            light = from;
            // A mesh of more than 64 submeshes cannot be told apart by its bits.
            holds = std::none_of(list.begin(), list.end(),
                                 [](const ShadowCaster& c) { return c.submeshes == ~std::uint64_t{0}; });
        }
    };
    ShadowMapContent shadowContent, stillContent;
    GLuint stillFramebuffer = 0, stillDepth = 0;  // made when casters first move
    // This frame's casters (and the last frame's, to see which moved), the ones that stood
    // still, and the draw items of both kinds.
    std::vector<ShadowCaster> frameCasters, lastFrameCasters, stillCasters;
    std::vector<const DrawItem*> casterItems, movingItems, stillItems;
    int outputWidth = 0, outputHeight = 0;
    int sceneScale = 1;  // output pixels per scene texel along each axis
    // The target the last image is scaled up from (one texel per block), 0 when it is not.
    GLuint blockImage = 0;
    bool overlayFinishes = false;  // SetOverlayFinishesImage
    bool scaleUpPending = false;   // the last image waits for FinishImage

    glm::mat4 viewProjection{1.0f};

    // The frame's point lights as uploaded in full; a draw gets only the lights whose range
    // reaches its bounds (SurfaceProgram::pointMask).
    std::array<glm::vec4, kMaxPointLights> pointPositionRange{};
    std::array<glm::vec3, kMaxPointLights> pointColor{};
    int pointCount = 0;
    // The scene pass's draws, nearest first (kept across frames, so steady frames allocate
    // nothing): opaque surfaces drawn front to back let the depth test reject hidden
    // fragments before they are shaded.
    struct SceneDraw {
        const DrawItem* item;
        float depth;          // squared distance from the camera to the bounds' centre
        std::uint32_t order;  // in the frame, to break ties the same way every frame
        std::uint32_t pointMask;
    };
    std::vector<SceneDraw> sceneDraws;

    ~Impl() {
        for (const SurfaceProgram& s : surfaces) glDeleteProgram(s.id);
        for (GLuint p : {shadow.id, outline.id, copy.id, pixelate.id, fill.id}) glDeleteProgram(p);
        glDeleteVertexArrays(1, &emptyVertexArray);
        glDeleteFramebuffers(1, &sceneFramebuffer);
        glDeleteTextures(1, &sceneColor);
        glDeleteRenderbuffers(1, &sceneDepthStencil);
        glDeleteFramebuffers(1, &finishedFramebuffer);
        glDeleteTextures(1, &finishedColor);
        glDeleteFramebuffers(1, &shadowFramebuffer);
        glDeleteTextures(1, &shadowDepth);
        glDeleteFramebuffers(1, &stillFramebuffer);
        glDeleteTextures(1, &stillDepth);
    }

    bool Build(std::string& error) {
        using namespace shaders;
        for (std::size_t kind = 0; kind < 3; ++kind)
            if (!BuildSurface(kind, 0, error)) return false;
        shadow.id = BuildProgram(dialect, k_ShadowDepth_vert, k_ShadowDepth_frag, "shadow depth", error);
        outline.id = shadow.id ? BuildProgram(dialect, k_Outline_vert, k_Outline_frag, "outline", error) : 0;
        copy.id = outline.id ? BuildProgram(dialect, k_FullScreen_vert, k_Copy_frag, "copy", error) : 0;
        pixelate.id = copy.id ? BuildProgram(dialect, k_FullScreen_vert, k_Pixelate_frag, "pixelate", error) : 0;
        fill.id = pixelate.id ? BuildProgram(dialect, k_FullScreen_vert, k_Fill_frag, "fill", error) : 0;
        if (!fill.id) return false;
        fill.color = glGetUniformLocation(fill.id, "uColor");
        shadow.Locate();
        outline.Locate();
        copy.Locate();
        pixelate.Locate();
        glGenVertexArrays(1, &emptyVertexArray);
        // Values seen by meshes that lack an attribute (the arrays are disabled then).
        glVertexAttrib3f(kNormal, 0.0f, 1.0f, 0.0f);
        glVertexAttrib2f(kUv, 0.0f, 0.0f);
        glVertexAttrib4f(kLayerWeights, 1.0f, 0.0f, 0.0f, 0.0f);
        glVertexAttrib3f(kOutlineNormal, 0.0f, 0.0f, 0.0f);
        return CreateShadowTarget(error);
    }

    static std::size_t SurfaceIndex(std::size_t kind, int spots) {
        return kind * 3 + (kind == 1 ? 0 : static_cast<std::size_t>(spots));  // unlit takes no light
    }

    bool BuildSurface(std::size_t kind, int spots, std::string& error) {
        static constexpr const char* kKindNames[] = {"surface (lit", "surface (unlit", "surface (terrain"};
        static constexpr const char* kSpotNames[] = {")", ", spot lights)", ", spot lights, shadow)"};
        SurfaceProgram& surface = surfaces[SurfaceIndex(kind, spots)];
        if (surface.id) return true;
        const std::string body = "#define SURFACE_KIND " + std::to_string(kind) + "\n#define SPOT_LIGHTS " +
                                 std::to_string(spots > 0 ? 1 : 0) + "\n#define SHADOW_MAP " +
                                 std::to_string(spots > 1 ? 1 : 0) + "\n" + shaders::k_Surface_frag;
        surface.id = BuildProgram(dialect, shaders::k_Surface_vert, body.c_str(),
                                  std::string(kKindNames[kind]) + kSpotNames[spots], error);
        if (surface.id) surface.Locate();
        return surface.id != 0;
    }

    // The surface programs this frame's spot lights need, made if they are not yet. One that
    // does not build (it did with the same text for another set of lights) is reported once
    // and the frame drawn without its spot lights.
    void EnsureSpotVariant(int spots) {
        spotVariant = spots;
        for (std::size_t kind : {std::size_t{0}, std::size_t{2}}) {
            if (surfaces[SurfaceIndex(kind, spots)].id || failedSpotVariants[static_cast<std::size_t>(spots)]) continue;
            std::string error;
            if (!BuildSurface(kind, spots, error)) {
                Log::Error("A surface program failed to build; spot lights are left out: " + error);
                failedSpotVariants[static_cast<std::size_t>(spots)] = true;
            }
        }
        for (std::size_t kind : {std::size_t{0}, std::size_t{2}})
            if (!surfaces[SurfaceIndex(kind, spots)].id) spotVariant = 0;
    }
    std::array<bool, 3> failedSpotVariants{};

    SurfaceProgram& SurfaceFor(ShaderKind kind) { return surfaces[SurfaceIndex(SurfaceVariant(kind), spotVariant)]; }

    // --- render targets ---------------------------------------------------------------------

    // The shadow map is made here with one texel, enough to check its framebuffer; it gets its
    // full size when a shadowing light is first drawn (EnsureShadowStorage): a level that opens
    // without one does not hold 4 MB of depth for it (llvmpipe writes every page it is given).
    bool CreateShadowTarget(std::string& error) {
        if (!CreateDepthTarget(shadowFramebuffer, shadowDepth, 1)) {
            error = "shadow map framebuffer is incomplete";
            return false;
        }
        shadowStorage = 1;
        return true;
    }

    // A depth texture of `size` texels per side with its framebuffer, sampled with comparison.
    static bool CreateDepthTarget(GLuint& framebuffer, GLuint& depth, int size) {
        glGenTextures(1, &depth);
        glBindTexture(GL_TEXTURE_2D, depth);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT,
                     nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth, 0);
        const GLenum none = GL_NONE;
        glDrawBuffers(1, &none);
        glReadBuffer(GL_NONE);
        const bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return ok;
    }

    void EnsureSceneTarget(int width, int height) {
        if (width == targetWidth && height == targetHeight && sceneFramebuffer) return;
        if (!sceneFramebuffer) {
            glGenFramebuffers(1, &sceneFramebuffer);
            glGenTextures(1, &sceneColor);
            glGenRenderbuffers(1, &sceneDepthStencil);
        }
        glBindTexture(GL_TEXTURE_2D, sceneColor);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glBindRenderbuffer(GL_RENDERBUFFER, sceneDepthStencil);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
        glBindFramebuffer(GL_FRAMEBUFFER, sceneFramebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, sceneColor, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, sceneDepthStencil);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
            Log::Error("Scene render target is incomplete.");
        if (finishedFramebuffer) {
            // Made again at the new size when first needed.
            glDeleteFramebuffers(1, &finishedFramebuffer);
            glDeleteTextures(1, &finishedColor);
            finishedFramebuffer = finishedColor = 0;
        }
        targetWidth = width;
        targetHeight = height;
    }

    void EnsureFinishedTarget() {
        if (finishedFramebuffer) return;
        glGenFramebuffers(1, &finishedFramebuffer);
        glGenTextures(1, &finishedColor);
        glBindTexture(GL_TEXTURE_2D, finishedColor);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, targetWidth, targetHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, finishedFramebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, finishedColor, 0);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
            Log::Error("Pixelated image target is incomplete.");
    }

    // --- per-frame state ----------------------------------------------------------------------

    void SetFrameUniforms(const RenderFrame& frame, const LightSelection& lights, const glm::mat4& shadowMatrix) {
        glm::vec3 toDirectional(0, 1, 0), directionalColor(0.0f);
        if (lights.directional) {
            const glm::vec3 d = lights.directional->direction;
            if (glm::length(d) > 1e-6f) toDirectional = -glm::normalize(d);
            directionalColor = Radiance(*lights.directional);
        }
        pointPositionRange = {};
        pointColor = {};
        pointCount = lights.pointCount;
        for (int i = 0; i < lights.pointCount; ++i) {
            const LightData& l = *lights.points[static_cast<std::size_t>(i)];
            pointPositionRange[static_cast<std::size_t>(i)] = glm::vec4(l.position, std::max(l.range, 1e-3f));
            pointColor[static_cast<std::size_t>(i)] = Radiance(l);
        }
        std::array<glm::vec4, kMaxSpotLights> spotPositionRange{}, spotDirectionCos{};
        std::array<glm::vec3, kMaxSpotLights> spotColor{};
        for (int i = 0; i < lights.spotCount; ++i) {
            const LightData& l = *lights.spots[static_cast<std::size_t>(i)];
            const glm::vec3 dir = glm::length(l.direction) > 1e-6f ? glm::normalize(l.direction) : glm::vec3(0, 0, 1);
            spotPositionRange[static_cast<std::size_t>(i)] = glm::vec4(l.position, std::max(l.range, 1e-3f));
            spotDirectionCos[static_cast<std::size_t>(i)] = glm::vec4(dir, std::cos(glm::radians(l.spotAngle * 0.5f)));
            spotColor[static_cast<std::size_t>(i)] = Radiance(l);
        }
        for (SurfaceProgram& surface : surfaces) {
            if (!surface.id) continue;
            glUseProgram(surface.id);
            glUniformMatrix4fv(surface.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
            glUniform3fv(surface.cameraPosition, 1, glm::value_ptr(frame.camera.position));
            glUniform3fv(surface.ambient, 1, glm::value_ptr(frame.ambient));
            glUniform3fv(surface.directionalDirection, 1, glm::value_ptr(toDirectional));
            glUniform3fv(surface.directionalColor, 1, glm::value_ptr(directionalColor));
            UploadPointLights(surface, AllPointLights());
            glUniform1i(surface.spotCount, lights.spotCount);
            glUniform4fv(surface.spotPositionRange, kMaxSpotLights, glm::value_ptr(spotPositionRange[0]));
            glUniform4fv(surface.spotDirectionCos, kMaxSpotLights, glm::value_ptr(spotDirectionCos[0]));
            glUniform3fv(surface.spotColor, kMaxSpotLights, glm::value_ptr(spotColor[0]));
            glUniform1i(surface.shadowSpot, lights.shadowSpot);
            glUniformMatrix4fv(surface.shadowMatrix, 1, GL_FALSE, glm::value_ptr(shadowMatrix));
            glUniform1i(surface.fogMode, static_cast<GLint>(frame.fog.mode));
            glUniform3fv(surface.fogColor, 1, glm::value_ptr(frame.fog.color));
            glUniform3f(surface.fogParams, frame.fog.density, frame.fog.start, frame.fog.end);
            surface.matricesOf = nullptr;
        }
        glActiveTexture(GL_TEXTURE0 + kUnitShadow);
        glBindTexture(GL_TEXTURE_2D, shadowDepth);
    }

    std::uint32_t AllPointLights() const { return (std::uint32_t{1} << pointCount) - 1u; }

    // The lights of `mask` into the current program `surface`, in frame order (so each pixel
    // sums the same terms in the same order: a light out of range adds exactly nothing).
    void UploadPointLights(SurfaceProgram& surface, std::uint32_t mask) {
        std::array<glm::vec4, kMaxPointLights> positions{};
        std::array<glm::vec3, kMaxPointLights> colours{};
        int count = 0;
        for (int i = 0; i < pointCount; ++i)
            if (mask & (std::uint32_t{1} << i)) {
                positions[static_cast<std::size_t>(count)] = pointPositionRange[static_cast<std::size_t>(i)];
                colours[static_cast<std::size_t>(count)] = pointColor[static_cast<std::size_t>(i)];
                ++count;
            }
        glUniform1i(surface.pointCount, count);
        glUniform4fv(surface.pointPositionRange, kMaxPointLights, glm::value_ptr(positions[0]));
        glUniform3fv(surface.pointColor, kMaxPointLights, glm::value_ptr(colours[0]));
        surface.pointMask = mask;
    }

    // Point lights whose sphere of influence touches the box.
    std::uint32_t PointLightsReaching(const Bounds& box) const {
        std::uint32_t mask = 0;
        for (int i = 0; i < pointCount; ++i) {
            const glm::vec4& light = pointPositionRange[static_cast<std::size_t>(i)];
            const glm::vec3 centre(light);
            const glm::vec3 nearest = glm::clamp(centre, box.min, box.max);
            const glm::vec3 d = nearest - centre;
            if (glm::dot(d, d) <= light.w * light.w) mask |= std::uint32_t{1} << i;
        }
        return mask;
    }

    // Whether the box lies wholly outside one of the view volume's planes (clip space:
    // -w <= x, y, z <= w), tested on its eight corners.
    static bool OutsideView(const glm::mat4& clip, const Bounds& box) {
        int outside[6] = {0, 0, 0, 0, 0, 0};
        for (int corner = 0; corner < 8; ++corner) {
            const glm::vec4 p = clip * glm::vec4(corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                                                 corner & 4 ? box.max.z : box.min.z, 1.0f);
            outside[0] += p.x < -p.w;
            outside[1] += p.x > p.w;
            outside[2] += p.y < -p.w;
            outside[3] += p.y > p.w;
            outside[4] += p.z < -p.w;
            outside[5] += p.z > p.w;
        }
        for (int plane : outside)
            if (plane == 8) return true;
        return false;
    }

    void BindTexture(GLint unit, const Texture* texture) {
        glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
        glBindTexture(GL_TEXTURE_2D, cache.TextureFor(texture ? *texture : *Texture::White()));
    }

    static std::size_t SurfaceVariant(ShaderKind kind) {
        return kind == ShaderKind::Standard ? 0 : kind == ShaderKind::Unlit ? 1 : 2;
    }

    // The material's uniforms into `surface`, the current program made for its shader.
    void SetMaterial(const SurfaceProgram& surface, const Material& m) {
        static constexpr std::string_view kLayerTextures[4] = {"_Layer0", "_Layer1", "_Layer2", "_Layer3"};
        static constexpr std::string_view kLayerColors[4] = {"_LayerColor0", "_LayerColor1", "_LayerColor2",
                                                             "_LayerColor3"};
        const ShaderKind kind = m.Shader();
        glUniform4fv(surface.color, 1, glm::value_ptr(m.Color()));
        const glm::vec3 emission =
            m.IsKeywordEnabled("_EMISSION") ? glm::vec3(m.GetColor("_EmissionColor")) : glm::vec3(0.0f);
        glUniform3fv(surface.emission, 1, glm::value_ptr(emission));
        if (kind == ShaderKind::Terrain) {
            std::array<glm::vec4, 4> colours;
            for (int i = 0; i < 4; ++i) {
                colours[static_cast<std::size_t>(i)] =
                    m.HasProperty(kLayerColors[i]) ? m.GetColor(kLayerColors[i]) : glm::vec4(1.0f);
                BindTexture(kUnitLayer0 + i, m.TexturePointer(kLayerTextures[i]));
            }
            glUniform4fv(surface.layerColor, 4, glm::value_ptr(colours[0]));
            glUniform1f(surface.layerTiling, m.HasProperty("_LayerTiling") ? m.GetFloat("_LayerTiling") : 1.0f);
        } else {
            BindTexture(kUnitMain, m.TexturePointer("_MainTex"));
            glUniform1f(surface.boxTiling, m.HasProperty("_BoxTiling") ? m.GetFloat("_BoxTiling") : 0.0f);
            glUniform1f(surface.alphaCutoff, m.HasProperty("_Cutoff") ? m.GetFloat("_Cutoff") : 0.0f);
        }
    }

    static void DrawSubMesh(const SubMesh& sub) {
        // With an element buffer bound, GL takes the byte offset into it in the pointer argument.
        glDrawElements(
            GL_TRIANGLES, static_cast<GLsizei>(sub.indexCount), GL_UNSIGNED_INT,
            // NOLINTNEXTLINE(performance-no-int-to-ptr): an offset, never dereferenced here
            reinterpret_cast<const void*>(static_cast<std::uintptr_t>(sub.indexStart) * sizeof(std::uint32_t)));
    }

    static std::size_t DrawnSubMeshes(const DrawItem& item) {
        return item.mesh ? std::min(item.mesh->SubMeshCount(), item.materials.size()) : 0;
    }

    // --- passes ---------------------------------------------------------------------------------

    void EnsureShadowStorage() {
        const int size = settings.shadowMapSize;
        if (shadowStorage == size) return;
        GLint bound = 0;
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
        glBindTexture(GL_TEXTURE_2D, shadowDepth);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT,
                     nullptr);
        glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(bound));
        shadowStorage = size;
        shadowContent.holds = false;
    }

    // The still map, at the shadow map's size; false when it cannot be had (then every caster
    // is drawn into the shadow map).
    bool EnsureStillTarget() {
        if (stillFramebuffer) return true;
        GLint bound = 0;
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
        const bool ok = CreateDepthTarget(stillFramebuffer, stillDepth, settings.shadowMapSize);
        glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(bound));
        if (!ok) {
            Log::Error("The still shadow map's framebuffer is incomplete; every caster is drawn each frame.");
            glDeleteFramebuffers(1, &stillFramebuffer);
            glDeleteTextures(1, &stillDepth);
            stillFramebuffer = stillDepth = 0;
        }
        stillContent.holds = false;
        return ok;
    }

    // The casters `frame` draws into the shadow map seen from `lightViewProjection`, into
    // frameCasters and casterItems.
    void CollectShadowCasters(const RenderFrame& frame, const glm::mat4& lightViewProjection) {
        frameCasters.clear();
        casterItems.clear();
        for (const DrawItem& item : frame.items) {
            if (!item.castsShadows) continue;
            const std::size_t n = DrawnSubMeshes(item);
            if (n == 0) continue;
            // Outside the light's view volume a caster leaves no depth in the map.
            if (const Bounds& local = item.mesh->LocalBounds();
                !local.empty && OutsideView(lightViewProjection, local.Transformed(item.model)))
                continue;
            std::uint64_t drawn = 0;
            for (std::size_t i = 0; i < std::min<std::size_t>(n, 64); ++i)
                if (IsSurfaceShader(item.materials[i].Shader())) drawn |= std::uint64_t{1} << i;
            if (n > 64) drawn = ~std::uint64_t{0};
            if (!drawn) continue;
            frameCasters.push_back({item.mesh->Id(), item.mesh->Version(), drawn, item.model});
            casterItems.push_back(&item);
        }
    }

    // Starts drawing depth into `framebuffer`, cleared first when `clear`.
    void BeginShadowDraw(GLuint framebuffer, bool clear) {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glViewport(0, 0, settings.shadowMapSize, settings.shadowMapSize);
        glDepthMask(GL_TRUE);
        if (clear) glClear(GL_DEPTH_BUFFER_BIT);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LESS);
        // Slope-scaled offset keeps lit surfaces from shadowing themselves (acne); culling
        // nothing keeps single-sided planes (walls seen from behind) casting.
        glDisable(GL_CULL_FACE);
        glEnable(GL_POLYGON_OFFSET_FILL);
        glPolygonOffset(2.0f, 4.0f);
        glUseProgram(shadow.id);
    }

    void DrawCasters(const std::vector<const DrawItem*>& items, const glm::mat4& lightViewProjection) {
        for (const DrawItem* caster : items) {
            const DrawItem& item = *caster;
            const glm::mat4 mvp = lightViewProjection * item.model;
            glUniformMatrix4fv(shadow.lightModelViewProjection, 1, GL_FALSE, glm::value_ptr(mvp));
            glBindVertexArray(cache.MeshFor(*item.mesh).vertexArray);
            const std::size_t n = DrawnSubMeshes(item);
            for (std::size_t i = 0; i < n; ++i) {
                if (!IsSurfaceShader(item.materials[i].Shader())) continue;
                DrawSubMesh(item.mesh->Data().submeshes[i]);
                ++stats.shadowDrawCalls;
            }
        }
    }

    // Splits this frame's casters by whether they stand as they stood in the last frame (all
    // count as moved when the list changed). The light is not asked: when it turns, the still
    // ones are drawn again into the still map, and the next frames only copy it.
    void SplitStillAndMoving() {
        stillCasters.clear();
        stillItems.clear();
        movingItems.clear();
        bool comparable = frameCasters.size() == lastFrameCasters.size();
        for (std::size_t i = 0; comparable && i < frameCasters.size(); ++i)
            comparable = frameCasters[i].mesh == lastFrameCasters[i].mesh;
        for (std::size_t i = 0; i < frameCasters.size(); ++i)
            if (comparable && frameCasters[i] == lastFrameCasters[i]) {
                stillCasters.push_back(frameCasters[i]);
                stillItems.push_back(casterItems[i]);
            } else {
                movingItems.push_back(casterItems[i]);
            }
    }

    // Returns the light's view-projection the map holds: this one, or one a rounding step away
    // (ShadowMapContent::SameLight) that the map was drawn with.
    glm::mat4 ShadowPass(const RenderFrame& frame, const glm::mat4& lightViewProjection) {
        EnsureShadowStorage();
        CollectShadowCasters(frame, lightViewProjection);
        SplitStillAndMoving();
        std::swap(lastFrameCasters, frameCasters);  // frameCasters is not needed past here
        const std::vector<ShadowCaster>& casters = lastFrameCasters;
        if (shadowContent.Is(casters, lightViewProjection)) return shadowContent.light;
        const bool split = !movingItems.empty() && !stillItems.empty() && EnsureStillTarget();
        if (!split && stillContent.Is(casters, lightViewProjection)) {
            CopyStillMap();
            shadowContent.Set(casters, stillContent.light);
            return stillContent.light;
        }
        if (!split) {
            BeginShadowDraw(shadowFramebuffer, true);
            DrawCasters(casterItems, lightViewProjection);
            glDisable(GL_POLYGON_OFFSET_FILL);
            shadowContent.Set(casters, lightViewProjection);
            return lightViewProjection;
        }
        if (!stillContent.Is(stillCasters, lightViewProjection)) {
            BeginShadowDraw(stillFramebuffer, true);
            DrawCasters(stillItems, lightViewProjection);
            glDisable(GL_POLYGON_OFFSET_FILL);
            stillContent.Set(stillCasters, lightViewProjection);
        }
        const glm::mat4 drawnWith = stillContent.light;  // the moving casters go in as the still ones did
        CopyStillMap();
        BeginShadowDraw(shadowFramebuffer, false);
        DrawCasters(movingItems, drawnWith);
        glDisable(GL_POLYGON_OFFSET_FILL);
        shadowContent.holds = false;  // the moving casters will have moved again
        return drawnWith;
    }

    // The still map into the shadow map: same size and format, so the driver copies it.
    void CopyStillMap() {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, stillFramebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, shadowFramebuffer);
        const GLint size = settings.shadowMapSize;
        glBlitFramebuffer(0, 0, size, size, 0, 0, size, size, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }

    void ScenePass(const RenderFrame& frame) {
        glBindFramebuffer(GL_FRAMEBUFFER, sceneFramebuffer);
        glViewport(0, 0, targetWidth, targetHeight);
        const glm::vec4& clear = frame.camera.clearColor;
        glClearColor(clear.r, clear.g, clear.b, clear.a);
        glDepthMask(GL_TRUE);
        glStencilMask(0xFF);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
        // Front faces wind counter-clockwise in world space (+z forward); the view's z mirror
        // makes them clockwise on screen.
        glFrontFace(GL_CW);
        sceneDraws.clear();
        for (const DrawItem& item : frame.items) {
            if (DrawnSubMeshes(item) == 0) continue;
            const Bounds& local = item.mesh->LocalBounds();
            if (local.empty) {
                sceneDraws.push_back({&item, 0.0f, static_cast<std::uint32_t>(sceneDraws.size()), AllPointLights()});
                continue;
            }
            const Bounds world = local.Transformed(item.model);
            if (OutsideView(viewProjection, world)) {
                ++stats.culledItems;
                continue;
            }
            const glm::vec3 toCentre = world.Center() - frame.camera.position;
            sceneDraws.push_back({&item, glm::dot(toCentre, toCentre), static_cast<std::uint32_t>(sceneDraws.size()),
                                  PointLightsReaching(world)});
        }
        std::sort(sceneDraws.begin(), sceneDraws.end(), [](const SceneDraw& a, const SceneDraw& b) {
            return a.depth < b.depth || (a.depth == b.depth && a.order < b.order);
        });
        const SurfaceProgram* current = nullptr;
        for (const SceneDraw& draw : sceneDraws) {
            const DrawItem& item = *draw.item;
            const std::size_t n = DrawnSubMeshes(item);
            const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(item.model)));
            glBindVertexArray(cache.MeshFor(*item.mesh).vertexArray);
            for (std::size_t i = 0; i < n; ++i) {
                const Material& material = item.materials[i];
                if (!IsSurfaceShader(material.Shader())) continue;
                SurfaceProgram& surface = SurfaceFor(material.Shader());
                if (&surface != current) {
                    glUseProgram(surface.id);
                    current = &surface;
                }
                if (surface.matricesOf != &item) {
                    glUniformMatrix4fv(surface.model, 1, GL_FALSE, glm::value_ptr(item.model));
                    glUniformMatrix3fv(surface.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
                    surface.matricesOf = &item;
                }
                if (surface.pointMask != draw.pointMask) UploadPointLights(surface, draw.pointMask);
                SetMaterial(surface, material);
                DrawSubMesh(item.mesh->Data().submeshes[i]);
                ++stats.drawCalls;
            }
        }
    }

    // Stencil outline: mark the whole silhouette (even hidden parts, so the outline never
    // covers the object), then draw the widened hull only outside the mark and where it is
    // not behind other geometry.
    void OutlinePass(const RenderFrame& frame) {
        bool any = false;
        float outlineScale = 1.0f;  // widths are in output pixels
        for (const DrawItem& item : frame.items) {
            if (!item.outline || item.outline->Shader() != ShaderKind::Outline || !item.mesh) continue;
            if (!any) {
                any = true;
                glUseProgram(outline.id);
                glUniformMatrix4fv(outline.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
                glUniform2f(outline.viewportSize, static_cast<float>(targetWidth), static_cast<float>(targetHeight));
                outlineScale = 1.0f / static_cast<float>(sceneScale);
                glEnable(GL_STENCIL_TEST);
                glDisable(GL_CULL_FACE);
            }
            glUniformMatrix4fv(outline.model, 1, GL_FALSE, glm::value_ptr(item.model));
            glBindVertexArray(cache.MeshFor(*item.mesh).vertexArray);
            const auto count = static_cast<GLsizei>(item.mesh->Data().indices.size());

            glClear(GL_STENCIL_BUFFER_BIT);
            glStencilFunc(GL_ALWAYS, 1, 0xFF);
            glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
            glStencilMask(0xFF);
            glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
            glDepthMask(GL_FALSE);
            glDisable(GL_DEPTH_TEST);
            glUniform1f(outline.width, 0.0f);
            glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, nullptr);

            glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
            glEnable(GL_DEPTH_TEST);
            glStencilFunc(GL_NOTEQUAL, 1, 0xFF);
            glStencilMask(0x00);
            glUniform1f(outline.width, std::max(item.outline->GetFloat("_OutlineWidth"), 0.0f) * outlineScale);
            glUniform4fv(outline.color, 1, glm::value_ptr(item.outline->GetColor("_OutlineColor")));
            glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, nullptr);
            ++stats.outlineDrawCalls;
        }
        if (any) {
            glDisable(GL_STENCIL_TEST);
            glStencilMask(0xFF);
            glDepthMask(GL_TRUE);
        }
    }

    void ImagePass(const RenderFrame& frame) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, frame.width, frame.height);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glDisable(GL_BLEND);
        const bool pixelated = frame.imageEffect && frame.imageEffect->Shader() == ShaderKind::Pixelate;
        stats.imageEffectApplied = pixelated;
        // With whole-pixel blocks the scene target holds exactly one texel per block, so the
        // pixelated image is that target scaled up without filtering (ScaleUpFrom).
        // A vignette, grain or a display gamma other than 1 needs the shader, run once per block
        // into the finished target and blitted up the same way.
        auto optional = [&frame](std::string_view name) {
            return frame.imageEffect->HasProperty(name) ? frame.imageEffect->GetFloat(name) : 0.0f;
        };
        const bool finished = pixelated && (optional("_Vignette") > 0.0f || optional("_Grain") > 0.0f ||
                                            RenderSettings::DisplayGamma() != 1.0f);
        const bool wholeBlocks =
            pixelated && frame.imageEffect->GetFloat("_PixelSize") == static_cast<float>(sceneScale);
        glDisable(GL_SCISSOR_TEST);
        if (wholeBlocks && finished) {
            EnsureFinishedTarget();
            glBindFramebuffer(GL_FRAMEBUFFER, finishedFramebuffer);
            glViewport(0, 0, targetWidth, targetHeight);
        }
        if (wholeBlocks && !finished) {
            ScaleUpFrom(sceneFramebuffer);
            return;
        }
        if (pixelated) {
            glUseProgram(pixelate.id);
            glUniform1i(pixelate.perBlock, wholeBlocks ? 1 : 0);
            glUniform1f(pixelate.pixelSize, frame.imageEffect->GetFloat("_PixelSize"));
            glUniform1f(pixelate.sourceScale, 1.0f / static_cast<float>(sceneScale));
            glUniform1f(pixelate.vignette, optional("_Vignette"));
            glUniform1f(pixelate.grain, optional("_Grain"));
            glUniform1f(pixelate.grainSeed, optional("_GrainSeed"));
        } else {
            glUseProgram(copy.id);
        }
        glUniform1f(pixelated ? pixelate.gamma : copy.gamma, RenderSettings::DisplayGamma());
        glActiveTexture(GL_TEXTURE0 + kUnitImage);
        glBindTexture(GL_TEXTURE_2D, sceneColor);
        glBindVertexArray(emptyVertexArray);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        glBindVertexArray(0);
        if (wholeBlocks) ScaleUpFrom(finishedFramebuffer);
    }

    // The frame's image is `source`, one texel per block: scaled up now, or by FinishImage.
    void ScaleUpFrom(GLuint source) {
        blockImage = source;
        if (overlayFinishes)
            scaleUpPending = true;
        else
            BlitBlockImage();
    }

    // One texel per block, scaled up to the output without filtering: the driver does this
    // far faster than a full-screen shader pass. Reading the scene's pixels back this way also
    // waits for the frame's drawing (once per frame, here), so a software driver cannot queue
    // up frames.
    void BlitBlockImage() {
        scaleUpPending = false;
        glBindFramebuffer(GL_READ_FRAMEBUFFER, blockImage);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glViewport(0, 0, outputWidth, outputHeight);
        glBlitFramebuffer(0, 0, targetWidth, targetHeight, 0, 0, targetWidth * sceneScale, targetHeight * sceneScale,
                          GL_COLOR_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }

    bool FinishImage(const glm::vec4* colour) {
        if (!colour || !blockImage) {
            if (scaleUpPending) BlitBlockImage();
            return false;
        }
        glBindFramebuffer(GL_FRAMEBUFFER, blockImage);
        glViewport(0, 0, targetWidth, targetHeight);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glDisable(GL_STENCIL_TEST);
        glDisable(GL_SCISSOR_TEST);
        glEnable(GL_BLEND);
        glBlendEquation(GL_FUNC_ADD);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glUseProgram(fill.id);
        glUniform4fv(fill.color, 1, glm::value_ptr(*colour));
        glBindVertexArray(emptyVertexArray);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        glBindVertexArray(0);
        glDisable(GL_BLEND);
        BlitBlockImage();
        return true;
    }

    void Render(const RenderFrame& frame) {
        retired.clear();
        GpuResource::TakeRetiredIds(retired);
        cache.Retire(retired);

        const std::uint64_t frameNumber = stats.frame + 1;
        stats = RenderStats{};
        stats.frame = frameNumber;
        if (scaleUpPending) BlitBlockImage();  // nothing finished the last frame
        outputWidth = frame.width;
        outputHeight = frame.height;
        blockImage = 0;
        if (frame.width <= 0 || frame.height <= 0) return;
        // The pixelate pass shows one scene pixel per block, so the scene is rendered with one
        // texel per block: the same picture at a fraction of the fill cost, which is what
        // makes the effect affordable on phones.
        sceneScale = 1;
        if (frame.imageEffect && frame.imageEffect->Shader() == ShaderKind::Pixelate)
            sceneScale = std::clamp(static_cast<int>(frame.imageEffect->GetFloat("_PixelSize")), 1, 64);
        EnsureSceneTarget((frame.width + sceneScale - 1) / sceneScale, (frame.height + sceneScale - 1) / sceneScale);

        const LightSelection lights = SelectLights(frame.lights, QualitySettings::ShadowsEnabled());
        EnsureSpotVariant(lights.spotCount == 0 ? 0 : lights.shadowSpot >= 0 ? 2 : 1);
        glm::mat4 shadowMatrix{1.0f};
        if (lights.shadowSpot >= 0) {
            const glm::mat4 lightViewProjection =
                SpotViewProjection(*lights.spots[static_cast<std::size_t>(lights.shadowSpot)]);
            const glm::mat4 mapLight = ShadowPass(frame, lightViewProjection);
            // From clip space [-1, 1] to shadow-map coordinates [0, 1].
            const glm::mat4 bias =
                glm::translate(glm::mat4(1.0f), glm::vec3(0.5f)) * glm::scale(glm::mat4(1.0f), glm::vec3(0.5f));
            shadowMatrix = bias * mapLight;
            stats.shadowsRendered = true;
        }
        viewProjection =
            frame.camera.ProjectionMatrix(static_cast<float>(frame.width) / static_cast<float>(frame.height)) *
            frame.camera.ViewMatrix();
        SetFrameUniforms(frame, lights, shadowMatrix);
        ScenePass(frame);
        OutlinePass(frame);
        ImagePass(frame);
        for (GLenum e = glGetError(); e != GL_NO_ERROR; e = glGetError())
            Log::Error("OpenGL error " + std::to_string(e) + " in frame " + std::to_string(frameNumber) + ".");
    }
};

GlRenderBackend::GlRenderBackend(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
GlRenderBackend::~GlRenderBackend() = default;

std::unique_ptr<GlRenderBackend> GlRenderBackend::Create(std::string& error, const GlRenderBackendSettings& settings) {
    if (!glGetString(GL_VERSION)) {
        error = "no OpenGL context is current";
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    impl->settings = settings;
    impl->settings.shadowMapSize = std::max(settings.shadowMapSize, 16);
    impl->dialect = CurrentGlDialect();
    if (!impl->Build(error)) return nullptr;
    return std::unique_ptr<GlRenderBackend>(new GlRenderBackend(std::move(impl)));
}

void GlRenderBackend::Render(const RenderFrame& frame) { impl_->Render(frame); }

const RenderStats& GlRenderBackend::LastFrameStats() const { return impl_->stats; }

void GlRenderBackend::SetOverlayFinishesImage(bool on) {
    if (!on) impl_->FinishImage(nullptr);
    impl_->overlayFinishes = on;
}

bool GlRenderBackend::FinishImage(const glm::vec4* fill) { return impl_->FinishImage(fill); }

bool GlRenderBackend::IsGles() const { return impl_->dialect == GlDialect::Es30; }

std::uintptr_t GlRenderBackend::NativeTextureHandle(const Texture& texture) { return impl_->cache.TextureFor(texture); }

ImageData GlRenderBackend::CaptureImage() {
    impl_->FinishImage(nullptr);
    const int w = impl_->outputWidth, h = impl_->outputHeight;
    if (w <= 0 || h <= 0) return {};
    ImageData image(w, h);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    std::vector<std::uint8_t> bottomUp(image.pixels.size());
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    // GL reads the bottom row first; images keep the top row first.
    const std::size_t row = static_cast<std::size_t>(w) * 4;
    for (int y = 0; y < h; ++y)
        std::copy_n(bottomUp.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(h - 1 - y)), row,
                    image.pixels.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(y)));
    return image;
}

}  // namespace engine
