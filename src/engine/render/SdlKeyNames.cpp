/*
 * Turns an SDL keycode into a name, by arithmetic where the codes run in sequence and through a
 * table for the rest.
 */
#include "engine/render/SdlKeyNames.h"

#include <SDL2/SDL_keycode.h>

#include <map>

namespace Engine {

std::string SdlKeyName(int keycode) {
    // SDL gives letters and digits their ASCII values as keycodes, so the code is itself the
    // character; letters are the lower-case ones.
    if (keycode >= SDLK_a && keycode <= SDLK_z) return std::string(1, static_cast<char>(keycode));
    if (keycode >= SDLK_0 && keycode <= SDLK_9) return std::string(1, static_cast<char>(keycode));
    if (keycode >= SDLK_F1 && keycode <= SDLK_F12) return "f" + std::to_string(keycode - SDLK_F1 + 1);
    // SDL numbers F13 onwards in a run apart from F1 to F12, so it needs its own base: F14 gives 1
    // + 13 = 14, "f14". Keys from F16 up fall through to the table and get an empty name.
    if (keycode >= SDLK_F13 && keycode <= SDLK_F15) return "f" + std::to_string(keycode - SDLK_F13 + 13);
    // Keypad digits are bracketed to tell them from the main row: SDLK_KP_5 is 4 past SDLK_KP_1,
    // so '1' + 4 gives "[5]". SDL places keypad 0 after 9, which is why it sits in the table.
    if (keycode >= SDLK_KP_1 && keycode <= SDLK_KP_9)
        return std::string("[") + static_cast<char>('1' + (keycode - SDLK_KP_1)) + "]";
    // Built once, on the first call that gets this far. The main return key and the keypad's enter
    // key have different names, as do the left and right modifiers.
    static const std::map<int, std::string> named{
        {SDLK_ESCAPE, "escape"},       {SDLK_RETURN, "return"},        {SDLK_KP_ENTER, "enter"},
        {SDLK_TAB, "tab"},             {SDLK_SPACE, "space"},          {SDLK_BACKSPACE, "backspace"},
        {SDLK_DELETE, "delete"},       {SDLK_INSERT, "insert"},        {SDLK_HOME, "home"},
        {SDLK_END, "end"},             {SDLK_PAGEUP, "page up"},       {SDLK_PAGEDOWN, "page down"},
        {SDLK_UP, "up"},               {SDLK_DOWN, "down"},            {SDLK_LEFT, "left"},
        {SDLK_RIGHT, "right"},         {SDLK_LSHIFT, "left shift"},    {SDLK_RSHIFT, "right shift"},
        {SDLK_LCTRL, "left ctrl"},     {SDLK_RCTRL, "right ctrl"},     {SDLK_LALT, "left alt"},
        {SDLK_RALT, "right alt"},      {SDLK_LGUI, "left super"},      {SDLK_RGUI, "right super"},
        {SDLK_APPLICATION, "menu"},    {SDLK_CAPSLOCK, "caps lock"},   {SDLK_NUMLOCKCLEAR, "numlock"},
        {SDLK_SCROLLLOCK, "scroll lock"}, {SDLK_PRINTSCREEN, "print screen"}, {SDLK_PAUSE, "pause"},
        {SDLK_MINUS, "-"},             {SDLK_EQUALS, "="},             {SDLK_LEFTBRACKET, "["},
        {SDLK_RIGHTBRACKET, "]"},      {SDLK_BACKSLASH, "\\"},         {SDLK_SEMICOLON, ";"},
        {SDLK_QUOTE, "'"},             {SDLK_COMMA, ","},              {SDLK_PERIOD, "."},
        {SDLK_SLASH, "/"},             {SDLK_BACKQUOTE, "`"},          {SDLK_KP_0, "[0]"},
        {SDLK_KP_PLUS, "[+]"},         {SDLK_KP_MINUS, "[-]"},         {SDLK_KP_MULTIPLY, "[*]"},
        {SDLK_KP_DIVIDE, "[/]"},       {SDLK_KP_PERIOD, "[.]"},
    };
    // Looked up with find because operator[] would insert unknown keys, which a const map does not
    // allow.
    const auto found = named.find(keycode);
    return found == named.end() ? std::string() : found->second;
}

} // namespace Engine
