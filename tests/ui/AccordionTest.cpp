/*
 * Runs an accordion on a section with an arrow image and a content object as its children, and
 * checks how its open state reaches both. The state set before the first frame is applied some
 * frames later, while a toggle after that acts at once.
 */
#include "ui/Accordion.h"
#include "../engine/ui/UITestScene.h"
#include "engine/ui/Image.h"

using namespace Velmora;

namespace {

class AccordionTest : public Testing::UITestScene {
protected:
    AccordionTest() {
        section = Add("Section", {0, 0, 300, 200});
        arrow = Add<Engine::Image>("Arrow", {0, 180, 20, 20}, &section->gameObject());
        content = Add("Content", {0, 0, 300, 180}, &section->gameObject());
    }

    Accordion* MakeAccordion(bool open) {
        auto* accordion = section->gameObject().AddComponent<Accordion>();
        accordion->isOpen = open;
        accordion->arrowIcon = arrow;
        accordion->expandObject = &content->gameObject();
        return accordion;
    }

    Engine::Graphic* section = nullptr;
    Engine::Image* arrow = nullptr;
    Engine::Graphic* content = nullptr;
};

TEST_F(AccordionTest, TheStateIsAppliedOnceTheSizeSettlesAndToggleFlipsTheArrow) {
    auto* accordion = MakeAccordion(false);
    // The content starts active, so a closed accordion still shows it after three frames; by the
    // seventh it is hidden.
    Step(3);
    EXPECT_TRUE(content->gameObject().activeSelf()) << "not applied before four frame ends";
    Step(4);
    EXPECT_FALSE(content->gameObject().activeSelf());
    EXPECT_EQ(arrow->transform().localScale, (Engine::Vector3{1.f, 1.f, 1.f}));

    accordion->Toggle();
    EXPECT_TRUE(accordion->isOpen);
    EXPECT_TRUE(content->gameObject().activeSelf());
    // Open is drawn by mirroring the arrow vertically, with a y scale of -1 against 1 when closed.
    EXPECT_EQ(arrow->transform().localScale, (Engine::Vector3{1.f, -1.f, 1.f}));
    accordion->Toggle();
    EXPECT_FALSE(accordion->isOpen);
    EXPECT_FALSE(content->gameObject().activeSelf());
}

TEST_F(AccordionTest, MissingPartsAreLoggedAndSkipped) {
    // Neither part is assigned here, so Expand and Contract have to cope with null pointers after
    // Start has logged them.
    auto* accordion = section->gameObject().AddComponent<Accordion>();
    Step(10);
    EXPECT_TRUE(logs.Contains("Accordion::Start::No arrow icon on Section."));
    EXPECT_TRUE(logs.Contains("Accordion::Start::No object to expand on Section."));
    accordion->Expand();
    accordion->Contract();
    EXPECT_FALSE(accordion->isOpen);
}

} // namespace
