#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MessageArgument.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

#include <string>

namespace Engine {

// A listener written in scene data: a registered method of a component on an object found by path
// (relative to the event's owner, ".." its parent, "/" from a root), called with a fixed argument or,
// when `dynamic`, with the event's own value.
//   <listener target="../Panel" component="Velmora.MainMenu" method="open" argument="True"/>
struct PersistentListener {
    std::string target;
    std::string component;
    std::string method;
    std::string argument;
    // With an object argument: the component of that class on it, for objects that hold several.
    std::string argumentComponent;
    bool dynamic = false;
    Ref<GameObject> context; // the object the path starts from

    static bool FromRecord(const FieldRecord& record, GameObject& owner, PersistentListener& out);
    FieldRecord ToRecord() const;

    // Finds the target now (objects may have moved since the scene was built) and calls it;
    // a missing object, component or method is logged and skipped.
    void Invoke(const MessageArgument& eventValue) const;

private:
    GameObject* ResolveTarget() const;
    bool ReadArgument(MethodDescriptor::Argument kind, MessageArgument& out) const;
};

} // namespace Engine
