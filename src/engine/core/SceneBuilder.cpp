/*
 * Builds live objects from XML and writes live objects back to XML to copy them. Reading creates
 * the objects switched off, adds components and sets plain values, while references are only
 * queued in a Build. Finish binds that queue once the whole tree exists, then wakes the active
 * roots, so waking code finds its references set. Scenes, template instances and clones share this
 * path; a clone is first written out by WriteObject, with references inside the copied tree stored
 * as paths and others as indexes into a list of externals.
 */
#include "engine/core/SceneBuilder.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"

#include <algorithm>
#include <string>

namespace Engine {

// Sets an object's own flag without waking or stopping anything: built objects wake only once bound.
struct SceneBuilderAccess {
    static void SetActiveFlag(GameObject& object, bool active) { object.isActive = active; }
};

namespace {

// A reference field waiting for Finish. The component and context are weak handles, so an object
// destroyed before binding is noticed; the field pointer needs its type descriptor to outlive the
// build.
struct PendingReference {
    Ref<Component> component;
    const FieldDescriptor* field;
    Ref<GameObject> context;
    std::string path;
    std::string componentType;
    int external = -1; // index into the externals of a copy
};

// One build: the objects made, their references to bind, what "/" means, and the templates being
// instanced inside one another.
struct Build {
    // Non-owning: the scene or parent given at creation owns the objects. Absolute paths look here
    // before the loaded scenes.
    std::vector<GameObject*> roots;
    std::vector<PendingReference> references;
    // Belongs to the caller and must outlive Finish; null unless the build is a copy.
    const std::vector<Object*>* externals = nullptr;
    // Names of the templates open at this point, outermost first. Each successful EnterTemplate is
    // paired with a pop, so siblings may use the same template.
    std::vector<std::string> templateChain;
};

// Templates nested deeper than this are refused, like a template that instances itself: either
// would otherwise build until the stack runs out.
constexpr std::size_t MaxTemplateDepth = 32;

// Adds `stored` to the chain, or logs the chain and refuses it.
bool EnterTemplate(Build& build, const Template& stored, const GameObject& into) {
    // Only the open chain is searched: A > B > A is refused, while A holding two instances of B is
    // fine, since the first B was popped before the second begins.
    const bool cycle = std::ranges::find(build.templateChain, stored.name()) != build.templateChain.end();
    if (!cycle && build.templateChain.size() < MaxTemplateDepth) {
        build.templateChain.push_back(stored.name());
        return true;
    }
    std::string chain;
    for (const auto& name : build.templateChain)
        chain += name + " > ";
    Log::Error("SceneBuilder::ReadChildren::Template '" + stored.name() + "' is not instanced in " + into.name +
               (cycle ? ": it instances itself (" : ": templates nest too deeply (") + chain + stored.name() +
               ").");
    return false;
}

std::string Describe(const Component& component, std::string_view field) {
    return component.GetTypeName() + "." + std::string(field) + " on " + component.gameObject().name;
}

// A value attribute wins even when it is empty; the element's text counts only if the attribute is
// absent.
std::string ValueOf(const pugi::xml_node& element) {
    if (auto value = element.attribute("value")) return value.value();
    return element.text().get();
}

// A layer by number or by name; an unknown name keeps the layer it had.
void ReadLayer(const pugi::xml_node& element, GameObject& object) {
    const pugi::xml_attribute attribute = element.attribute("layer");
    if (!attribute) return;
    const std::string_view text = attribute.value();
    // Text made only of digits is taken as a number, so "8" sets layer 8 without a name lookup,
    // while "-1" is looked up as a name.
    if (!text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        object.layer = attribute.as_int(object.layer);
        return;
    }
    if (const int layer = LayerMask::NameToLayer(text); layer >= 0) {
        object.layer = layer;
        return;
    }
    Log::Warning("SceneBuilder::ReadLayer::No layer is named '" + std::string(text) + "' (object " + object.name +
                 ").");
}

void ReadTransform(const pugi::xml_node& element, Transform& transform) {
    // Absent attributes leave the target untouched. An instance element relies on this: it can
    // override the position alone and keep the template's rotation and scale. The codec is picked
    // from the target's own type, with the reference stripped.
    auto read = [&](const char* name, auto& target) {
        if (auto attribute = element.attribute(name))
            if (!FieldCodec<std::decay_t<decltype(target)>>::Read(attribute.value(), target))
                Log::Warning("SceneBuilder::ReadTransform::Can't read " + std::string(name) + " '" +
                             attribute.value() + "' of " + transform.name() + ".");
    };
    read("position", transform.localPosition);
    read("rotation", transform.localRotation);
    read("scale", transform.localScale);
}

void ReadField(const pugi::xml_node& element, Component& component, Build& build) {
    const std::string name = element.attribute("name").value();
    const FieldDescriptor* field = component.GetType().FindField(name);
    if (!field) {
        Log::Warning("SceneBuilder::ReadField::No field " + Describe(component, name) + ".");
        return;
    }
    // Sets a plain value at once through the field's text setter. For lists it runs once per item,
    // and an item that can't be read is reported without stopping the rest.
    auto addValue = [&](const pugi::xml_node& source) {
        const std::string text = ValueOf(source);
        if (!field->setText || !field->setText(component, text))
            Log::Warning("SceneBuilder::ReadField::" + Describe(component, name) + " can't take '" + text +
                         "'.");
    };
    // Only records where the reference should point, as the target may not have been built yet.
    // Without an external attribute the index is -1, which sends binding to the path.
    auto addReference = [&](const pugi::xml_node& source) {
        PendingReference pending{Ref<Component>(&component),
                                 field,
                                 Ref<GameObject>(&component.gameObject()),
                                 source.attribute("ref").value(),
                                 source.attribute("component").value(),
                                 source.attribute("external").as_int(-1)};
        build.references.push_back(std::move(pending));
    };
    using Kind = FieldDescriptor::Kind;
    switch (field->kind) {
    case Kind::Value:
        addValue(element);
        break;
    case Kind::Reference:
        addReference(element);
        break;
    case Kind::ValueList:
        // Empties the list first, so items written in the data replace any defaults the component
        // came with instead of following them.
        field->clearList(component);
        for (auto item : element.children("item"))
            addValue(item);
        break;
    case Kind::ReferenceList:
        // The list is emptied now but filled in Finish, one setReference call per item in document
        // order.
        field->clearList(component);
        for (auto item : element.children("item"))
            addReference(item);
        break;
    case Kind::RecordList:
        field->clearList(component);
        for (auto item : element.children()) {
            // Any element name is accepted as a record and passed on as its kind; text and
            // comments between records are skipped.
            if (item.type() != pugi::node_element) continue;
            FieldRecord record{item.name(), {}};
            for (auto attribute : item.attributes())
                record.attributes.emplace_back(attribute.name(), attribute.value());
            if (!field->addRecord(component, record))
                Log::Warning("SceneBuilder::ReadField::" + Describe(component, name) + " can't take a '" +
                             record.element + "' record.");
        }
        break;
    }
}

void ReadComponent(const pugi::xml_node& element, GameObject& object, Build& build) {
    const std::string typeName = element.attribute("type").value();
    const TypeDescriptor* type = TypeRegistry::Find(typeName);
    if (!type) {
        Log::Error("SceneBuilder::ReadComponent::Unknown component type '" + typeName + "' on " +
                   object.name + ".");
        return;
    }
    // The object already has its Transform, so data for that type fills the existing one instead
    // of adding a second.
    Component* component = type->type == typeid(Transform) ? &object.transform() : object.AddComponent(*type);
    if (!component) return;
    // Only a Behaviour can be switched off; on other components the attribute has no effect.
    // Without the attribute the component's own default stays.
    if (auto enabled = element.attribute("enabled"))
        if (auto* behaviour = dynamic_cast<Behaviour*>(component))
            behaviour->SetEnabled(enabled.as_bool(true));
    for (auto field : element.children("field"))
        ReadField(field, *component, build);
}

// Declared ahead because ReadObject and ReadChildren call each other to descend through nested
// objects.
GameObject* ReadObject(const pugi::xml_node& element, GameObject& object, Build& build);

// Handles components, nested objects and template instances in document order, and ignores
// elements of other names. An unknown or refused template is logged and skipped, and its siblings
// are still built.
void ReadChildren(const pugi::xml_node& element, GameObject& object, Build& build) {
    for (auto child : element.children()) {
        const std::string_view kind = child.name();
        if (kind == "component") {
            ReadComponent(child, object, build);
        } else if (kind == "object") {
            ReadObject(child, *GameObject::Create(child.attribute("name").value(), &object.transform()),
                       build);
        } else if (kind == "instance") {
            const Template* stored = Template::Find(child.attribute("template").value());
            if (!stored) {
                Log::Error("SceneBuilder::ReadChildren::No template '" +
                           std::string(child.attribute("template").value()) + "' for " + object.name + ".");
                continue;
            }
            if (!EnterTemplate(build, *stored, object)) continue;
            const auto templateElement = stored->objectElement();
            // A merged template adds its root's components and children to this object, so that
            // components which must share one object can still be stored apart.
            if (child.attribute("merge").as_bool(false)) {
                // Only what is inside the template's root is read, so the root's own name, tag,
                // layer, transform and active flag are ignored for a merge.
                ReadChildren(templateElement, object, build);
            } else {
                GameObject& made =
                    *GameObject::Create(templateElement.attribute("name").value(), &object.transform());
                ReadObject(templateElement, made, build);
                // The instance's own attributes are applied after the template's and so win over
                // them. References are bound later still, so paths must use the new name: a "Door"
                // instanced as "LeftDoor" is found as "LeftDoor".
                if (auto name = child.attribute("name")) made.name = name.value();
                if (auto active = child.attribute("active"))
                    SceneBuilderAccess::SetActiveFlag(made, active.as_bool(true));
                ReadTransform(child, made.transform());
            }
            // Closes the template opened above. Leaving it in place would make the next sibling
            // instance of the same template look like a cycle.
            build.templateChain.pop_back();
        }
    }
}

GameObject* ReadObject(const pugi::xml_node& element, GameObject& object, Build& build) {
    // Objects are made switched off and switched on once everything is bound.
    object.SetActive(false);
    // A missing tag attribute leaves the tag the object was created with.
    if (auto tag = element.attribute("tag")) object.tag = tag.value();
    ReadLayer(element, object);
    ReadTransform(element, object.transform());
    ReadChildren(element, object, build);
    // Sets the stored flag only, after the children are in place; the wake-up itself is left to
    // Finish.
    SceneBuilderAccess::SetActiveFlag(object, element.attribute("active").as_bool(true));
    return &object;
}

GameObject* FindChildPath(GameObject& from, std::string_view path) {
    Transform* found = from.transform().FindRelative(path);
    return found ? &found->gameObject() : nullptr;
}

// A path without a leading slash starts at the object that holds the component. With one, its
// first part names a root: "/Level/Door/Handle" looks for a root called "Level" and then for
// "Door/Handle" below it.
GameObject* ResolvePath(const PendingReference& pending, const Build& build) {
    std::string_view path = pending.path;
    if (path.empty() || path.front() != '/')
        return pending.context ? FindChildPath(*pending.context, path) : nullptr;
    path.remove_prefix(1);
    const auto slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    const std::string_view rest =
        slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    // The build's own roots come first, so a clone's reference to "/Door/Handle" finds the copy's
    // handle and not the one in the original, which has the same name.
    std::vector<GameObject*> candidates = build.roots;
    for (Scene* scene : World::Current().loadedScenes())
        for (GameObject* root : scene->GetRootGameObjects())
            candidates.push_back(root);
    // Root names may repeat. When the rest of the path isn't found under one root, the search goes
    // on to the next of that name.
    for (GameObject* root : candidates)
        if (root->name == rootName)
            if (GameObject* found = FindChildPath(*root, rest)) return found;
    return nullptr;
}

// Chooses each target from the externals if the index is in range, otherwise by path. With
// neither, the target stays null and setReference is called with null, which is how a copied empty
// reference is carried over.
void BindReferences(Build& build) {
    for (const auto& pending : build.references) {
        Component* component = pending.component.Get();
        // The component may have been destroyed since its reference was queued.
        if (!component) continue;
        Object* target = nullptr;
        if (pending.external >= 0 && build.externals &&
            pending.external < static_cast<int>(build.externals->size())) {
            target = (*build.externals)[pending.external];
        } else if (!pending.path.empty()) {
            GameObject* object = ResolvePath(pending, build);
            if (object && !pending.componentType.empty()) {
                // The path leads to the object; the stored type name then picks the component on
                // it. Without a type name the object itself is the target.
                target = object->GetComponent(pending.componentType);
            } else {
                target = object;
            }
            if (!target) {
                Log::Warning("SceneBuilder::BindReferences::" + Describe(*component, pending.field->name) +
                             " refers to missing '" + pending.path + "'.");
                // A path that leads nowhere is skipped after the warning: a single reference keeps
                // its present value, and a reference list gets no entry for that item.
                continue;
            }
        }
        if (!pending.field->setReference(*component, target))
            Log::Warning("SceneBuilder::BindReferences::" + Describe(*component, pending.field->name) +
                         " can't refer to '" + pending.path + "'.");
    }
}

// Binds, then wakes the built roots that are switched on.
void Finish(Build& build) {
    // Must come before any waking, since woken components may use their references at once. It
    // covers the whole build, so roots can refer to one another.
    BindReferences(build);
    for (GameObject* root : build.roots) {
        Ref<GameObject> alive(root);
        if (alive && root->activeInHierarchy()) World::Current().ActivationChanged(*root, true);
    }
}

GameObject* BuildOne(const pugi::xml_node& element, Transform* parent, const Vector3* position,
                     const Quaternion* rotation, const std::vector<Object*>* externals,
                     const Template* original = nullptr) {
    Build build;
    build.externals = externals;
    // Counting the original as the first open template catches one that instances itself already
    // at its first nested instance.
    if (original) build.templateChain.push_back(original->name());
    GameObject* made = GameObject::Create(element.attribute("name").value(), parent);
    build.roots.push_back(made);
    ReadObject(element, *made, build);
    // World placement is set after the data, so it overrides the stored transform, and before
    // Finish, so components wake at their final place.
    if (position) made->transform().SetPosition(*position);
    if (rotation) made->transform().SetRotation(*rotation);
    Finish(build);
    return made;
}

// Writes `object` as scene data; references into `root`'s tree become paths from "/", others externals.
void WriteObject(const GameObject& object, const GameObject& root, pugi::xml_node out,
                 std::vector<Object*>& externals) {
    out.append_attribute("name") = object.name.c_str();
    out.append_attribute("tag") = object.tag.c_str();
    out.append_attribute("layer") = object.layer;
    out.append_attribute("active") = object.activeSelf();
    for (const auto& component : object.components()) {
        const TypeDescriptor& type = component->GetType();
        auto element = out.append_child("component");
        element.append_attribute("type") = type.fullName.c_str();
        // Walks from the component's own type up through its bases, because each descriptor lists
        // only the fields declared at its level.
        for (const TypeDescriptor* t = &type; t; t = t->base()) {
            for (const auto& field : t->fields) {
                auto fieldElement = element.append_child("field");
                fieldElement.append_attribute("name") = field.name.c_str();
                auto writeReference = [&](pugi::xml_node into, Object* target) {
                    // Writes no attributes for a null target, which reads back as an empty path
                    // with index -1 and so binds to null.
                    if (!target) return;
                    GameObject* targetObject = dynamic_cast<GameObject*>(target);
                    auto* targetComponent = dynamic_cast<Component*>(target);
                    // A component is stored as its object's path plus its type name, so its object
                    // decides whether it lies inside the copied tree.
                    if (targetComponent) targetObject = &targetComponent->gameObject();
                    if (targetObject && targetObject->transform().IsChildOf(root.transform())) {
                        std::string path = "/" + root.name;
                        // Cuts the root's own path off the front of the target's. With the root at
                        // "Level/Door" and the target at "Level/Door/Handle", what is left is
                        // "/Handle", and the reference becomes "/Door/Handle".
                        std::string below =
                            targetObject->transform().Path().substr(root.transform().Path().size());
                        into.append_attribute("ref") = (path + below).c_str();
                        if (targetComponent)
                            into.append_attribute("component") = targetComponent->GetType().fullName.c_str();
                    } else {
                        // The size before the push is the index the target is about to get.
                        // Targets that are neither objects nor components, or lie outside the
                        // tree, end up here.
                        into.append_attribute("external") = static_cast<int>(externals.size());
                        externals.push_back(target);
                    }
                };
                using Kind = FieldDescriptor::Kind;
                if (field.kind == Kind::Value) {
                    fieldElement.append_attribute("value") = field.getTexts(*component).front().c_str();
                } else if (field.kind == Kind::ValueList) {
                    for (const auto& text : field.getTexts(*component))
                        fieldElement.append_child("item").append_attribute("value") = text.c_str();
                } else if (field.kind == Kind::Reference) {
                    writeReference(fieldElement, field.getReferences(*component).front());
                } else if (field.kind == Kind::RecordList) {
                    for (const auto& record : field.getRecords(*component)) {
                        auto item = fieldElement.append_child(record.element.c_str());
                        for (const auto& [key, value] : record.attributes)
                            item.append_attribute(key.c_str()) = value.c_str();
                    }
                } else {
                    // A null entry still gets its item, so the copied list keeps its length and
                    // the positions of its other entries.
                    for (Object* target : field.getReferences(*component)) {
                        auto item = fieldElement.append_child("item");
                        if (target)
                            writeReference(item, target);
                        else
                            item.append_attribute("external") = -1;
                    }
                }
            }
        }
    }
    for (const auto& child : object.childObjects())
        WriteObject(*child, root, out.append_child("object"), externals);
}

} // namespace

bool SceneBuilder::BuildScene(const pugi::xml_node& sceneElement, Scene& scene) {
    Build build;
    // Every root is created and read before the single Finish below, so an object may refer to one
    // in a root that comes later in the data.
    for (auto element : sceneElement.children("object")) {
        GameObject* made = GameObject::Create(element.attribute("name").value(), scene);
        build.roots.push_back(made);
        ReadObject(element, *made, build);
    }
    Finish(build);
    // Problems in the data, such as unknown component types or missing templates, are logged along
    // the way and don't change this result.
    return true;
}

GameObject* SceneBuilder::Instantiate(const Template& original, Transform* parent, const Vector3* position,
                                      const Quaternion* rotation) {
    return BuildOne(original.objectElement(), parent, position, rotation, nullptr, &original);
}

GameObject* SceneBuilder::Clone(const GameObject& original, Transform* parent, const Vector3* position,
                                const Quaternion* rotation) {
    pugi::xml_document data;
    std::vector<Object*> externals;
    auto element = data.append_child("object");
    // The original serves as both the object to write and the root, so references within it will
    // point into the copy, while those leading out keep their present targets.
    WriteObject(original, original, element, externals);
    // A copy made without a position keeps the original's world pose.
    const Vector3 keptPosition = original.transform().position();
    const Quaternion keptRotation = original.transform().rotation();
    // The XML, the externals and the kept pose are locals passed by pointer or handle; binding
    // finishes inside this call, so they live long enough.
    return BuildOne(element, parent, position ? position : &keptPosition, rotation ? rotation : &keptRotation,
                    &externals);
}

} // namespace Engine
