// Collecting the scene into a frame: cameras, lights, renderers, materials and image
// effects, drawn by the null renderer.
#include <gtest/gtest.h>

#include "Engine/Core/Application.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/JsonFields.h"
#include "Engine/Core/Resources.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/ImageEffect.h"
#include "Engine/Render/Light.h"
#include "Engine/Render/MaterialFile.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/NullRenderBackend.h"
#include "Engine/Render/RenderSettings.h"
#include "Engine/Render/RenderSubsystem.h"
#include "Engine/Render/RenderTypes.h"
#include "Engine/Render/SceneSettings.h"
#include "Engine/Render/Terrain.h"
#include "tests/Support/EngineFixture.h"

namespace engine {
namespace {

// Runs a real engine with the render subsystem attached to the null backend. Tests build objects,
// call Tick to have the scene collected and drawn, then read the frame through Frame() and the
// draw counts from the backend.
class RenderComponents : public grell::testing::EngineFixture {
protected:
    RenderComponents() {
        RegisterRenderTypes(TypeRegistry::Instance());
        engine_->AddSubsystem(&render);
    }
    ~RenderComponents() override {
        // The engine holds a pointer to render, and members of this class are destroyed before
        // those of the base. Dropping the engine here keeps it from outliving the subsystem it
        // points to.
        engine_.reset();
        // The shadow switch and the render settings are global, so they are restored for the next
        // test.
        QualitySettings::SetShadowsEnabled(true);
        RenderSettings::Reset();
    }
    // The default argument is evaluated at each call, so cubes made without a material do not
    // share one.
    MeshRenderer* Cube(const char* name, std::shared_ptr<Material> material = std::make_shared<Material>()) {
        auto* renderer = engine_->CreateGameObject(name)->AddComponent<MeshRenderer>();
        renderer->SetPrimitive(PrimitiveType::Box);
        renderer->SetSharedMaterials({std::move(material)});
        return renderer;
    }
    Light* Lamp(LightType type) {
        auto* light = engine_->CreateGameObject("Lamp")->AddComponent<Light>();
        light->type = type;
        return light;
    }
    // This is the frame of the last Tick, so changes to the scene show here only after another
    // one.
    const RenderFrame& Frame() { return render.LastFrame(); }

    NullRenderBackend backend;
    // Members are built in the order they are declared, so backend has to stay above render, which
    // is constructed from it.
    RenderSubsystem render{backend};
};

TEST_F(RenderComponents, OnlyEnabledThingsOfActiveObjectsAreDrawn) {
    MeshRenderer* shown = Cube("Shown");
    MeshRenderer* hiddenObject = Cube("Hidden object");
    MeshRenderer* disabled = Cube("Disabled renderer");
    Light* on = Lamp(LightType::Point);
    Light* off = Lamp(LightType::Spot);
    Light* onInactive = Lamp(LightType::Point);
    hiddenObject->gameObject().SetActive(false);
    disabled->SetEnabled(false);
    off->SetEnabled(false);
    onInactive->gameObject().SetActive(false);
    Tick();

    // Each kind has one thing left: the other cubes and lights are switched off either on the
    // component or on its object, and both ways must hide them.
    ASSERT_EQ(Frame().items.size(), 1u);
    EXPECT_EQ(Frame().items[0].mesh, shown->DrawMesh());
    ASSERT_EQ(Frame().lights.size(), 1u);
    EXPECT_EQ(Frame().lights[0].type, on->type);
    EXPECT_EQ(backend.LastFrameStats().drawCalls, 1);

    off->SetEnabled(true);
    hiddenObject->gameObject().SetActive(true);
    Tick();
    // The cube with the disabled renderer stays out, as does the light on the inactive object, so
    // two of each are drawn.
    EXPECT_EQ(Frame().items.size(), 2u);
    EXPECT_EQ(Frame().lights.size(), 2u);
}

TEST_F(RenderComponents, EachRendererEditsItsOwnMaterialInstances) {
    auto shared = std::make_shared<Material>();
    shared->SetColor({0.5f, 0.5f, 0.5f, 1});
    MeshRenderer* a = Cube("A", shared);
    MeshRenderer* b = Cube("B", shared);
    // Asking for Material(0) gives this renderer its own copy to edit. The next call must return
    // that same copy, or the keyword set here would be lost.
    a->Material(0).EnableKeyword("_EMISSION");
    a->Material(0).SetColor("_EmissionColor", {1, 1, 0, 1});
    Tick();

    EXPECT_TRUE(a->Materials()[0].IsKeywordEnabled("_EMISSION"));
    EXPECT_FALSE(b->Materials()[0].IsKeywordEnabled("_EMISSION"));
    EXPECT_FALSE(shared->IsKeywordEnabled("_EMISSION")) << "the asset is untouched";
    // Editing the instance does not replace the asset the renderer was given, which can still be
    // read back.
    EXPECT_EQ(a->SharedMaterials()[0], shared);
    ASSERT_EQ(Frame().items.size(), 2u);
    // Comparing addresses shows that the frame refers to the renderer's own array and holds no
    // copy, so that array must stay in place while the frame is in use.
    EXPECT_EQ(Frame().items[0].materials.data(), a->Materials().data()) << "the frame draws the instances";
    // The cube has one slot, so 0 is the only valid index.
    EXPECT_THROW(a->Material(1), ArgumentOutOfRangeException);
    EXPECT_THROW(a->Material(-1), ArgumentOutOfRangeException);
}

TEST_F(RenderComponents, TheHighestCameraIsDrawnAndMainPrefersTheTaggedOne) {
    EXPECT_EQ(Camera::Main(), nullptr);
    auto* low = engine_->CreateGameObject("Low")->AddComponent<Camera>();
    auto* high = engine_->CreateGameObject("High")->AddComponent<Camera>();
    high->depth = 2;
    high->transform().SetPosition({1, 2, 3});
    // Depth does not decide Main: high has the greater depth, yet without a tag the camera made
    // first is returned.
    EXPECT_EQ(Camera::Main(), low);
    high->gameObject().SetTag("MainCamera");
    EXPECT_EQ(Camera::Main(), high);
    Tick();
    // Which camera is drawn is decided by depth. Here high wins on both counts, by its depth of 2
    // and by its tag.
    EXPECT_EQ(render.LastCamera(), high);
    EXPECT_EQ(Frame().camera.position, glm::vec3(1, 2, 3));
    // A tagged camera that is disabled no longer counts, and Main falls back to the untagged one.
    high->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), low);
}

