#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <pugixml.hpp>

#include <map>
#include <string>

namespace Velmora {
class Response;
}

// Responses by name on a scene object. Scene data may carry it; the scripting does not use it.
class ScenarioEvent : public Engine::Behaviour {
public:
    std::map<std::string, Engine::Ref<Velmora::Response>> responses;

    void SetParameters() {}
    void LoadFromXml(pugi::xml_node node) { (void)node; }
};
