/*
 * Builds a diagnostic line from a class name, the calling method and a message, and drops it while
 * debugging is off.
 */
#include "core/VelmoraDebug.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/StaticResets.h"

#include <string>

namespace {
const Engine::StaticReset reset{[] { VelmoraDebug::debugging = true; }};
}

void VelmoraDebug::Log(const Engine::Component* callingClass, std::string_view message,
                       const std::source_location& where) {
    if (!debugging) return;
    // Passes the caller's location on; left to its default, it would name this method instead. A
    // null component gives an empty class name.
    Log(callingClass ? std::string_view(callingClass->GetTypeName()) : std::string_view(), message, where);
}

void VelmoraDebug::Log(std::string_view callingClass, std::string_view message,
                       const std::source_location& where) {
    if (!debugging) return;
    Engine::Log::Info(std::string(callingClass) + "::" + Engine::Log::MethodName(where) +
                      ":: " + std::string(message));
}
