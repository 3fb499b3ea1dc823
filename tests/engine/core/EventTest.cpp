/*
 * Pins down what Event guarantees when handlers change the event, or destroy its owner, while
 * Invoke is still running. Handlers append to the shared list heard, so its contents show which
 * ones ran and in what order. Removals take effect within the running Invoke, while additions wait
 * for the next one.
 */
#include "engine/core/Event.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

using namespace Engine;
using ::testing::ElementsAre;

namespace {

class Announcer : public Behaviour {
public:
    Event<const std::string&> said;
};

ENGINE_REGISTER_TYPE(Announcer, Engine::Behaviour, "Testing.Announcer") {}

class Events : public Testing::EngineTest {
protected:
    std::vector<std::string> heard;
};

TEST_F(Events, AHandlerMayDestroyTheEventsOwner) {
    GameObject* object = GameObject::Create("Announcer");
    auto* announcer = object->AddComponent<Announcer>();
    GameObject* listener = GameObject::Create("Listener");
    auto* listening = listener->AddComponent<Announcer>();

    // The captures refer to the test's own variables, not to the announcer, so they stay valid
    // after the object and its event are gone.
    announcer->said.Subscribe([&](const std::string& word) {
        heard.push_back("first " + word);
        Object::DestroyImmediate(object);
    });
    // Subscribed with the owner that goes: dropped with it, never called.
    announcer->said.Subscribe(*announcer, [&](const std::string&) { heard.push_back("owner's own"); });
    // Bound to a component on another object, which survives, so this handler still runs after the
    // event's owner is destroyed.
    announcer->said.Subscribe(*listening, [&](const std::string& word) { heard.push_back("listener " + word); });
    announcer->said.Subscribe([&](const std::string& word) { heard.push_back("last " + word); });

    const std::string word = "hello";
    announcer->said.Invoke(word);
    EXPECT_THAT(heard, ElementsAre("first hello", "listener hello", "last hello"));
}

TEST_F(Events, HandlersMaySubscribeAndUnsubscribeWhileItRuns) {
    Event<int> changed;
    Event<int>::Id later = 0;
    Event<int>::Id self = 0;
    changed.Subscribe([&](int value) {
        heard.push_back("first " + std::to_string(value));
        // In the second Invoke this id has already been removed, and removing it again changes
        // nothing.
        changed.Unsubscribe(later);
        // Invoke(1) adds one handler that first speaks in Invoke(2). The one added during
        // Invoke(2) stays silent, so "added 2" appears once.
        changed.Subscribe([&](int v) { heard.push_back("added " + std::to_string(v)); });
    });
    // self is captured by reference because its value is assigned only after Subscribe returns.
    // note is owned by the closure, so reading it after Unsubscribe shows that the closure
    // outlives its entry.
    self = changed.Subscribe([&, note = std::string("self ")](int value) {
        changed.Unsubscribe(self); // its own entry goes; it runs to its end all the same
        heard.push_back(note + std::to_string(value));
    });
    later = changed.Subscribe([&](int) { heard.push_back("removed before its turn"); });

    changed.Invoke(1);
    EXPECT_THAT(heard, ElementsAre("first 1", "self 1"));
    heard.clear();
    changed.Invoke(2);
    EXPECT_THAT(heard, ElementsAre("first 2", "added 2"));

    heard.clear();
    changed.Clear();
    // Clearing from inside a handler also drops those still waiting in the same pass.
    changed.Subscribe([&](int) { changed.Clear(); });
    changed.Subscribe([&](int) { heard.push_back("cleared away"); });
    changed.Invoke(3);
    EXPECT_TRUE(heard.empty());
}

} // namespace