TEST_F(RenderComponents, ScreenPointToRayGoesThroughThePixel) {
    Screen::SetSize(200, 100);
    auto* camera = engine_->CreateGameObject("Eye")->AddComponent<Camera>();
    camera->transform().SetEulerAngles({0, 90, 0});  // looking along +x
    const Ray centre = camera->ScreenPointToRay({100, 50});
    EXPECT_NEAR(centre.direction.x, 1.0f, 1e-5f);
    // Screen points start at the bottom left, so (200, 100) is the top right corner of the 200 x
    // 100 screen.
    const Ray topRight = camera->ScreenPointToRay({200, 100});
    EXPECT_GT(topRight.direction.y, 0.0f) << "y up";
    EXPECT_LT(topRight.direction.z, 0.0f) << "right of +x is -z";
    // Along the view axis x, the top edge rises by the tangent of half the vertical field of view.
    // A new camera therefore sees 60 degrees from bottom to top, 30 on each side of the centre.
    EXPECT_NEAR(topRight.direction.y / topRight.direction.x, std::tan(glm::radians(30.0f)), 1e-4f);
}

TEST_F(RenderComponents, ShadowsFollowTheLightAndTheQualitySwitch) {
    Cube("Crate");
    Light* spot = Lamp(LightType::Spot);
    spot->shadows = LightShadows::Hard;
    Tick();
    EXPECT_TRUE(Frame().lights[0].castsShadows);
    EXPECT_TRUE(backend.LastFrameStats().shadowsRendered);
    QualitySettings::SetShadowsEnabled(false);
    Tick();
    // The switch is already applied when the frame is collected, so the light itself arrives as
    // not casting although its component still asks for hard shadows.
    EXPECT_FALSE(Frame().lights[0].castsShadows);
    EXPECT_FALSE(backend.LastFrameStats().shadowsRendered);
}

// Records the camera it was called for and passes the image on, either through its pixelate
// material or, with bypass set, through none. The material is a member because Blit is given its
// address.
class Pixelation final : public ImageEffect {
public:
    Material material{ShaderKind::Pixelate};
    Camera* seen = nullptr;
    bool bypass = false;
    void OnRenderImage(RenderImage& image) override {
        seen = &image.SourceCamera();
        image.Blit(bypass ? nullptr : &material);
    }
};

TEST_F(RenderComponents, ImageEffectsOnTheDrawnCameraChooseTheImagePass) {
    GameObject* eye = engine_->CreateGameObject("Eye");
    auto* camera = eye->AddComponent<Camera>();
    // The effect sits on the same object as the camera, which is how it comes to be run for that
    // camera's image.
    auto* effect = eye->AddComponent<Pixelation>();
    Tick();
    EXPECT_EQ(effect->seen, camera);
    EXPECT_TRUE(backend.LastFrameStats().imageEffectApplied);
    effect->bypass = true;
    Tick();
    // The effect still runs here, but a Blit without a material asks for no image pass.
    EXPECT_FALSE(backend.LastFrameStats().imageEffectApplied);
    effect->bypass = false;
    effect->SetEnabled(false);
    Tick();
    EXPECT_FALSE(backend.LastFrameStats().imageEffectApplied) << "a disabled effect is skipped";
}

