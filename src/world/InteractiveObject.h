#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Velmora {

// Something in the scene the learner, or a character, can act on through its verbs. Objects are
// indexed by `objectName` so that scripts can reach them by name.
class InteractiveObject : public Engine::Behaviour {
public:
    // A verb's handler takes the optional target and returns a text for the learner.
    using VerbHandler = std::function<std::string(InteractiveObject* target)>;
    // Verbs in the order they are offered.
    using VerbTable = std::vector<std::pair<std::string, VerbHandler>>;

    // Every indexed object by name (exact case); several objects may share a name.
    inline static std::map<std::string, std::vector<Engine::Ref<InteractiveObject>>> interactiveObjectIndex;

    // Who acts on the object now: the player's avatar or a character's object.
    Engine::Ref<Engine::GameObject> interactingEntity;
    std::string objectName;
    bool canExamine = false;
    bool canSmell = false;
    std::string examineText = "object examined";
    std::string smellText = "object smelled";
    bool isIndexed = true;
    std::int32_t indexAddress = 0;
    bool hasBeenIndexed = false;

    void Awake() override;
    void OnDestroy() override;

    // Back to the state recorded when the object woke, so that a scenario started in the scene
    // already loaded finds it as the scene made it. Objects kept out of the index are left alone.
    virtual void ResetState();

    // A new table on every call; `fetchAll` lists every verb whatever its condition.
    virtual VerbTable getMenuOptions(bool fetchAll);
    std::string examine(InteractiveObject* target);
    std::string smell(InteractiveObject* target);
    // Enters the index at the end of the frame, under the name the object has by then.
    virtual Engine::Routine Index();
    // Leaves the index.
    virtual void Unload();

    // The objects registered under `ioName`; an empty list, logged, when there are none.
    static std::vector<Engine::Ref<InteractiveObject>>
    LookupInteractiveObjectByName(const std::string& ioName);
    // The first live object registered under `ioName`, or null.
    static InteractiveObject* FirstByName(const std::string& ioName);

protected:
    Engine::Ref<Engine::GameObject> startInteractingEntity;
    Engine::Vector3 startPosition{};
    Engine::Quaternion startRotation = Engine::IdentityRotation();
};

} // namespace Velmora
