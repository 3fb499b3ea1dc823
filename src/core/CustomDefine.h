#pragma once

#include "engine/core/Behaviour.h"

// Picks the shader variant for the web-player test build: "WEBGL_TEST_ON" or "WEBGL_TEST_OFF".
class CustomDefine : public Engine::Behaviour {
public:
    bool WebGLTest = false;

    void Start() override;
};
