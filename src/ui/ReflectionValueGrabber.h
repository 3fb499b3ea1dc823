#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticFields.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

#include <optional>
#include <string>
#include <variant>

namespace Velmora {

// A registered field (or property) of a component type, or a static field it publishes, with the
// type that declares it.
struct BoundMember {
    const Engine::TypeDescriptor* declaringType = nullptr;
    std::variant<const Engine::FieldDescriptor*, const Engine::StaticFieldDescriptor*> member;
};

// Shows a stored value in a control by name: the component type `scriptName` on the source object
// (the main menu object unless `sourceTransform` says otherwise) and its field `nameOfProperty`,
// instance or static. Settings menus keep their values in statics, so their controls need no code
// that copies the values in.
class ReflectionValueGrabber : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Transform> sourceTransform;
    std::string scriptName;
    Engine::Ref<Engine::Behaviour> sourceScript;
    std::string nameOfProperty;
    // Found once and reused for every later read of a source of the declaring type.
    std::optional<BoundMember> foundMember;

    void Start() override;
    // Also the message the game-system loader sends once the managers exist.
    virtual void OnManagerLoaded();
    void FindScript();
    // The bound value; nothing without a source script or a member of that name.
    std::optional<Engine::FieldValue> SearchMembers();
    // A registered field gives its text; only single values can be read.
    static std::optional<Engine::FieldValue> GetValue(const BoundMember& memberInfo,
                                                      const Engine::Component& forObject);

protected:
    // The behaviour of type `scriptName` on the source object, none without a source object.
    Engine::Behaviour* FindSourceComponent() const;

    // Reads the bound value as `out`: a missing member gives the type's zero. False (logged), with
    // `out` as it was, when there is no source script or the member cannot be read or is of another
    // kind, so the control keeps what it shows.
    bool ReadBoundValue(std::int32_t& out);
    bool ReadBoundValue(float& out);
    bool ReadBoundValue(bool& out);
    bool ReadBoundValue(std::string& out);

private:
    template <typename T> bool ReadAs(T& out, const char* kind);
    std::optional<BoundMember> FindMember(const Engine::TypeDescriptor& type) const;
    bool FoundMemberFits(const Engine::TypeDescriptor& type) const;
};

} // namespace Velmora
