#pragma once

#include "engine/math/Vector.h"
#include "ui/HUD.h"

#include <string>
#include <vector>

namespace Velmora {

// The overlay of a chat between connected programs. The simulation holds no chat, so the lines
// dialogue and speech bubbles send it are dropped.
class ChatHUD : public HUD {
public:
    Engine::Vector2 chatScrollPosition{0.f, 0.f};
    std::string chatText;
    std::vector<std::string> chatEntries;

    void ChatMessage(const std::string& sender, const std::string& message) {
        (void)sender;
        (void)message;
    }
};

} // namespace Velmora
