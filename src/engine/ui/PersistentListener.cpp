/*
 * Turns listener records from scene data into calls on components, and back into records.
 * FromRecord keeps paths and names as text; nothing is looked up until Invoke, which resolves
 * object, component and method in turn and stops with a warning at the first that fails. The value
 * passed is then the event's own or the stored text converted to the kind the method takes.
 */
#include "engine/ui/PersistentListener.h"

#include "engine/core/FieldCodec.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/text/InvariantNumber.h"

namespace Engine {

namespace {

GameObject* FindRelative(GameObject* from, std::string_view path) {
    // A null start gives null, which Invoke reports as a missing object.
    Transform* found = from ? from->transform().FindRelative(path) : nullptr;
    return found ? &found->gameObject() : nullptr;
}

} // namespace

bool PersistentListener::FromRecord(const FieldRecord& record, GameObject& owner, PersistentListener& out) {
    if (record.element != "listener" || record.Get("method").empty()) return false;
    // An absent target becomes ".", and ToRecord writes that out, so a record without the
    // attribute gains it.
    out.target = record.Has("target") ? std::string(record.Get("target")) : ".";
    out.component = record.Get("component");
    out.method = record.Get("method");
    out.argument = record.Get("argument");
    out.argumentComponent = record.Get("argumentComponent");
    bool dynamic = false;
    // An absent flag means false, but an unreadable one rejects the record. By then `out` is
    // partly filled, so it is meaningful only when the result is true.
    if (record.Has("dynamic") && !FieldCodec<bool>::Read(record.Get("dynamic"), dynamic)) return false;
    out.dynamic = dynamic;
    out.context = Ref<GameObject>(&owner);
    return true;
}

FieldRecord PersistentListener::ToRecord() const {
    FieldRecord record{"listener", {{"target", target}, {"method", method}}};
    // Empty parts and a false flag are left out, which FromRecord reads back as the same values.
    if (!component.empty()) record.attributes.emplace_back("component", component);
    if (!argument.empty()) record.attributes.emplace_back("argument", argument);
    if (!argumentComponent.empty()) record.attributes.emplace_back("argumentComponent", argumentComponent);
    if (dynamic) record.attributes.emplace_back("dynamic", "True");
    return record;
}

GameObject* PersistentListener::ResolveTarget() const {
    std::string_view path = target;
    if (path.empty() || path.front() != '/') return FindRelative(context.Get(), path);
    // The slash only selects the search from the roots: "/Canvas/Panel" is looked up as
    // "Canvas/Panel".
    path.remove_prefix(1);
    return GameObject::Find(path);
}

bool PersistentListener::ReadArgument(MethodDescriptor::Argument kind, MessageArgument& out) const {
    using Argument = MethodDescriptor::Argument;
    switch (kind) {
    case Argument::None:
        out = std::monostate{};
        return true;
    case Argument::Text:
        out = argument;
        return true;
    case Argument::Number:
        if (auto number = InvariantNumber::ParseDouble(argument)) {
            out = *number;
            return true;
        }
        return false;
    case Argument::Boolean: {
        bool flag = false;
        if (!FieldCodec<bool>::Read(argument, flag)) return false;
        out = flag;
        return true;
    }
    case Argument::Object:
        // An empty argument is a valid null object, while a path or component that is not found
        // fails the read, so the method is not called with null in its place.
        if (argument.empty()) {
            out = static_cast<Object*>(nullptr);
            return true;
        }
        if (GameObject* object = FindRelative(context.Get(), argument)) {
            if (argumentComponent.empty()) {
                out = static_cast<Object*>(object);
                return true;
            }
            Component* component = object->GetComponent(argumentComponent);
            out = static_cast<Object*>(component);
            return component != nullptr;
        }
        return false;
    }
    return false;
}

void PersistentListener::Invoke(const MessageArgument& eventValue) const {
    const std::string described = component + "." + method + " on '" + target + "'";
    GameObject* object = ResolveTarget();
    if (!object) {
        Log::Warning("PersistentListener::Invoke::No object for " + described + ".");
        return;
    }
    // An empty component name finds no receiver and ends in the same warning as a missing
    // component.
    Component* receiver = component.empty() ? nullptr : object->GetComponent(component);
    if (!receiver) {
        Log::Warning("PersistentListener::Invoke::No component for " + described + ".");
        return;
    }
    const MethodDescriptor* found = receiver->GetType().FindMethod(method);
    if (!found) {
        Log::Warning("PersistentListener::Invoke::No method for " + described + ".");
        return;
    }
    MessageArgument value;
    // The stored argument is read only for a fixed call; a dynamic listener ignores one left in
    // its record.
    if (dynamic) {
        value = eventValue;
    } else if (!ReadArgument(found->argument, value)) {
        Log::Warning("PersistentListener::Invoke::Can't read argument '" + argument + "' for " + described +
                     ".");
        return;
    }
    found->invoke(*receiver, value);
}

} // namespace Engine
