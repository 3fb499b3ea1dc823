#pragma once

#include <source_location>
#include <string_view>

namespace Engine {
class Component;
}

// Diagnostic lines naming the class and method they come from: "<class>::<method>:: <message>".
class VelmoraDebug {
public:
    inline static bool debugging = true;

    // The class is the component's registered full name ("Velmora.Scenario").
    static void Log(const Engine::Component* callingClass, std::string_view message,
                    const std::source_location& where = std::source_location::current());
    // For callers that are not components: the class named by the caller.
    static void Log(std::string_view callingClass, std::string_view message,
                    const std::source_location& where = std::source_location::current());
};
