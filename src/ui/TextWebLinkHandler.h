#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/IPointerClickHandler.h"

#include <string>
#include <string_view>

namespace Engine {
class Text;
}

namespace Velmora {

// Opens the web address behind a link of a rich text label when the link is clicked.
class TextWebLinkHandler : public Engine::Behaviour, public Engine::IPointerClickHandler {
public:
    Engine::Ref<Engine::Text> text;

    Engine::Text* Text() const { return text.Get(); }
    void OnPointerClick(Engine::PointerEventData& eventData) override;

    // A link id as written in the markup, without the single quotes around it.
    static std::string AddressOf(std::string_view linkId);
};

} // namespace Velmora
