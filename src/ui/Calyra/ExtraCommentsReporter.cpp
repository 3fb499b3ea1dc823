/*
 * Turns a panel of toggles into the list of extra codes on the directions label. Any change of a
 * toggle reads the whole panel again and sends the full list, so no state is kept here that could
 * drift from what the toggles show.
 */
#include "ui/Calyra/ExtraCommentsReporter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Toggle.h"
#include "ui/Calyra/InstructionsLabelForm.h"

#include <string>
#include <vector>

namespace Calyra {

ENGINE_REGISTER_TYPE(Calyra::ExtraCommentsReporter, Engine::Behaviour, "Calyra.ExtraCommentsReporter") {
    type.Field("instructionsLabelForm", &ExtraCommentsReporter::instructionsLabelForm)
        .Method("ProcessCheckedLabels", &ExtraCommentsReporter::ProcessCheckedLabels);
}

namespace {
Engine::Toggle* ToggleOf(Engine::GameObject& child) {
    Engine::Toggle* toggle = child.GetComponent<Engine::Toggle>();
    if (!toggle) Engine::Log::Error(child.name + " doesn't have a toggle component!");
    return toggle;
}

// Direct children only, in sibling order, which becomes the order of the codes.
std::vector<Engine::GameObject*> Children(const Engine::Transform& panel) {
    std::vector<Engine::GameObject*> children;
    for (int i = 0; i < panel.childCount(); ++i) children.push_back(&panel.GetChild(i)->gameObject());
    return children;
}
} // namespace

void ExtraCommentsReporter::Start() {
    // Listeners are added once, for the children present at this point. A child without a toggle
    // is logged and passed over.
    for (Engine::GameObject* child : Children(transform()))
        if (Engine::Toggle* toggle = ToggleOf(*child))
            toggle->onValueChanged.AddListener(*this, [this](bool) { ProcessCheckedLabels(); });
}

void ExtraCommentsReporter::ProcessCheckedLabels() {
    std::vector<std::string> codes;
    for (Engine::GameObject* child : Children(transform())) {
        const Engine::Toggle* toggle = ToggleOf(*child);
        if (!toggle || !toggle->isOn()) continue;
        // The code is what the name holds between its first "[" and its closing last character.
        const std::string& name = child->name;
        // For "Drowsy [L1]" the bracket is at 7 and the size is 11, so 2 characters are taken from
        // position 8: "L1". A name that ends in its first "[" is skipped, as the unsigned length
        // would otherwise wrap round.
        const std::size_t open = name.find('[');
        if (open == std::string::npos || name.size() < open + 2) continue;
        codes.push_back(name.substr(open + 1, name.size() - open - 2));
    }
    // The list is sent even when it is empty, which is how turning off the last toggle clears the
    // codes.
    if (InstructionsLabelForm* form = instructionsLabelForm.Get()) form->SetLabels(codes);
}

} // namespace Calyra
