#pragma once

#include <functional>

namespace Velmora {

class Conversationalist;

// What characters and responses ask of the dialogue menu: the menu installs itself when the
// library loads. With none installed there is no conversation to open, close or refresh.
class DialogMenus {
public:
    struct Menu {
        std::function<bool(Conversationalist& character)> open;
        std::function<void(bool playSound)> close;
        std::function<Conversationalist*()> requesting;
        std::function<void()> refresh;
    };

    // Opens the menu for `character`, closing it first when it is open; false without a menu.
    static bool Open(Conversationalist& character);
    // Closes the menu when it is open.
    static void Close(bool playSound);
    // The character the open menu talks to; nullptr when it is closed.
    static Conversationalist* Requesting();
    // The open menu's options are to be rebuilt after an event (once per frame).
    static void Refresh();

    // Not a test's state: kept across the resets between tests, as type registrations are.
    static void Install(Menu menu);
};

} // namespace Velmora
