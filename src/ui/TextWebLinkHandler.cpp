/*
 * Turns a click into a browser launch: the label finds the link under the pointer, AddressOf
 * strips the quotes from its id, and the result is opened and logged.
 */
#include "ui/TextWebLinkHandler.h"

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/net/BrowserLauncher.h"
#include "engine/ui/Text.h"

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::TextWebLinkHandler, Engine::Behaviour, "Velmora.TextWebLinkHandler") {
    type.Field("text", &TextWebLinkHandler::text);
}

std::string TextWebLinkHandler::AddressOf(std::string_view linkId) {
    const auto first = linkId.find_first_not_of('\'');
    // An id that is empty or only quotes ends here, so the search from the back below must find a
    // character.
    if (first == std::string_view::npos) return {};
    return std::string(linkId.substr(first, linkId.find_last_not_of('\'') - first + 1));
}

void TextWebLinkHandler::OnPointerClick(Engine::PointerEventData& eventData) {
    const Engine::Text* label = text.Get();
    // Screen-space canvases need no camera to map the pointer onto the label.
    const Engine::TextLink* link = label ? label->linkAt(eventData.position) : nullptr;
    // A click beside the links, or without a label, does nothing.
    if (!link) return;
    const std::string address = AddressOf(link->id);
    Engine::BrowserLauncher::OpenURL(address);
    Engine::Log::Info("Opening url: " + address);
}

} // namespace Velmora
