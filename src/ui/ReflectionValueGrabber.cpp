/*
 * Looks up a component by type name, finds a registered field or published static of it by name,
 * and converts what that member holds into the type a control asks for. OnManagerLoaded settles
 * the source object and has FindScript store the component; the ReadBoundValue overloads then
 * share ReadAs, which searches, reads and converts. The member found is kept in foundMember, which
 * also tells ReadAs whether an empty result means a missing member or an unreadable one.
 */
#include "ui/ReflectionValueGrabber.h"

#include "core/Globals.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::ReflectionValueGrabber, Engine::Behaviour, "Velmora.ReflectionValueGrabber") {
    type.Field("sourceTransform", &ReflectionValueGrabber::sourceTransform)
        .Field("scriptName", &ReflectionValueGrabber::scriptName)
        .Field("sourceScript", &ReflectionValueGrabber::sourceScript)
        .Field("nameOfProperty", &ReflectionValueGrabber::nameOfProperty)
        .Method("OnManagerLoaded", &ReflectionValueGrabber::OnManagerLoaded);
}

namespace {

using Engine::FieldValue;
using Engine::Log;

// Registered fields carry their value as text; statics carry their own type.
template <typename T> std::optional<T> Convert(const FieldValue& value) {
    // A static has to hold exactly T: a float static read as a whole number is not cast and gives
    // nothing. For T as text, this line also hands a registered field's text through unparsed.
    if (const T* same = std::get_if<T>(&value)) return *same;
    if (const auto* text = std::get_if<std::string>(&value)) {
        T parsed{};
        if (Engine::FieldCodec<T>::Read(*text, parsed)) return parsed;
    }
    return std::nullopt;
}

} // namespace

void ReflectionValueGrabber::Start() {
    OnManagerLoaded();
}

// Works when called more than once. If Start finds no main menu object, sourceTransform stays
// empty and a later call tries again; once it is set, a call only repeats the component search.
void ReflectionValueGrabber::OnManagerLoaded() {
    if (sourceTransform) {
        FindScript();
        return;
    }
    Engine::GameObject* mainMenu = Globals::MenuObject.Get();
    if (!mainMenu) {
        Log::Info(gameObject().name + "::ReflectionValueGrabber::OnManagerLoaded::No manager exists yet, "
                                      "will try again when it's loaded.");
        return;
    }
    sourceTransform = &mainMenu->transform();
    Log::Error(gameObject().name +
               "::ReflectionValueGrabber:OnManagerLoaded::No source transform set, assumed main menu.");
    FindScript();
}

Engine::Behaviour* ReflectionValueGrabber::FindSourceComponent() const {
    const Engine::Transform* source = sourceTransform.Get();
    if (!source) return nullptr;
    // The cast gives null both for no component and for one that is not a Behaviour, so FindScript
    // logs the two alike.
    return dynamic_cast<Engine::Behaviour*>(source->gameObject().GetComponent(scriptName));
}

void ReflectionValueGrabber::FindScript() {
    if (!sourceTransform) {
        Log::Error("ReflectionValueGrabber::FindScript::Source transform not set on " + gameObject().name);
        return;
    }
    // Assigned even when the search fails, so a script found earlier is not kept.
    sourceScript = FindSourceComponent();
    if (!sourceScript)
        Log::Error("ReflectionValueGrabber::FindScript::Couldn't find " + scriptName + " on " +
                   sourceTransform->gameObject().name);
}

// Registered fields (the type's, then each base's) come before the published statics, so a field
// hides a static of the same name.
std::optional<BoundMember> ReflectionValueGrabber::FindMember(const Engine::TypeDescriptor& type) const {
    // Goes from the type itself up to its bases, so a field of the derived type wins over a base's
    // of the same name. The stored pointer refers into the descriptor's list, which must not be
    // changed while foundMember is in use.
    for (const Engine::TypeDescriptor* t = &type; t; t = t->base())
        for (const auto& field : t->fields)
            if (field.name == nameOfProperty) return BoundMember{t, &field};
    for (const Engine::StaticFieldDescriptor* field : Engine::StaticFields::Of(type))
        if (field->name == nameOfProperty)
            return BoundMember{Engine::TypeRegistry::Find(field->owner), field};
    return std::nullopt;
}

// A later source may be of another type: an instance field is only read from the type declaring it.
bool ReflectionValueGrabber::FoundMemberFits(const Engine::TypeDescriptor& type) const {
    if (!foundMember) return false;
    if (std::holds_alternative<const Engine::StaticFieldDescriptor*>(foundMember->member)) return true;
    return foundMember->declaringType && type.IsSubclassOf(*foundMember->declaringType);
}

std::optional<FieldValue> ReflectionValueGrabber::SearchMembers() {
    const Engine::Behaviour* source = sourceScript.Get();
    if (!source) {
        Log::Error("ReflectionValueGrabber::SearchMembers::" + gameObject().name +
                   " couldn't find source script!");
        return std::nullopt;
    }
    const Engine::TypeDescriptor& type = source->GetType();
    // A failed search also empties foundMember, which ReadAs takes as a missing member.
    if (!FoundMemberFits(type)) foundMember = FindMember(type);
    if (!foundMember) return std::nullopt;
    return GetValue(*foundMember, *source);
}

std::optional<FieldValue> ReflectionValueGrabber::GetValue(const BoundMember& memberInfo,
                                                           const Engine::Component& forObject) {
    if (const auto* field = std::get_if<const Engine::StaticFieldDescriptor*>(&memberInfo.member))
        return (*field)->get();
    const Engine::FieldDescriptor* field = std::get<const Engine::FieldDescriptor*>(memberInfo.member);
    if (field->kind != Engine::FieldDescriptor::Kind::Value) {
        Log::Error("ReflectionValueGrabber::GetValue::Reading " + field->name +
                   " is not implemented: only single values can be read.");
        return std::nullopt;
    }
    // front() needs at least one text, so this relies on a Value field giving one.
    return field->getTexts(forObject).front();
}

template <typename T> bool ReflectionValueGrabber::ReadAs(T& out, const char* kind) {
    // Checked apart from the search, because SearchMembers gives nothing for a missing source and
    // for a missing member alike, and only the second may set the zero value.
    if (!sourceScript) {
        SearchMembers(); // reports the missing source
        return false;
    }
    const std::optional<FieldValue> value = SearchMembers();
    if (!value) {
        // A member that was found but could not be read is a failure, not a missing member.
        if (foundMember) return false;
        out = T{};
        return true;
    }
    if (const std::optional<T> converted = Convert<T>(*value)) {
        out = *converted;
        return true;
    }
    Log::Error(gameObject().name + "::ReflectionValueGrabber::SearchMembers::" + scriptName + "." +
               nameOfProperty + " is not " + kind + ".");
    return false;
}

bool ReflectionValueGrabber::ReadBoundValue(std::int32_t& out) {
    return ReadAs(out, "a whole number");
}
bool ReflectionValueGrabber::ReadBoundValue(float& out) {
    return ReadAs(out, "a decimal number");
}
bool ReflectionValueGrabber::ReadBoundValue(bool& out) {
    return ReadAs(out, "a flag");
}
bool ReflectionValueGrabber::ReadBoundValue(std::string& out) {
    return ReadAs(out, "a text");
}

} // namespace Velmora
