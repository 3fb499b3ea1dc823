/*
 * Checks camera selection, conversion between screen pixels and world space, and layer names
 * against an engine world that the fixture base sets up. MakeCamera builds a tagged object with a
 * Camera, and each test then changes public fields or the transform and reads results back through
 * Camera's static and member calls. The projection tests set the screen size first, because the
 * expected rays depend on its width, height and aspect ratio. The last test reaches the same
 * fields and layers through template text instead of code.
 */
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/math/Quaternion.h"
#include "engine/math/VectorMath.h"
#include "engine/math/NearVector.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

class CameraTest : public Testing::EngineTest {
protected:
    // The default tag makes a new camera a candidate for Camera::main(); pass another tag to keep
    // it out.
    Camera* MakeCamera(std::string_view name, std::string_view tag = "MainCamera") {
        GameObject* object = GameObject::Create(name);
        object->tag = std::string(tag);
        return object->AddComponent<Camera>();
    }
};

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    MakeCamera("Overhead", "Untagged");
    Camera* off = MakeCamera("Switched Off");
    // Each of the three cameras fails one condition: the first has the wrong tag, this one is
    // disabled, and the next sits on an inactive object.
    off->SetEnabled(false);
    Camera* hidden = MakeCamera("Hidden");
    hidden->gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* first = MakeCamera("First Person");
    EXPECT_EQ(Camera::main(), first);
    off->SetEnabled(true);
    // This camera was created before "First Person", so enabling it later still puts it first: the
    // order of creation decides, not the order of enabling.
    EXPECT_EQ(Camera::main(), off);
}

TEST_F(CameraTest, AllCamerasComeInDepthOrder) {
    Camera* back = MakeCamera("Back", "Untagged");
    back->depth = 2;
    Camera* front = MakeCamera("Front", "Untagged");
    front->depth = -1;
    // This one keeps its default depth, which must sort between -1 and 2. The creation order (2,
    // -1, default) differs from the expected order, so an unsorted list would fail.
    Camera* middle = MakeCamera("Middle", "Untagged");
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{front, middle, back}));
}

TEST_F(CameraTest, ScreenCentreLooksAlongForwardAndCornersSpanTheFieldOfView) {
    Screen::SetSize(800, 400);
    Camera* camera = MakeCamera("Eye");
    camera->fieldOfView = 90.f;
    camera->nearClipPlane = 0.5f;
    camera->transform().SetPositionAndRotation({1, 2, 3}, EulerRotation({0, 90, 0}));

    // A yaw of 90 turns forward from +z to +x. The ray starts on the near plane, not at the eye,
    // so its x is 1 + 0.5 = 1.5.
    const Ray centre = camera->ScreenPointToRay({400, 200, 0});
    EXPECT_TRUE(NearVector(centre.direction, {1, 0, 0}));
    EXPECT_TRUE(NearVector(centre.origin, {1.5f, 2, 3}));
    // At 90 degrees the top edge is 45 degrees up; the right edge twice as far out on a 2:1 screen.
    const Ray topRight = camera->ScreenPointToRay({800, 400, 0});
    // With this yaw the camera's right is -z, so one unit forward, one up and two to the right
    // give (1, 1, -2) before normalizing.
    EXPECT_TRUE(NearVector(topRight.direction, VectorMath::Normalized(Vector3(1, 1, -2))));
}

TEST_F(CameraTest, WorldToScreenPointUndoesScreenPointToRay) {
    Screen::SetSize(1280, 720);
    struct Case {
        bool orthographic;
        Vector3 euler;
    };
    for (const Case& c : {Case{false, {20, -35, 5}}, Case{true, {90, 0, 0}}}) {
        Camera* camera = MakeCamera("Eye");
        camera->orthographic = c.orthographic;
        camera->transform().SetPositionAndRotation({-2, 5, 1}, EulerRotation(c.euler));
        for (const Vector3 pixel : {Vector3(0, 0, 0), Vector3(640, 360, 0), Vector3(1000, 90, 0)}) {
            const Ray ray = camera->ScreenPointToRay(pixel);
            // The returned z carries the depth, which is what lets ScreenToWorldPoint below
            // recover the same point from onScreen.
            const Vector3 onScreen = camera->WorldToScreenPoint(ray.GetPoint(7.f));
            EXPECT_NEAR(onScreen.x, pixel.x, 0.05f) << c.orthographic;
            EXPECT_NEAR(onScreen.y, pixel.y, 0.05f) << c.orthographic;
            EXPECT_TRUE(NearVector(camera->ScreenToWorldPoint(onScreen), ray.GetPoint(7.f), 1e-3f));
        }
        // A point one unit behind the camera has negative depth in both projections, so callers
        // can tell it from a visible one.
        EXPECT_LT(camera->WorldToScreenPoint(camera->transform().position() - camera->transform().forward()).z, 0.f);
        Object::DestroyImmediate(&camera->gameObject());
    }
}

TEST_F(CameraTest, LayersByName) {
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), LayerMask::ignoreRaycastLayer);
    EXPECT_EQ(LayerMask::NameToLayer("Overhead Floor"), 14);
    EXPECT_EQ(LayerMask::NameToLayer("No Such Layer"), -1);
    EXPECT_EQ(LayerMask::LayerToName(14), "Overhead Floor");
    // Layers 0 and 14 give 1 + 0x4000 = 0x4001; the unknown name adds no bit.
    EXPECT_EQ(LayerMask::GetMask({"Default", "Overhead Floor", "No Such Layer"}), 0x4001);
    EXPECT_EQ(LayerMask::defaultRaycastLayers & (1 << LayerMask::ignoreRaycastLayer), 0);
}

TEST_F(CameraTest, SceneDataSetsCamerasAndLayersByNameOrNumber) {
    ASSERT_TRUE(Template::RegisterFromText(R"(<templates><template name="Rig">
      <object name="Rig" layer="Ignore Raycast">
        <object name="Eye" tag="MainCamera" layer="14">
          <component type="Engine.Camera"><field name="fieldOfView" value="40"/><field name="depth" value="3"/></component>
        </object>
        <object name="Odd" layer="Nowhere"/>
      </object></template></templates>)"));
    GameObject* rig = Object::Instantiate(*Template::Find("Rig"));
    EXPECT_EQ(rig->layer, LayerMask::ignoreRaycastLayer);
    // An unknown layer name leaves the object on layer 0 and is reported in the log, and the rest
    // of the template is still built.
    EXPECT_EQ(rig->transform().Find("Odd")->gameObject().layer, 0);
    Camera* camera = Camera::main();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->gameObject().layer, 14);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 40.f);
    EXPECT_FLOAT_EQ(camera->depth, 3.f);
    EXPECT_TRUE(logs.Contains("SceneBuilder::ReadLayer::No layer is named 'Nowhere' (object Odd)."));
}

} // namespace
