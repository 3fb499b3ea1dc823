#include "pharmacy/TakeableProduct.h"

#include "core/SafeLocalize.h"
#include "core/XmlHelper.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "pharmacy/InstructionsLabel.h"
#include "scenario/Score.h"
#include "world/Conversationalist.h"

namespace Calyra {

ENGINE_REGISTER_TYPE(Calyra::TakeableProduct, Engine::Behaviour, "Calyra.TakeableProduct") {
    type.Field("id", &TakeableProduct::id).Field("objectName", &TakeableProduct::objectName);
}

void TakeableProduct::LoadFromXml(pugi::xml_node node) {
    using Velmora::Helpers::XmlHelper;
    if (!node) {
        Engine::Log::Error("TakeableProduct::LoadFromXml::Could not load product. Passed XmlNode was null.");
        return;
    }
    id = XmlHelper::CheckAndSetString(node, "@id", false);
    shelf = XmlHelper::CheckAndSetInt(node, "shelf", false);
    ATCcode = XmlHelper::CheckAndSetString(node, "ATCcode", false);
    packSize = XmlHelper::CheckAndSetString(node, "pack_size", false);
    productName = XmlHelper::CheckAndSetString(node, "name", false);
    objectName = productName + " [" + packSize + "]";
    displayName = objectName;
    form = XmlHelper::CheckAndSetString(node, "form", false);
    defaultScore = std::make_shared<Velmora::Score>();
    defaultScore->setScore(XmlHelper::CheckAndSetInt(node, "default_score", false),
                           Velmora::SafeLocalize::Localize("ScoreCard/Wrong product"));
    canAdminister = XmlHelper::CheckAndSetInt(node, "canAdminister", true) == 1;
    components.clear();
    examineText.clear();
    for (pugi::xml_node detail : node.child("details").children("detail")) {
        components.push_back(DrugComponent::LoadFromXml(detail));
        examineText += (examineText.empty() ? "" : " & ") + components.back().ToString();
    }
    canTake = canUse = canUseWith = true;
}

} // namespace Calyra