TEST_F(RenderComponents, SceneSettingsSetAmbientAndFogUntilTheSceneGoes) {
    auto* settings = engine_->CreateGameObject("Settings")->AddComponent<SceneSettings>();
    settings->ambientColor = {0.1f, 0.2f, 0.3f, 1};
    settings->fog = true;
    settings->fogMode = FogMode::Linear;
    settings->fogEnd = 20;
    // The fields were changed after the component was added, so Apply is called to carry them into
    // the global render settings that the frame is filled from.
    settings->Apply();
    Tick();
    // The frame keeps ambient light as three components; the alpha of the setting is dropped.
    EXPECT_EQ(Frame().ambient, glm::vec3(0.1f, 0.2f, 0.3f));
    EXPECT_EQ(Frame().fog.mode, FogMode::Linear);
    EXPECT_EQ(Frame().fog.end, 20.0f);
    // The settings object itself still exists, so this also shows that a Tick does not apply its
    // values again by itself.
    render.SceneUnloaded();
    Tick();
    EXPECT_EQ(Frame().fog.mode, FogMode::Off);
}

TEST_F(RenderComponents, OutlineIsDrawnWhileSet) {
    MeshRenderer* crate = Cube("Crate");
    crate->SetOutline(glm::vec4(1, 0, 1, 1), 3.0f);
    Tick();
    EXPECT_EQ(backend.LastFrameStats().outlineDrawCalls, 1);
    // The width reaches the backend as a float property of a separate outline material, not of the
    // cube's own.
    EXPECT_EQ(crate->OutlineMaterial()->GetFloat("_OutlineWidth"), 3.0f);
    // An empty colour removes the outline.
    crate->SetOutline(std::nullopt);
    Tick();
    EXPECT_EQ(backend.LastFrameStats().outlineDrawCalls, 0);
}

TEST_F(RenderComponents, WorldBoundsFollowTheTransform) {
    MeshRenderer* crate = Cube("Crate");
    crate->transform().SetPosition({2, 0, 0});
    crate->transform().SetLocalScale({2, 1, 1});
    const Bounds bounds = crate->WorldBounds();
    EXPECT_NEAR(bounds.Center().x, 2.0f, 1e-5f);
    // The box is one unit wide, so a scale of 2 makes it span x from 1 to 3, centred on 2.
    EXPECT_NEAR(bounds.Size().x, 2.0f, 1e-5f);
}

