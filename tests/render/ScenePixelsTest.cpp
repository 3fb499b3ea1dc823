#include "render/RenderTest.h"

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/RenderQuality.h"
#include "engine/core/Transform.h"
#include "engine/model/LineRenderer.h"
#include "engine/model/ParticleSystem.h"
#include "engine/render/CameraViews.h"
#include "engine/render/ForwardRenderer.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/GpuMesh.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/WindowDisplay.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "pharmacy/ConsumptionFilter.h"
#include "world/ShaderControlEffect.h"

#include <glm/ext/matrix_transform.hpp>

#include <optional>

namespace Testing {
namespace {

// A camera at the origin looking along +z at a one-metre box 5 m away.
class ScenePixelsTest : public RenderTest {
protected:
    ScenePixelsTest() {
        Engine::GameObject* object = Engine::GameObject::Create("Main Camera");
        object->tag = "MainCamera";
        camera = object->AddComponent<Engine::Camera>();
        box = Engine::GpuMesh::Upload(Engine::MeshData::Box({1.f, 1.f, 1.f}));
        display().renderer().AddSceneSource(
            [this](Engine::ForwardRenderer& renderer, Engine::Lighting& lighting, const Engine::RenderView&) {
                for (const auto& draw : draws)
                    renderer.Submit(draw);
                lighting.pointLights = pointLights;
                if (sun) lighting.sun = *sun;
            });
    }
    void AddBox(const Engine::Material& material, glm::vec3 at = {0.f, 0.f, 5.f}) {
        draws.push_back({box.get(), material, glm::translate(glm::mat4(1.f), at)});
    }
    Engine::Color32 Centre(const Engine::PixelImage& image) const { return PixelAt(image, Width / 2.f, Height / 2.f); }
    // An image of `color` filling `parent`'s rectangle.
    static Engine::GameObject* AddFill(Engine::GameObject& parent, const char* name, Engine::Color color) {
        auto* rect = Engine::GameObject::Create(name, &parent.transform())->AddComponent<Engine::RectTransform>();
        rect->anchorMin = {0.f, 0.f};
        rect->anchorMax = {1.f, 1.f};
        rect->sizeDelta = {0.f, 0.f};
        rect->gameObject().AddComponent<Engine::Image>()->color = color;
        return &rect->gameObject();
    }
    static bool Green(Engine::Color32 c) { return c.g > 200 && c.r < 50 && c.b < 50; }

