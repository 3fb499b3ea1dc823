#include "Attributes.h"

#include <charconv>
#include <vector>

namespace ModelGen {

namespace {

std::string Where(const pugi::xml_node& element) {
    std::string path = element.name();
    if (const auto name = element.attribute("name")) path += " \"" + std::string(name.value()) + "\"";
    return path;
}

std::vector<float> Numbers(const pugi::xml_node& element, const char* name) {
    std::vector<float> values;
    const std::string text = element.attribute(name).value();
    const char* at = text.data();
    const char* end = text.data() + text.size();
    while (at < end) {
        while (at < end && *at == ' ') ++at;
        if (at == end) break;
        float value = 0.f;
        const auto [next, error] = std::from_chars(at, end, value);
        if (error != std::errc())
            throw DescriptionError(Where(element) + ": \"" + name + "\" is not a list of numbers: " + text);
        values.push_back(value);
        at = next;
    }
    return values;
}

} // namespace

float Number(const pugi::xml_node& element, const char* name, float fallback) {
    if (!element.attribute(name)) return fallback;
    const auto values = Numbers(element, name);
    if (values.size() != 1) throw DescriptionError(Where(element) + ": \"" + name + "\" needs one number");
    return values[0];
}

glm::vec3 Vector(const pugi::xml_node& element, const char* name, glm::vec3 fallback) {
    if (!element.attribute(name)) return fallback;
    const auto values = Numbers(element, name);
    if (values.size() != 3) throw DescriptionError(Where(element) + ": \"" + name + "\" needs three numbers");
    return {values[0], values[1], values[2]};
}

glm::vec4 Colour(const pugi::xml_node& element, const char* name) {
    const auto values = Numbers(element, name);
    if (values.size() == 3) return {values[0], values[1], values[2], 1.f};
    if (values.size() == 4) return {values[0], values[1], values[2], values[3]};
    throw DescriptionError(Where(element) + ": \"" + name + "\" needs three or four numbers");
}

glm::quat Rotation(const pugi::xml_node& element, const char* name) {
    const glm::vec3 degrees = Vector(element, name, glm::vec3(0.f));
    const glm::vec3 r = glm::radians(degrees);
    return glm::angleAxis(r.z, glm::vec3(0, 0, 1)) * glm::angleAxis(r.y, glm::vec3(0, 1, 0)) *
           glm::angleAxis(r.x, glm::vec3(1, 0, 0));
}

std::string Required(const pugi::xml_node& element, const char* name) {
    const auto attribute = element.attribute(name);
    if (!attribute || !*attribute.value())
        throw DescriptionError(Where(element) + ": \"" + name + "\" is missing");
    return attribute.value();
}

} // namespace ModelGen
