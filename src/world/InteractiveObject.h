#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Velmora {

class Highlighter;
class TakeableObject;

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
    // The caption the learner sees.
    std::string displayName;
    bool canExamine = false;
    bool canSmell = false;
    std::string examineText = "object examined";
    std::string smellText = "object smelled";
    bool isSelected = false;
    Engine::Color highlightColor{0.6f, 1.f, 0.6f, 1.f};
    // The verb a tap runs at once in the gamer scheme.
    std::string defaultBehaviour = "examine";
    bool instantiated = false;
    // Highlight and taps have effect.
    bool canInteract = true;
    Engine::Ref<Highlighter> ogr;
    // Never run a verb at once; always show the menu.
    bool alwaysContextMenu = false;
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
    virtual void highlight();
    virtual void unhighlight();
    // Same `objectName`, exact case.
    virtual bool Equals(const InteractiveObject* obj) const;
    // The player hands this object `t`.
    virtual void Given(TakeableObject* t);
    // The caption of this carried object over `target`: verb, this caption, preposition, target.
    virtual std::string GetVerb(InteractiveObject* target);
    virtual std::string GetPreposition(InteractiveObject* target);
    // Uses this carried object on `target` (none: only puts it down).
    virtual std::string UseOn(InteractiveObject* target);
    // Enters the index at the end of the frame, under the name the object has by then.
    virtual Engine::Routine Index();
    // Leaves the index.
    virtual void Unload();
    virtual void OnLanguageChanged();
    // `displayName` from the translation of "Objects/" + `objectName`.
    void DoTranslation();

    // The objects registered under `ioName`; an empty list, logged, when there are none.
    static std::vector<Engine::Ref<InteractiveObject>>
    LookupInteractiveObjectByName(const std::string& ioName);
    // The first live object registered under `ioName`, or null.
    static InteractiveObject* FirstByName(const std::string& ioName);

protected:
    // The player's avatar acts on the object, rather than a character or no one.
    bool PlayerActs() const;

    Engine::Ref<Engine::GameObject> startInteractingEntity;
    Engine::Vector3 startPosition{};
    Engine::Quaternion startRotation = Engine::IdentityRotation();

private:
    // The name the object went into the index under; `objectName` may change after that.
    std::string indexedName;
};

} // namespace Velmora
