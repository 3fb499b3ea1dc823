#pragma once

#include "world/InteractiveObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Testing {

// The verbs of a table, in the order offered.
inline std::vector<std::string> Verbs(const Velmora::InteractiveObject::VerbTable& table) {
    std::vector<std::string> found;
    for (const auto& [verb, handler] : table)
        found.push_back(verb);
    return found;
}

// Runs `verb` of every verb the object can offer, as a script or the editor may, with no target.
inline std::string RunVerb(Velmora::InteractiveObject& object, const std::string& verb) {
    for (const auto& [name, handler] : object.getMenuOptions(true))
        if (name == verb) return handler(nullptr);
    ADD_FAILURE() << "no verb " << verb;
    return "";
}

} // namespace Testing
