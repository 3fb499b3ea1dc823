#pragma once

#include <string>
#include <string_view>

namespace Engine {
class GameObject;
}

namespace Velmora {

class Conversationalist;
class InteractiveObject;

// How steps find the objects they name: a slash path from a root object of any loaded scene
// ("Main Menu/Login Canvas/Panel/Login Button"), or a bare name found anywhere; inactive objects
// included, so a step can say an object is there but switched off.
class ScriptObjects {
public:
    static Engine::GameObject* Find(std::string_view path);
    // The step's error for a path that finds nothing.
    static std::string Missing(std::string_view path);
    // The object when it is there and active; otherwise nullptr and the reason in `error`.
    static Engine::GameObject* FindActive(std::string_view path, std::string& error);
    // "" when the object is active in the hierarchy, otherwise which object switches it off.
    static std::string WhyInactive(const Engine::GameObject& object);
    // The character in the scene whose id or name is `who`, or nullptr.
    static Conversationalist* FindCharacter(std::string_view who);
    // The interactive object indexed under `objectName` nearest the main camera (a box the learner
    // was handed, not the shelf product of the same name), or nullptr.
    static InteractiveObject* Interactive(const std::string& objectName);
};

} // namespace Velmora
