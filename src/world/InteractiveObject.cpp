#include "world/InteractiveObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/StaticResets.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

#include <algorithm>

namespace Velmora {

using Engine::Log;

ENGINE_REGISTER_TYPE(Velmora::InteractiveObject, Engine::Behaviour, "Velmora.InteractiveObject") {
    type.Field("objectName", &InteractiveObject::objectName)
        .Field("canExamine", &InteractiveObject::canExamine)
        .Field("canSmell", &InteractiveObject::canSmell)
        .Field("examineText", &InteractiveObject::examineText)
        .Field("smellText", &InteractiveObject::smellText)
        .Field("isIndexed", &InteractiveObject::isIndexed);
}

namespace {
[[maybe_unused]] Engine::StaticReset resetIndex{[] { InteractiveObject::interactiveObjectIndex.clear(); }};
} // namespace

void InteractiveObject::Awake() {
    hasBeenIndexed = false;
    startInteractingEntity = interactingEntity;
    startPosition = transform().position();
    startRotation = transform().rotation();
    StartCoroutine(Index());
}

void InteractiveObject::ResetState() {
    if (!isIndexed) return;
    interactingEntity = startInteractingEntity;
    transform().SetPositionAndRotation(startPosition, startRotation);
}

void InteractiveObject::OnDestroy() {
    Unload();
}

InteractiveObject::VerbTable InteractiveObject::getMenuOptions(bool fetchAll) {
    VerbTable verbs;
    if (canExamine || fetchAll)
        verbs.emplace_back("examine", [this](InteractiveObject* t) { return examine(t); });
    if (canSmell || fetchAll) verbs.emplace_back("smell", [this](InteractiveObject* t) { return smell(t); });
    return verbs;
}

std::string InteractiveObject::examine(InteractiveObject*) {
    return canExamine ? examineText : "";
}

std::string InteractiveObject::smell(InteractiveObject*) {
    return canSmell ? smellText : "";
}

Engine::Routine InteractiveObject::Index() {
    // An object made and named in the same frame is indexed under its final name.
    co_await Engine::EndOfFrame();
    if (!isIndexed) co_return;
    if (objectName.empty()) {
        Log::Error("InteractiveObject::Index::Indexing an object with no objectName. This shouldn't happen.");
        objectName = "no_name";
    }
    auto& list = interactiveObjectIndex[objectName];
    if (std::find(list.begin(), list.end(), this) == list.end()) {
        list.emplace_back(this);
        indexAddress = static_cast<std::int32_t>(list.size()) - 1;
    }
    hasBeenIndexed = true;
}

void InteractiveObject::Unload() {
    if (!hasBeenIndexed) return;
    hasBeenIndexed = false;
    const auto found = interactiveObjectIndex.find(objectName);
    if (found == interactiveObjectIndex.end()) {
        Log::Error("InteractiveObject::Unload:: " + objectName + " is not in the index.");
        return;
    }
    auto& list = found->second;
    if (indexAddress < 0 || static_cast<std::size_t>(indexAddress) >= list.size()) {
        Log::Error("InteractiveObject::Unload::Index address less than zero? What? " + objectName);
        return;
    }
    for (std::size_t i = static_cast<std::size_t>(indexAddress) + 1; i < list.size(); ++i)
        if (InteractiveObject* later = list[i].Get()) --later->indexAddress;
    list.erase(list.begin() + indexAddress);
    if (list.empty()) interactiveObjectIndex.erase(found);
}

std::vector<Engine::Ref<InteractiveObject>>
InteractiveObject::LookupInteractiveObjectByName(const std::string& ioName) {
    const auto found = interactiveObjectIndex.find(ioName);
    if (found == interactiveObjectIndex.end()) {
        Log::Info("Scenario::LookupInteractiveObjectByName::Couldn't find an InteractiveObject by name " +
                  ioName);
        return {};
    }
    return found->second;
}

InteractiveObject* InteractiveObject::FirstByName(const std::string& ioName) {
    const std::vector<Engine::Ref<InteractiveObject>> found = LookupInteractiveObjectByName(ioName);
    return found.empty() ? nullptr : found.front().Get();
}

} // namespace Velmora
