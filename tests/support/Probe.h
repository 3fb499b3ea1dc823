/*
 * Gives tests a component whose calls can be compared as a list of strings. Each callback or
 * message goes through Note, which appends to the one journal, so the order across several probes
 * is kept as well.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <string>
#include <vector>

namespace Testing {

// A component that records every lifecycle call and message it gets, into one shared journal.
class Probe : public Engine::Behaviour {
public:
    static std::vector<std::string>& journal();

    std::string label = "probe";
    // Off by default, so that fixed steps do not crowd a journal compared entry by entry.
    bool recordFixedSteps = false;
    int number = 0;
    float speed = 0;
    Engine::Ref<Engine::GameObject> target;
    Engine::Ref<Probe> partner;
    std::vector<std::string> words;
    std::vector<Engine::Ref<Engine::Transform>> points;

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override {
        if (recordFixedSteps) Note("FixedUpdate");
    }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

    void Ping() { Note("Ping"); }
    void Say(const std::string& text) { Note("Say " + text); }
    // The fraction is cut off, so 2.75 is recorded as "Add 2".
    void Add(float amount) { Note("Add " + std::to_string(static_cast<int>(amount))); }

    // A probe labelled "door" that is told to say "hi" adds "door.Say hi"; distinct labels tell
    // probes apart.
    void Note(const std::string& what) { journal().push_back(label + "." + what); }
};

// A subclass, to show lookups match subclasses.
class SpecialProbe : public Probe {};

} // namespace Testing
