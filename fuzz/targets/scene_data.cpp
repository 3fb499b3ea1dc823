// Scene data and stored templates: a <templates> document is registered and each of its templates
// instanced; a <scene> document is loaded as a scene.
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "harness/FuzzTarget.h"
#include "harness/FuzzWorld.h"

#include <fstream>
#include <pugixml.hpp>

VELMORA_FUZZ_TARGET(scene_data) {
    Fuzzing::FuzzWorld world;
    pugi::xml_document document;
    if (!document.load_buffer(input.data(), input.size())) return;
    if (document.child("scene")) {
        const auto file = Fuzzing::FuzzWorld::DataFolder() / "Fuzzed.xml";
        std::ofstream(file, std::ios::binary) << input;
        Engine::SceneManager::RegisterScene("Fuzzed", file.string());
        Engine::SceneManager::LoadScene("Fuzzed");
    }
    if (Engine::Template::RegisterFromText(input))
        for (auto element : document.child("templates").children("template"))
            if (const auto* stored = Engine::Template::Find(element.attribute("name").value()))
                Engine::Object::Instantiate(*stored);
}
