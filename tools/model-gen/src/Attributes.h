#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <pugixml.hpp>

#include <stdexcept>
#include <string>

namespace ModelGen {

// A description that cannot be read; the message names the element and what is wrong.
struct DescriptionError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

float Number(const pugi::xml_node& element, const char* name, float fallback);
glm::vec3 Vector(const pugi::xml_node& element, const char* name, glm::vec3 fallback);
glm::vec4 Colour(const pugi::xml_node& element, const char* name);
// Degrees about x, then y, then z.
glm::quat Rotation(const pugi::xml_node& element, const char* name);
std::string Required(const pugi::xml_node& element, const char* name);

} // namespace ModelGen
