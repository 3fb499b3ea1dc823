/*
 * Checks that the event log turns each entry of Scenario::usedEvents into one row of text that its
 * button can copy. The fixture supplies a bare row prototype without label or button. Tests add
 * the parts they need before calling Populate(), as the rows are made from the prototype.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Clipboard.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenario/Scenario.h"
#include "support/EngineTest.h"
#include "ui/EventLogPopulator.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace Velmora;
using Engine::GameObject;
using ::testing::ElementsAre;

namespace {

class EventLogTest : public Testing::EngineTest {
protected:
    EventLogTest() {
        list = GameObject::Create("Content");
        list->AddComponent<Engine::RectTransform>();
        populator = list->AddComponent<EventLogPopulator>();
        row = GameObject::Create("Event Log Item");
        // The prototype is inactive and lies outside the list, so RowTexts() does not read it.
        row->SetActive(false);
        populator->eventLogItem = row;
    }

    // Kept out of the constructor so that one test can leave the label off. The text sits on a
    // child, not on the row itself.
    void GiveRowALabel() {
        auto* label = GameObject::Create("Text", &row->transform());
        label->AddComponent<Engine::Text>();
    }

    std::vector<std::string> RowTexts() const {
        std::vector<std::string> texts;
        for (int i = 0; i < list->transform().childCount(); ++i)
            texts.push_back(list->transform().GetChild(i)->GetComponentInChildren<Engine::Text>()->text);
        return texts;
    }

    GameObject* list = nullptr;
    GameObject* row = nullptr;
    EventLogPopulator* populator = nullptr;
};

TEST_F(EventLogTest, EachEventIsOneRowWithItsValueWhenItHasOne) {
    GiveRowALabel();
    // A value of 0 counts as none and shows the bare name. Others are appended without needless
    // decimals: 2.5 gives "= 2.5" and -3 gives "= -3".
    Scenario::usedEvents = {{"door.open", 0.f}, {"npc1.anger", 2.5f}, {"runningScore", -3.f}};
    populator->Populate();
    EXPECT_THAT(RowTexts(), ElementsAre("door.open", "npc1.anger = 2.5", "runningScore = -3"));

    // Each opening rebuilds the list whole.
    Scenario::usedEvents.erase("door.open");
    populator->Populate();
    // Gives the rows of the first filling a frame to disappear before the list is read again.
    Step();
    EXPECT_THAT(RowTexts(), ElementsAre("npc1.anger = 2.5", "runningScore = -3"));
}

TEST_F(EventLogTest, ARowsButtonCopiesItsLine) {
    row->AddComponent<Engine::Button>();
    GiveRowALabel();
    Scenario::usedEvents = {{"a", 0.f}, {"b", 1.25f}};
    populator->Populate();
    // Child 1 is the row of b; the whole line is copied, value included.
    list->transform().GetChild(1)->GetComponent<Engine::Button>()->onClick.Invoke();
    EXPECT_EQ(Engine::Clipboard::GetText(), "b = 1.25");
}

TEST_F(EventLogTest, ARowWithoutALabelIsReportedForEachEventAndNotListed) {
    Scenario::usedEvents = {{"a", 0.f}, {"b", 0.f}};
    populator->Populate();
    Step();
    EXPECT_EQ(list->transform().childCount(), 0);
    const auto& lines = logs.Lines();
    // Two events must give two messages: the missing label is reported per event, not once per
    // filling.
    EXPECT_EQ(
        std::count_if(lines.begin(), lines.end(),
                      [](const auto& line) {
                          return line.text ==
                                 "EventLogPopulator::Populate::No text component on the event log item?";
                      }),
        2);
}

} // namespace
