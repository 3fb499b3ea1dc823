/*
 * Compiles and links a vertex and a fragment shader into a program, then sets its uniforms by
 * name. Build stops at the first stage that fails and returns the driver's log instead of a
 * program. Afterwards Use has to come before Set, because the glUniform calls write to whichever
 * program is current.
 */
#include "engine/render/ShaderProgram.h"

#include <epoxy/gl.h>
#include <glm/gtc/type_ptr.hpp>

namespace Engine {

namespace {
// The length GL reports counts the closing NUL, which would otherwise stay inside the string; it
// is trimmed along with trailing newlines.
std::string InfoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    isProgram ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length)
              : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    std::string log(static_cast<std::size_t>(length > 0 ? length : 0), '\0');
    if (length > 0)
        isProgram ? glGetProgramInfoLog(object, length, nullptr, log.data())
                  : glGetShaderInfoLog(object, length, nullptr, log.data());
    while (!log.empty() && (log.back() == '\0' || log.back() == '\n'))
        log.pop_back();
    return log;
}

// Returns 0 on failure, which GL does not use as a shader name, with the log in `error`.
GLuint Compile(GLenum stage, std::string_view source, std::string& error) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.data();
    // Passing the length lets `source` be a view that does not end in a NUL.
    const GLint length = static_cast<GLint>(source.size());
    glShaderSource(shader, 1, &text, &length);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) return shader;
    error = (stage == GL_VERTEX_SHADER ? "vertex shader: " : "fragment shader: ") + InfoLog(shader, false);
    glDeleteShader(shader);
    return 0;
}
} // namespace

ShaderProgram::BuildResult ShaderProgram::Build(std::string_view vertexSource, std::string_view fragmentSource) {
    BuildResult result;
    const GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource, result.error);
    if (!vertex) return result;
    const GLuint fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource, result.error);
    if (!fragment) {
        // The vertex shader already compiled and has no owner, so it is released here.
        glDeleteShader(vertex);
        return result;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // Attached shaders are only marked for deletion and live until the program is deleted, so this
    // holds for both the failed and the successful link.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        result.error = "link: " + InfoLog(program, true);
        glDeleteProgram(program);
        return result;
    }
    result.program.reset(new ShaderProgram(program));
    return result;
}

ShaderProgram::~ShaderProgram() {
    glDeleteProgram(program);
}

void ShaderProgram::Use() const {
    glUseProgram(program);
}

// Asks the driver once per name and remembers the answer. A name that is not an active uniform is
// remembered too, as -1, and GL silently ignores a Set to that location.
int ShaderProgram::Location(std::string_view name) const {
    if (const auto found = locations.find(name); found != locations.end()) return found->second;
    // GL wants a NUL-terminated name, which a string_view does not promise.
    const std::string key(name);
    const int location = glGetUniformLocation(program, key.c_str());
    locations.emplace(key, location);
    return location;
}

// For a sampler uniform the value is the texture unit, not the texture's name.
void ShaderProgram::Set(std::string_view name, int value) const {
    glUniform1i(Location(name), value);
}
void ShaderProgram::Set(std::string_view name, float value) const {
    glUniform1f(Location(name), value);
}
void ShaderProgram::Set(std::string_view name, const glm::vec2& value) const {
    glUniform2fv(Location(name), 1, glm::value_ptr(value));
}
void ShaderProgram::Set(std::string_view name, const glm::vec3& value) const {
    glUniform3fv(Location(name), 1, glm::value_ptr(value));
}
void ShaderProgram::Set(std::string_view name, const glm::vec4& value) const {
    glUniform4fv(Location(name), 1, glm::value_ptr(value));
}
void ShaderProgram::Set(std::string_view name, const glm::mat4& value) const {
    // glm stores matrices by column, as GL expects, so no transpose is asked for.
    glUniformMatrix4fv(Location(name), 1, GL_FALSE, glm::value_ptr(value));
}

} // namespace Engine
