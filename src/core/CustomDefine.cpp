/*
 * Enables one of two shader keywords at start and disables its opposite, so that a keyword left on
 * earlier cannot leave both set.
 */
#include "core/CustomDefine.h"

#include "engine/core/ShaderKeywords.h"
#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE(CustomDefine, Engine::Behaviour, "CustomDefine") {
    type.Field("WebGLTest", &CustomDefine::WebGLTest);
}

void CustomDefine::Start() {
    using Engine::ShaderKeywords;
    ShaderKeywords::Enable(WebGLTest ? "WEBGL_TEST_ON" : "WEBGL_TEST_OFF");
    ShaderKeywords::Disable(WebGLTest ? "WEBGL_TEST_OFF" : "WEBGL_TEST_ON");
}
