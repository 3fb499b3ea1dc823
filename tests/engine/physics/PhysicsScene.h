#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "support/EngineTest.h"

#include <string>
#include <vector>

namespace Testing {

// Records the contact messages its object gets, as "enter Wall", "exit Wall", "hit Ball".
class ContactProbe : public Engine::Behaviour {
public:
    std::vector<std::string> heard;
    Engine::Vector3 lastRelativeVelocity{0.f};
    Engine::Vector3 lastNormal{0.f};

    void OnTriggerEnter(Engine::Collider* other) { heard.push_back("enter " + other->gameObject().name); }
    void OnTriggerExit(Engine::Collider* other) { heard.push_back("exit " + other->gameObject().name); }
    void OnCollisionEnter(Engine::Collision* collision) {
        heard.push_back("hit " + collision->collider->gameObject().name);
        lastRelativeVelocity = collision->relativeVelocity;
        lastNormal = collision->normal;
    }
};

// A world with helpers to place unit boxes scaled to size, as the shipped scenes do.
class PhysicsScene : public EngineTest {
protected:
    Engine::BoxCollider* Box(const std::string& name, Engine::Vector3 position, Engine::Vector3 scale = Engine::Vector3(1.f),
                             int layer = 0, const std::string& tag = "Untagged") {
        Engine::GameObject* object = Engine::GameObject::Create(name);
        object->layer = layer;
        object->tag = tag;
        object->transform().localPosition = position;
        object->transform().localScale = scale;
        return object->AddComponent<Engine::BoxCollider>();
    }
};

} // namespace Testing
