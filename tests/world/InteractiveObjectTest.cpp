/*
 * Checks the index that finds interactive objects by name, and the verbs such an object lists. An
 * object enters the index at the end of the frame it was made in, under the name it has by then,
 * so the tests create objects, step once and then look them up. Objects sharing a name form a
 * list, and each keeps its position in it as indexAddress, which has to stay correct when others
 * are destroyed.
 */
#include "world/InteractiveObject.h"

#include "engine/core/GameObject.h"
#include "support/EngineTest.h"

#include <algorithm>

using Velmora::InteractiveObject;

namespace {

class InteractiveObjectTest : public Testing::EngineTest {
protected:
    static InteractiveObject* Make(const std::string& objectName) {
        auto* object = Engine::GameObject::Create(objectName + "Obj")->AddComponent<InteractiveObject>();
        // The name is set after the component is added, yet in the same frame, which is early
        // enough for the index.
        object->objectName = objectName;
        return object;
    }

    // Searches for a fragment, so a test need not know the whole line.
    bool LoggedLine(const std::string& part) const {
        return std::any_of(logs.Lines().begin(), logs.Lines().end(),
                           [&](const auto& line) { return line.text.find(part) != std::string::npos; });
    }
};

TEST_F(InteractiveObjectTest, IndexedUnderTheNameGivenInTheFrameItWasMade) {
    InteractiveObject* first = Make("Cup");
    InteractiveObject* second = Make("Cup");
    InteractiveObject* unindexed = Make("Cup");
    // Must be switched off before the step below, when the other two are indexed.
    unindexed->isIndexed = false;
    // Nothing is indexed before the first step. A failed lookup gives an empty list and a log
    // line.
    EXPECT_TRUE(InteractiveObject::LookupInteractiveObjectByName("Cup").empty());
    EXPECT_TRUE(LoggedLine(
        "Scenario::LookupInteractiveObjectByName::Couldn't find an InteractiveObject by name Cup"));

    Step();
    const auto cups = InteractiveObject::LookupInteractiveObjectByName("Cup");
    ASSERT_EQ(cups.size(), 2u);
    // The list keeps the order of creation, so the second cup has address 1.
    EXPECT_EQ(cups[0].Get(), first);
    EXPECT_EQ(cups[1].Get(), second);
    EXPECT_EQ(second->indexAddress, 1);
    EXPECT_EQ(InteractiveObject::FirstByName("cup"), nullptr) << "names are compared with exact case";
}

TEST_F(InteractiveObjectTest, DestroyingAnObjectMovesTheLaterOnesUpAndDropsAnEmptyName) {
    InteractiveObject* first = Make("Cup");
    InteractiveObject* second = Make("Cup");
    Step();

    Engine::GameObject::DestroyImmediate(&first->gameObject());
    // With the first cup gone, the second moves from 1 to 0. A stale address would point past the
    // end of the list.
    EXPECT_EQ(second->indexAddress, 0);
    EXPECT_EQ(InteractiveObject::FirstByName("Cup"), second);

    Engine::GameObject::DestroyImmediate(&second->gameObject());
    // The name itself is dropped with its last object, so no empty list is left behind.
    EXPECT_FALSE(InteractiveObject::interactiveObjectIndex.contains("Cup"));
}

TEST_F(InteractiveObjectTest, AnObjectRenamedAfterIndexingLeavesTheListItWasIndexedIn) {
    InteractiveObject* first = Make("Cup");
    InteractiveObject* second = Make("Cup");
    Step();
    // The index still holds the object under "Cup", so its removal has to use the name it was
    // indexed under and not the current one.
    first->objectName = "Mug";

    Engine::GameObject::DestroyImmediate(&first->gameObject());
    const auto cups = InteractiveObject::LookupInteractiveObjectByName("Cup");
    ASSERT_EQ(cups.size(), 1u);
    EXPECT_EQ(cups[0].Get(), second);
    EXPECT_EQ(second->indexAddress, 0);
    EXPECT_FALSE(LoggedLine("InteractiveObject::Unload::"));
}

TEST_F(InteractiveObjectTest, AnObjectDestroyedBeforeTheEndOfItsFirstFrameIsNeverIndexed) {
    InteractiveObject* doomed = Make("Cup");
    Engine::GameObject::DestroyImmediate(&doomed->gameObject());
    // Gives the pending indexing time to run, which must then skip the destroyed object.
    Step(2);
    EXPECT_FALSE(InteractiveObject::interactiveObjectIndex.contains("Cup"));
}

TEST_F(InteractiveObjectTest, EveryVerbIsListedWhenAllAreAskedFor) {
    InteractiveObject* object = Make("Bin");
    object->canSmell = true;
    const auto names = [](const InteractiveObject::VerbTable& verbs) {
        std::vector<std::string> found;
        for (const auto& [verb, handler] : verbs)
            found.push_back(verb);
        return found;
    };
    EXPECT_EQ(names(object->getMenuOptions(false)), (std::vector<std::string>{"smell", "highlight"}))
        << "no one acting is offered the highlight";
    const auto all = object->getMenuOptions(true);
    EXPECT_EQ(names(all), (std::vector<std::string>{"examine", "smell", "highlight"}));
    // A listed verb can still be switched off: its handler then returns an empty string, while
    // smelling, which is on, returns its message.
    EXPECT_EQ(all[0].second(nullptr), "") << "examining is off";
    EXPECT_EQ(all[1].second(nullptr), "object smelled");
}

} // namespace
