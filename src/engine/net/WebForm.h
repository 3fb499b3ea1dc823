#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

// The fields of a form post, in the order they were added; a name may repeat.
class WebForm {
public:
    struct Field {
        std::string name;
        std::string value;
    };

    void AddField(std::string_view name, std::string_view value) { fields.push_back({std::string(name), std::string(value)}); }
    const std::vector<Field>& Fields() const { return fields; }
    // The first value under `name`, or nullptr.
    const std::string* Find(std::string_view name) const {
        for (const auto& field : fields)
            if (field.name == name) return &field.value;
        return nullptr;
    }

private:
    std::vector<Field> fields;
};

} // namespace Engine
