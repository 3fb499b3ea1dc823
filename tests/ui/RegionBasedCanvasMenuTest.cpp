/*
 * Drives the menu that shows one canvas per region: each known region is mapped to the child
 * canvas named after its code, and opening the menu or changing the region activates the matching
 * one. The fixture builds the canvases, Step() lets the menu fill regionCanvasObjects, and the
 * tests read the outcome from the menu's public fields, the canvases' active state and the log.
 * Region codes and the user's region are static state of RegionSettingsMenu, so a test that
 * depends on them sets them before the menu is stepped.
 */
#include "ui/RegionBasedCanvasMenu.h"
#include "core/Globals.h"
#include "engine/core/Transform.h"
#include "ui/MenuPopulator.h"
#include "ui/RegionSettingsMenu.h"
#include "ui/SettingsTest.h"

using namespace Velmora;
using Engine::GameObject;

namespace {

constexpr const char* MissingNz = "RegionBasedCanvasMenu::Repopulate::Could not find canvas UI for nz. Add a "
                                  "child canvas called nz-prescription-Canvas; using the us canvas instead.";

// A prescription-style menu: canvases for "au" and "us" below its canvas parent, each with a list.
class RegionBasedCanvasMenuTest : public Testing::SettingsTest {
protected:
    // The parent hangs below the menu's own canvasUI, and canvasParentTransform is set before a
    // frame runs. Call Step() after this and before reading regionCanvasObjects.
    RegionBasedCanvasMenu* MakeMenu(const std::string& heading = "Prescription") {
        auto* menu = AddMenu<RegionBasedCanvasMenu>(heading);
        auto* parent = GameObject::Create(heading + " Regions", &menu->canvasUI->transform());
        for (const char* code : {"au", "us"}) {
            auto* canvas = GameObject::Create(code, &parent->transform());
            canvas->AddComponent<MenuPopulator>();
        }
        menu->canvasParentTransform = &parent->transform();
        return menu;
    }
    static GameObject* Canvas(RegionBasedCanvasMenu& menu, const char* code) {
        return &menu.canvasParentTransform->Find(code)->gameObject();
    }
};

TEST_F(RegionBasedCanvasMenuTest, ARegionWithoutItsCanvasIsServedByTheUsCanvas) {
    RegionSettingsMenu::AddRegion("nz");
    auto* menu = MakeMenu();
    Step();
    GameObject* au = Canvas(*menu, "au");
    GameObject* us = Canvas(*menu, "us");
    // Three regions but two canvases: au maps to its own, while us and nz share one object.
    ASSERT_EQ(menu->regionCanvasObjects.size(), 3u);
    EXPECT_EQ(menu->regionCanvasObjects["au"].Get(), au);
    EXPECT_EQ(menu->regionCanvasObjects["nz"].Get(), us);
    EXPECT_FALSE(au->activeSelf());
    EXPECT_FALSE(us->activeSelf());
    EXPECT_TRUE(logs.Contains(MissingNz, Engine::LogLevel::Error));
    EXPECT_EQ(logs.Count(MissingNz), 1);

    menu->Repopulate();
    EXPECT_EQ(logs.Count(MissingNz), 2) << "one error per rebuild";
}

TEST_F(RegionBasedCanvasMenuTest, OpeningShowsOnlyTheUsersRegionAndItsList) {
    RegionSettingsMenu::region = "us";
    auto* menu = MakeMenu();
    Step();
    EXPECT_EQ(menu->currentRegion, "us");

    menu->open(false);
    EXPECT_TRUE(menu->isOpen);
    GameObject* us = Canvas(*menu, "us");
    EXPECT_TRUE(us->activeSelf());
    EXPECT_FALSE(Canvas(*menu, "au")->activeSelf());
    EXPECT_EQ(menu->currentRegionCanvasUI.Get(), us);
    EXPECT_EQ(menu->populator.Get(), us->GetComponent<MenuPopulator>());

    // Switches while the menu stays open: the old canvas is hidden, and populator moves along with
    // the shown one.
    menu->UpdateRegionData("au");
    EXPECT_TRUE(Canvas(*menu, "au")->activeSelf());
    EXPECT_FALSE(us->activeSelf());
    MenuPopulator* auList = Canvas(*menu, "au")->GetComponent<MenuPopulator>();
    EXPECT_EQ(menu->populator.Get(), auList);

    // A key without a canvas shows none and keeps the last list.
    menu->UpdateRegionData("Schedule 8");
    EXPECT_FALSE(Canvas(*menu, "au")->activeSelf());
    EXPECT_FALSE(menu->currentRegionCanvasUI);
    EXPECT_EQ(menu->currentRegion, "Schedule 8");
    EXPECT_EQ(menu->populator.Get(), auList);
    EXPECT_TRUE(logs.Contains(
        "RegionBasedCanvasMenu::open:: Couldn't find a canvas UI entry corresponding to Schedule 8"));
}

TEST_F(RegionBasedCanvasMenuTest, WithoutItsOwnCanvasOpeningClosesTheMenuButStillShowsTheRegion) {
    auto* menu = MakeMenu();
    menu->currentRegion = "us";
    Step();
    // Opened by hand, so that the false checked below can only come from open() and not from the
    // initial state.
    menu->isOpen = true;
    menu->canvasUI->SetActive(true);
    menu->canvasUI = nullptr;
    menu->open(true);
    EXPECT_FALSE(menu->isOpen);
    EXPECT_TRUE(Canvas(*menu, "us")->activeSelf());
}

TEST_F(RegionBasedCanvasMenuTest, EachMenuIsRegisteredOnceUnderItsHeading) {
    auto* prescription = MakeMenu("Prescription");
    Step();
    auto* other = MakeMenu("Prescription");
    auto* orders = MakeMenu("Orders");
    Step();
    // Three menus but two headings: the second Prescription menu doesn't replace the first, so the
    // entry still points to the one that was stepped first.
    EXPECT_EQ(Globals::regionBasedCanvasMenus.size(), 2u);
    EXPECT_EQ(Globals::regionBasedCanvasMenus["Prescription"].Get(), prescription);
    EXPECT_NE(Globals::regionBasedCanvasMenus["Prescription"].Get(), other);
    EXPECT_EQ(Globals::regionBasedCanvasMenus["Orders"].Get(), orders);
}

} // namespace