TEST_F(RenderComponents, MaterialAssetsLoadThroughResources) {
    auto pixelate = Resources::Load<Material>("Engine/Materials/Pixelate");
    ASSERT_TRUE(pixelate);
    EXPECT_EQ(pixelate->Shader(), ShaderKind::Pixelate);
    EXPECT_EQ(pixelate->GetFloat("_PixelSize"), 4.0f);

    // No shader is named, so Standard is expected. The colour has three numbers and gets an alpha
    // of 1, while the emission colour gives all four.
    const Material lamp = ParseMaterialJson(
        R"({"$type": "Material", "color": [1, 0, 0], "emissionColor": [1, 1, 0.5, 1], "keywords": ["_EMISSION"]})",
        "lamp.json");
    EXPECT_EQ(lamp.Shader(), ShaderKind::Standard);
    EXPECT_EQ(lamp.Color(), glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(lamp.GetColor("_EmissionColor"), glm::vec4(1, 1, 0.5f, 1));
    EXPECT_TRUE(lamp.IsKeywordEnabled("_EMISSION"));

    // The filter is set on the texture as it is loaded.
    for (const char* json :
         {R"({"$type": "Material", "mainTexture": "Textures/tiles", "mainTextureFilter": "pointMipmapped"})",
          R"({"$type": "Material", "mainTextureFilter": "pointMipmapped", "mainTexture": "Textures/tiles"})"}) {
        Resources::ClearCache();  // a fresh texture each time, its filter as loaded
        const Material tiled = ParseMaterialJson(json, "tiles.json");
        ASSERT_NE(tiled.TexturePointer("_MainTex"), nullptr) << json;
        // The two texts differ only in the order of their fields, so the filter must apply whether
        // it is read before or after the texture.
        EXPECT_EQ(tiled.TexturePointer("_MainTex")->Sampler().filter, FilterMode::PointMipmapped) << json;
    }
}

// The terrain's tiling reaches the material it draws with, so its layer textures repeat by it.
TEST_F(RenderComponents, ATerrainDrawsItsLayersAtItsDataTiling) {
    auto yard = std::make_shared<TerrainData>();
    // A resolution of 2 means 2 x 2 samples, hence the four heights.
    yard->heightmapResolution = 2;
    yard->heights = {0, 0, 0, 0};
    yard->size = {80, 1, 80};
    yard->layerTiling = 20.0f;
    auto* terrain = engine_->CreateGameObject("Yard")->AddComponent<Terrain>();
    terrain->SetTerrainData(yard);
    ASSERT_EQ(terrain->SharedMaterials().size(), 1u);
    EXPECT_EQ(terrain->SharedMaterials()[0]->GetFloat("_LayerTiling"), 20.0f);

    // A separate copy is changed, so the new tiling can reach the terrain only through
    // SetTerrainData, not through data it already holds.
    auto untiled = std::make_shared<TerrainData>(*yard);
    untiled->layerTiling = 1.0f;
    terrain->SetTerrainData(untiled);
    // Setting new data must refresh the material; a value kept from the first call would still
    // read 20.
    EXPECT_EQ(terrain->SharedMaterials()[0]->GetFloat("_LayerTiling"), 1.0f);
}

// A layer's filter is set on its texture as the terrain loads it; without one it stays as loaded.
TEST_F(RenderComponents, ATerrainLayerSetsItsTextureFilter) {
    auto yard = std::make_shared<TerrainData>();
    yard->heightmapResolution = 2;
    yard->heights = {0, 0, 0, 0};
    yard->size = {8, 1, 8};
    yard->alphamapWidth = yard->alphamapHeight = 1;
    yard->layers = {{"grass", glm::vec4(1.0f), "Textures/tiles"}, {"gravel", glm::vec4(1.0f), "Textures/carpet"}};
    yard->layers[0].textureFilter = "pointMipmapped";
    // One alphamap cell with two layers takes two weights: all grass, no gravel.
    yard->alphamaps = {1, 0};
    // Loaded textures are cached and a filter is set on the texture itself, so one left by an
    // earlier test could make the checks below pass or fail wrongly.
    Resources::ClearCache();
    auto* terrain = engine_->CreateGameObject("Yard")->AddComponent<Terrain>();
    terrain->SetTerrainData(yard);
    ASSERT_EQ(terrain->SharedMaterials().size(), 1u);
    const Material& material = *terrain->SharedMaterials()[0];
    ASSERT_TRUE(material.TexturePointer("_Layer0") && material.TexturePointer("_Layer1"));
    EXPECT_EQ(material.TexturePointer("_Layer0")->Sampler().filter, FilterMode::PointMipmapped);
    // The gravel layer names no filter, so this is the filter its texture was loaded with.
    EXPECT_EQ(material.TexturePointer("_Layer1")->Sampler().filter, FilterMode::Trilinear);
}

TEST(MaterialFile, RefusesWhatItCannotUse) {
    struct Case {
        const char* json;
        const char* message;
    };
    // Each text has one fault, and the message must point at it. Nested fields are named by their
    // path, as in floats._PixelSize, and a misspelt field such as colour is refused instead of
    // being ignored.
    const Case cases[] = {
        {R"({"shader": "Unlit"})", "expected \"$type\": \"Material\""},
        {R"({"$type": "Material", "shader": "Glass"})", "field \"shader\""},
        {R"({"$type": "Material", "color": [1, 0]})", "field \"color\""},
        {R"({"$type": "Material", "floats": {"_PixelSize": "big"}})", "field \"floats._PixelSize\""},
        // Beyond the range of a float: no float holds them.
        {R"({"$type": "Material", "floats": {"_PixelSize": 1e39}})", "field \"floats._PixelSize\""},
        {R"({"$type": "Material", "emissionColor": [1, -1e39, 0]})", "field \"emissionColor\""},
        {R"({"$type": "Material", "mainTexture": "Engine/NoSuchTexture"})", "no texture \"Engine/NoSuchTexture\""},
        {R"({"$type": "Material", "colour": [1, 1, 1]})", "unknown field \"colour\""},
        {R"({"$type": "Material", "mainTextureFilter": "blurry"})", "field \"mainTextureFilter\""},
        {"{not json", "not valid JSON"},
    };
    for (const Case& c : cases) {
        try {
            ParseMaterialJson(c.json, "m.json");
            // ADD_FAILURE lets the loop go on, so one run reports every text that was wrongly
            // accepted; FAIL would return at the first.
            ADD_FAILURE() << c.json << ": accepted";
        } catch (const DataFileError& error) {
            // Only DataFileError is caught, so an error of another type also fails the test.
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace engine
