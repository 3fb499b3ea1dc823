/*
 * Fills the context menu with a heading and one button row for each verb. SetValues has the rows
 * rebuilt from the template and then ties row i to entry i of the verb table. A click finds the
 * ContextMenu through Globals and hands the verb to its ExecuteFunc, which acts on the object
 * looked at.
 */
#include "ui/ContextMenuPopulator.h"

#include "core/Globals.h"
#include "core/SafeLocalize.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/ContextMenu.h"

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::ContextMenuPopulator, Velmora::MenuPopulator, "Velmora.ContextMenuPopulator") {
    type.Field("titleText", &ContextMenuPopulator::titleText)
        .Field("buttonListTransform", &ContextMenuPopulator::buttonListTransform)
        .Field("contextMenuButtonTemplate", &ContextMenuPopulator::contextMenuButtonTemplate);
}

void ContextMenuPopulator::SetValues(const std::string& heading, const InteractiveObject::VerbTable& menuOpts) {
    if (Engine::Text* title = titleText.Get()) title->SetText(heading);
    Engine::Transform* list = buttonListTransform.Get();
    const Engine::GameObject* button = contextMenuButtonTemplate.Get();
    if (!list) {
        Engine::Log::Error("ContextMenuPopulator::No button list transform defined.");
        return;
    }
    if (!button) {
        // The old rows go even without a template, so verbs of an earlier object cannot be
        // clicked.
        ClearTransform(list, 0);
        Engine::Log::Error("ContextMenuPopulator::No context menu button template defined.");
        return;
    }
    const auto rows = RebuildRows(*button, menuOpts.size(), list);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& [verb, handler] = menuOpts[i];
        // The listener copies the verb and handler, because the table is a local of
        // ContextMenu::open and is gone when the click comes.
        if (auto* click = rows[i]->GetComponentInChildren<Engine::Button>(true))
            // The row goes at the next rebuild, and its listener with it.
            click->onClick.AddListener([verb, handler] {
                Engine::GameObject* menuObject = Globals::contextMenu.Get();
                if (ContextMenu* menu = menuObject ? menuObject->GetComponent<ContextMenu>() : nullptr)
                    menu->ExecuteFunc(verb, handler);
            });
        // The verb "Open" is looked up as "Functions/Open".
        SetChildText(rows[i]->transform(), "ButtonText", SafeLocalize::Localize("Functions/" + verb));
    }
}

} // namespace Velmora