    Engine::Camera* camera;
    std::unique_ptr<Engine::GpuMesh> box;
    std::vector<Engine::ForwardRenderer::Draw> draws;
    std::vector<Engine::PointLight> pointLights;
    std::optional<Engine::DirectionalLight> sun;
};

// The main camera shows the box in its colour at the centre and the sky around it; without an
// enabled camera only the background is drawn.
TEST_F(ScenePixelsTest, TheCameraShowsTheMeshInItsMaterialsColour) {
    Engine::Material red;
    red.color = Engine::Color::red;
    red.lit = false;
    AddBox(red);
    const Engine::PixelImage seen = StepAndCapture();
    EXPECT_TRUE(Near(Centre(seen), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(PixelAt(seen, 5.f, 5.f), Engine::RenderView{}.clearColor.ToColor32()));

    // A letterboxed camera draws only its band of the screen.
    camera->rect = {0.f, 0.25f, 1.f, 0.5f};
    const Engine::PixelImage banded = StepAndCapture();
    EXPECT_TRUE(Near(Centre(banded), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(PixelAt(banded, 5.f, Height * 0.2f), {0, 0, 0, 255}));
    EXPECT_TRUE(Near(PixelAt(banded, 5.f, Height * 0.3f), Engine::RenderView{}.clearColor.ToColor32()));

    camera->SetEnabled(false);
    EXPECT_TRUE(Near(Centre(StepAndCapture()), {0, 0, 0, 255}));
}

// A point light in front of a lit surface brightens it; a blended surface lets what is behind it
// show through.
TEST_F(ScenePixelsTest, PointLightsBrightenAndBlendedSurfacesShowWhatIsBehind) {
    Engine::Material grey;
    grey.color = Engine::Color::grey;
    AddBox(grey);
    const int unlit = Centre(StepAndCapture()).r;
    pointLights.push_back({{0.f, 0.f, 3.5f}, Engine::Color::white, 2.f, 4.f});
    EXPECT_GT(Centre(StepAndCapture()).r, unlit + 40);
    // The settings' lowest shader detail leaves point lights out.
    Engine::RenderQuality::SetMaximumShaderLod(200);
    EXPECT_EQ(Centre(StepAndCapture()).r, unlit);

    pointLights.clear();
    draws.clear();
    Engine::Material blue;
    blue.color = Engine::Color::blue;
    blue.lit = false;
    AddBox(blue, {0.f, 0.f, 8.f});
    Engine::Material glass;
    glass.color = {1.f, 1.f, 1.f, 0.5f};
    glass.lit = false;
    glass.alphaMode = Engine::Material::AlphaMode::Blend;
    // One layer of glass: a box would blend its back and front faces.
    const auto pane = Engine::GpuMesh::Upload(Engine::MeshData::Quad({1.f, 1.f}));
    draws.push_back({pane.get(), glass, glm::translate(glm::mat4(1.f), {0.f, 0.f, 5.f})});
    EXPECT_TRUE(Near(Centre(StepAndCapture()), {128, 128, 255, 255}, 3));
}

// A world-space canvas stands where its object is: seen by the camera, in front of what is behind it.
TEST_F(ScenePixelsTest, WorldCanvasesStandInTheScene) {
    Engine::Material blue;
    blue.color = Engine::Color::blue;
    blue.lit = false;
    draws.push_back({box.get(), blue, glm::scale(glm::translate(glm::mat4(1.f), {0.f, 0.f, 8.f}), glm::vec3(6.f))});
    Engine::GameObject* bubble = Engine::GameObject::Create("Bubble");
    bubble->AddComponent<Engine::RectTransform>()->sizeDelta = {100.f, 100.f};
    bubble->AddComponent<Engine::Canvas>()->renderMode = Engine::Canvas::RenderMode::WorldSpace;
    bubble->transform().localPosition = {0.f, 0.f, 4.f};
    bubble->transform().localScale = {0.01f, 0.01f, 0.01f}; // one metre across
    Engine::GameObject* face = Engine::GameObject::Create("Face", &bubble->transform());
    face->AddComponent<Engine::RectTransform>()->sizeDelta = {100.f, 100.f};
    face->AddComponent<Engine::Image>()->color = Engine::Color::green;

    const Engine::PixelImage seen = StepAndCapture(2);
    EXPECT_TRUE(Near(Centre(seen), {0, 255, 0, 255}));
    // One metre at 4 m spans about 156 pixels of the 720; beyond it the box behind shows.
    EXPECT_TRUE(Near(PixelAt(seen, Width / 2.f, Height / 2.f + 70.f), {0, 255, 0, 255}));
    EXPECT_TRUE(Near(PixelAt(seen, Width / 2.f, Height / 2.f + 90.f), {0, 0, 255, 255}));
}

// A screen-space canvas shown through a camera fills that camera's part of the screen over its
// picture, and goes with the camera.
TEST_F(ScenePixelsTest, ACanvasShownThroughACameraIsDrawnInsideItsRect) {
    auto* side = Engine::GameObject::Create("Side Camera")->AddComponent<Engine::Camera>();
    side->rect = {0.5f, 0.f, 0.5f, 1.f};
    side->depth = 1.f;
    Engine::GameObject* hud = Engine::GameObject::Create("HUD");
    hud->AddComponent<Engine::RectTransform>();
    hud->AddComponent<Engine::Canvas>()->camera = side;
    AddFill(*hud, "Fill", Engine::Color::green);
    const Engine::Rect left(0.f, 0.f, Width / 2.f - 1.f, Height);
    const Engine::Rect right(Width / 2.f + 1.f, 0.f, Width / 2.f - 1.f, Height);

    const Engine::PixelImage seen = StepAndCapture(2);
    EXPECT_EQ(CountInside(seen, right, Green), static_cast<int>(right.width * right.height));
    EXPECT_EQ(CountInside(seen, left, Green), 0);

    side->SetEnabled(false);
    EXPECT_EQ(CountInside(StepAndCapture(), right, Green), 0);
}

// A canvas inside another that sorts in front of it (a dropdown's open list) is drawn over the
// later siblings that would otherwise cover it, as the pointer's hit test already ranks it; one at
// its root's sorting stays in its place in the tree.
TEST_F(ScenePixelsTest, ANestedCanvasSortedInFrontIsDrawnOverLaterSiblings) {
    Engine::GameObject* screen = Engine::GameObject::Create("Screen");
    screen->AddComponent<Engine::RectTransform>();
    screen->AddComponent<Engine::Canvas>();
    Engine::GameObject* list = AddFill(*screen, "List", Engine::Color::green);
    auto* listCanvas = list->AddComponent<Engine::Canvas>();
    listCanvas->sortingOrder = 30000;
    AddFill(*screen, "Later Sibling", Engine::Color::red);
    EXPECT_TRUE(Green(Centre(StepAndCapture(2))));

    listCanvas->sortingOrder = 0;
    EXPECT_FALSE(Green(Centre(StepAndCapture())));
}

// A camera's view drawn into a texture shows on a surface that uses the texture.
TEST_F(ScenePixelsTest, AViewRenderedToATextureShowsOnAMesh) {
    Engine::Material red;
    red.color = Engine::Color::red;
    red.lit = false;
    AddBox(red);
    const auto target = Engine::RenderTarget::Create({64, 64});
    ASSERT_NE(target, nullptr);
    target->Bind();
    display().renderer().DrawView(Engine::CameraView(*camera, {64, 64}), true);
    Engine::RenderTarget::BindWindow();

    draws.clear();
    Engine::Material screen;
    screen.texture = target->texture();
    screen.lit = false;
    AddBox(screen, {0.f, 0.f, 2.f});
    const Engine::PixelImage seen = StepAndCapture();
    EXPECT_TRUE(Near(Centre(seen), {255, 0, 0, 255}));
}

// A sun casting shadows leaves the wall behind a box, along its rays, with the ambient light only;
// a box that casts none, or a sun without shadows, leaves the wall evenly lit.
TEST_F(ScenePixelsTest, ASunWithShadowsDarkensTheWallBehindACaster) {
    Engine::Material grey;
    grey.color = Engine::Color::grey;
    const auto wall = Engine::GpuMesh::Upload(Engine::MeshData::Box({20.f, 20.f, 0.2f}));
    draws.push_back({wall.get(), grey, glm::translate(glm::mat4(1.f), {0.f, 0.f, 10.f})});
    AddBox(grey);
    sun = Engine::DirectionalLight{{0.5f, 0.f, 1.f}, Engine::Color::white, 1.f, true};
    // The rays through the box (5 m out) meet the wall 2.5 m to its right.
    const Engine::Vector3 behind = camera->WorldToScreenPoint({2.5f, 0.f, 9.9f});
    const Engine::Vector3 open = camera->WorldToScreenPoint({-2.5f, 0.f, 9.9f});
    const auto contrast = [&] {
        const Engine::PixelImage seen = StepAndCapture();
        return PixelAt(seen, open.x, open.y).r - PixelAt(seen, behind.x, behind.y).r;
    };
    EXPECT_GT(contrast(), 60);
    draws.back().castsShadow = false;
    EXPECT_LE(std::abs(contrast()), 2);
    draws.back().castsShadow = true;
    sun->shadows = false;
    EXPECT_LE(std::abs(contrast()), 2);
}

// A particle system's particles show as squares of its colour along their stream, facing the camera;
// switched off, it shows nothing.
TEST_F(ScenePixelsTest, ParticlesShowAlongTheirStreamInTheirColour) {
    auto* fountain = Engine::GameObject::Create("Fountain");
    fountain->transform().SetPosition({0.f, -1.f, 5.f});
    auto* particles = fountain->AddComponent<Engine::ParticleSystem>();
    particles->color = Engine::Color::red;
    particles->spread = 0.f;
    particles->speed = 1.f;
    particles->lifetime = 2.f;
    particles->size = 0.2f;
    particles->Play();
    const auto reddish = [](Engine::Color32 c) { return c.r > c.b + 40; };
    const Engine::Rect stream(Width / 2.f - 30.f, Height / 2.f - 150.f, 60.f, 150.f);
    EXPECT_GT(CountInside(StepAndCapture(60), stream, reddish), 500);
    EXPECT_EQ(CountInside(StepAndCapture(), Engine::Rect(0.f, 0.f, Width / 2.f - 60.f, Height), reddish), 0);
    particles->SetEnabled(false);
    EXPECT_EQ(CountInside(StepAndCapture(), stream, reddish), 0);
}

// A line renderer shows as a band of its width in its colour along its points.
TEST_F(ScenePixelsTest, ALineRendererShowsABandOfItsWidthAlongItsPoints) {
    auto* line = Engine::GameObject::Create("Path")->AddComponent<Engine::LineRenderer>();
    line->positions = {{-1.f, 0.f, 5.f}, {0.f, 0.f, 5.f}, {1.f, 0.f, 5.f}};
    line->color = Engine::Color::green;
    const auto greenish = [](Engine::Color32 c) { return c.g > c.r + 100 && c.g > c.b + 100; };
    // At 5 m a tenth of a metre is about 12 pixels of the 720.
    const Engine::Rect band(Width / 2.f - 100.f, Height / 2.f - 4.f, 200.f, 8.f);
    const Engine::Rect beside(Width / 2.f - 100.f, Height / 2.f + 10.f, 200.f, 20.f);
    const Engine::PixelImage seen = StepAndCapture();
    EXPECT_EQ(CountInside(seen, band, greenish), 200 * 8);
    EXPECT_EQ(CountInside(seen, beside, greenish), 0);
    line->SetEnabled(false);
    EXPECT_EQ(CountInside(StepAndCapture(), band, greenish), 0);
}

// The consumption filters change the picture by their kind and strength: blood closes in from the
// corners, the blur softens the box's edge, the wave moves it and the glow lights the sky beside a
// white box; at their rest strengths the picture stays as it was.
TEST_F(ScenePixelsTest, TheConsumptionFiltersChangeThePictureByKindAndStrength) {
    using Calyra::ConsumptionFilter;
    Engine::Material white;
    white.color = Engine::Color::white;
    white.lit = false;
    AddBox(white);
    const Engine::PixelImage plain = StepAndCapture();
    const auto changed = [&](const Engine::PixelImage& seen, const Engine::Rect& where) {
        int count = 0;
        for (int y = static_cast<int>(where.yMin()); y < static_cast<int>(where.yMax()); ++y)
            for (int x = static_cast<int>(where.xMin()); x < static_cast<int>(where.xMax()); ++x)
                if (!Near(PixelAt(plain, x, y), PixelAt(seen, x, y), 4)) ++count;
        return count;
    };
    // The box spans about 143 pixels around the centre; its right edge and the sky beyond it.
    const Engine::Rect edge(Width / 2.f + 55.f, Height / 2.f - 20.f, 40.f, 40.f);
    const Engine::Rect corner(0.f, 0.f, 60.f, 60.f);
    const Engine::Rect centre(Width / 2.f - 20.f, Height / 2.f - 20.f, 40.f, 40.f);
    struct Case {
        const char* what;
        ConsumptionFilter::Kind kind;
        float strength;
        bool edgeChanges, cornerChanges;
    };
    const Case cases[] = {
        {"blood at rest", ConsumptionFilter::Kind::Blood, 1.f, false, false},
        {"blood", ConsumptionFilter::Kind::Blood, 0.3f, false, true},
        {"blur at rest", ConsumptionFilter::Kind::Blur, 0.f, false, false},
        {"blur", ConsumptionFilter::Kind::Blur, 5.f, true, false},
        {"wave at rest", ConsumptionFilter::Kind::Eyes, 0.f, false, false},
        {"wave", ConsumptionFilter::Kind::Eyes, 15.f, true, false},
        {"glow at rest", ConsumptionFilter::Kind::Bloom, 0.f, false, false},
        {"glow", ConsumptionFilter::Kind::Bloom, 6.f, true, false},
    };
    for (const Case& c : cases) {
        auto* filter = camera->gameObject().AddComponent<ConsumptionFilter>();
        filter->kind = c.kind;
        filter->value = c.strength;
        const Engine::PixelImage seen = StepAndCapture();
        EXPECT_EQ(changed(seen, edge) > 20, c.edgeChanges) << c.what;
        EXPECT_EQ(changed(seen, corner) > 20, c.cornerChanges) << c.what;
        if (c.kind == ConsumptionFilter::Kind::Blood) {
            EXPECT_EQ(changed(seen, centre), 0) << c.what;
            if (c.cornerChanges) {
                EXPECT_GT(PixelAt(seen, 5.f, 5.f).r, PixelAt(seen, 5.f, 5.f).b + 30) << c.what;
            }
        }
        Engine::Object::Destroy(filter);
        Step();
    }
}

// A camera's image effect draws its picture again through the effect's material: the channel mask
// keeps only the channels its keywords name, inside the camera's own part of the screen.
TEST_F(ScenePixelsTest, TheChannelEffectShowsOnlyTheChannelsItsKeywordsName) {
    Engine::Material red;
    red.color = Engine::Color::red;
    red.lit = false;
    AddBox(red);
    auto* effect = camera->gameObject().AddComponent<Velmora::ShaderControl::Effect>();
    effect->keywords = {"ENABLE_RED_CHANNEL"};
    const Engine::Color32 sky = Engine::RenderView{}.clearColor.ToColor32();
    Engine::PixelImage seen = StepAndCapture();
    EXPECT_TRUE(Near(Centre(seen), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(PixelAt(seen, 5.f, 5.f), {sky.r, 0, 0, 255}));

    effect->keywords = {"ENABLE_GREEN_CHANNEL", "ENABLE_BLUE_CHANNEL"};
    camera->rect = {0.f, 0.25f, 1.f, 0.5f};
    seen = StepAndCapture();
    EXPECT_TRUE(Near(Centre(seen), {0, 0, 0, 255}));
    EXPECT_TRUE(Near(PixelAt(seen, 5.f, Height * 0.3f), {0, sky.g, sky.b, 255}));
    EXPECT_TRUE(Near(PixelAt(seen, 5.f, Height * 0.2f), {0, 0, 0, 255}));

    effect->SetEnabled(false);
    EXPECT_TRUE(Near(Centre(StepAndCapture()), {255, 0, 0, 255}));
}

} // namespace
} // namespace Testing
