/*
 * Answers whether a name is one that keys or buttons go by, with an exact, case-sensitive lookup
 * in a fixed set. The set is built once, from a list of literals and a few loops, and does not
 * change afterwards. MouseButton both fills the set and is open to callers, so the two spellings
 * cannot drift apart.
 */
#include "engine/input/KeyNames.h"

#include <set>

namespace Engine {

namespace {
// The comparator std::less<> lets IsKnown look up a string_view without first making a std::string
// of it.
std::set<std::string, std::less<>> BuildNames() {
    std::set<std::string, std::less<>> names{"escape",
                                             "return",
                                             "enter",
                                             "tab",
                                             "space",
                                             "backspace",
                                             "delete",
                                             "insert",
                                             "home",
                                             "end",
                                             "page up",
                                             "page down",
                                             "up",
                                             "down",
                                             "left",
                                             "right",
                                             "left shift",
                                             "right shift",
                                             "left ctrl",
                                             "right ctrl",
                                             "left alt",
                                             "right alt",
                                             "left super",
                                             "right super",
                                             "menu",
                                             "caps lock",
                                             "numlock",
                                             "scroll lock",
                                             "print screen",
                                             "pause",
                                             "-",
                                             "=",
                                             "[",
                                             "]",
                                             "\\",
                                             ";",
                                             "'",
                                             ",",
                                             ".",
                                             "/",
                                             "`",
                                             "[+]",
                                             "[-]",
                                             "[*]",
                                             "[/]",
                                             "[.]"};
    for (char c = 'a'; c <= 'z'; ++c)
        names.insert(std::string(1, c));
    for (char c = '0'; c <= '9'; ++c) {
        names.insert(std::string(1, c));
        // The std::string must come first: "[" + c on a bare literal would add to a pointer. For
        // '1' this gives "[1]", beside the plain "1" from the line above.
        names.insert(std::string("[") + c + "]");
    }
    // Runs from 1 to 15 inclusive, while the buttons below count from 0: the last names are "f15",
    // "mouse 6" and "joystick button 19".
    for (int i = 1; i <= 15; ++i)
        names.insert("f" + std::to_string(i));
    for (int i = 0; i < KeyNames::mouseButtonCount; ++i)
        names.insert(KeyNames::MouseButton(i));
    for (int i = 0; i < 20; ++i)
        names.insert("joystick button " + std::to_string(i));
    return names;
}
} // namespace

bool KeyNames::IsKnown(std::string_view name) {
    // Built on the first call rather than at program start, so a lookup from another static
    // initializer also finds the full set.
    static const auto names = BuildNames();
    return names.contains(name);
}

// The number is not checked: 7 gives "mouse 7", which IsKnown does not accept, since the set stops
// at mouseButtonCount - 1.
std::string KeyNames::MouseButton(int button) {
    return "mouse " + std::to_string(button);
}

} // namespace Engine
