#pragma once

#include <string>

namespace Engine {

// The system clipboard's text. Headless runs keep it in memory; the window, when one runs, mirrors
// it to the desktop's clipboard.
class Clipboard {
public:
    static std::string GetText();
    static void SetText(std::string text);
};

} // namespace Engine
