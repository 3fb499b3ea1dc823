/*
 * Compares the build's target platform with three switches and, on a match, writes two flags to
 * the object the component sits on. The work happens once, in Start, and the fields registered by
 * name below supply its input.
 */
#include "core/DisableOnMobile.h"

#include "core/BuildInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Selectable.h"

namespace Velmora::Helpers {

ENGINE_REGISTER_TYPE(Velmora::Helpers::DisableOnMobile, Engine::Behaviour,
                     "Velmora.Helpers.DisableOnMobile") {
    type.Field("onAndroid", &DisableOnMobile::onAndroid)
        .Field("onIOS", &DisableOnMobile::onIOS)
        .Field("onOther", &DisableOnMobile::onOther)
        .Field("isAndroid", &DisableOnMobile::isAndroid)
        .Field("isIOS", &DisableOnMobile::isIOS)
        .Field("isOther", &DisableOnMobile::isOther)
        .Field("setActiveFlag", &DisableOnMobile::setActiveFlag)
        .Field("setInteractableFlag", &DisableOnMobile::setInteractableFlag);
}

void DisableOnMobile::Start() {
    const TargetPlatform platform = BuildInfo::targetPlatform();
    isAndroid = platform == TargetPlatform::Android;
    isIOS = platform == TargetPlatform::Ios;
    // Whatever is neither Android nor iOS counts as other, so exactly one of the three platform
    // flags is true from here on.
    isOther = !isAndroid && !isIOS;
    // Without a match nothing is touched: with onAndroid false and the other two true, an Android
    // build returns here and the object keeps its state.
    if (!((onAndroid && isAndroid) || (onIOS && isIOS) || (onOther && isOther))) return;
    // The selectable is optional; an object without one still gets its active state set.
    if (auto* selectable = GetComponent<Engine::Selectable>()) selectable->interactable = setInteractableFlag;
    gameObject().SetActive(setActiveFlag);
}

} // namespace Velmora::Helpers
