#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {

// A linked OpenGL program from GLSL 330 core vertex and fragment sources. Uniforms are set by name
// on the bound program; a name the program does not use is a silent no-op, as in GL itself.
class ShaderProgram {
public:
    struct BuildResult {
        std::unique_ptr<ShaderProgram> program;
        std::string error; // the compiler's or linker's log
    };
    static BuildResult Build(std::string_view vertexSource, std::string_view fragmentSource);

    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    void Use() const;
    void Set(std::string_view name, int value) const;
    void Set(std::string_view name, float value) const;
    void Set(std::string_view name, const glm::vec2& value) const;
    void Set(std::string_view name, const glm::vec3& value) const;
    void Set(std::string_view name, const glm::vec4& value) const;
    void Set(std::string_view name, const glm::mat4& value) const;
    unsigned id() const { return program; }

private:
    explicit ShaderProgram(unsigned program) : program(program) {}
    int Location(std::string_view name) const;

    unsigned program;
    mutable std::map<std::string, int, std::less<>> locations;
};

} // namespace Engine
