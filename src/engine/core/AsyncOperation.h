#pragma once

#include "engine/core/Event.h"

#include <memory>
#include <string>

namespace pugi {
class xml_document;
}

namespace Engine {

// A scene load spread over frames: progress runs to 0.9 while the file is read, and to 1 once the
// scene is activated (which waits while allowSceneActivation is false).
class AsyncOperation {
public:
    float progress = 0.f;
    bool isDone = false;
    bool failed = false;
    bool allowSceneActivation = true;
    std::string sceneName;
    std::string error;
    Event<AsyncOperation&> completed;

private:
    friend class SceneManager;
    enum class Stage { Read, Activate, Finished };
    Stage stage = Stage::Read;
    std::shared_ptr<pugi::xml_document> document;
};

} // namespace Engine
