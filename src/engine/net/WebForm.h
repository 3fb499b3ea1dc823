#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

// The fields of a form post, in the order they were added; a name may repeat. A form that carries
// a file part is sent as multipart form data, otherwise URL-encoded.
class WebForm {
public:
    struct Field {
        std::string name;
        std::string value;
    };

    // A file sent with the form: its field name, the file name the receiver sees, its media type
    // and its bytes.
    struct FilePart {
        std::string name;
        std::string fileName;
        std::string contentType;
        std::string bytes;
    };

    void AddField(std::string_view name, std::string_view value) {
        fields.push_back({std::string(name), std::string(value)});
    }
    const std::vector<Field>& Fields() const { return fields; }
    // The first value under `name`, or nullptr.
    const std::string* Find(std::string_view name) const {
        for (const auto& field : fields)
            if (field.name == name) return &field.value;
        return nullptr;
    }

    void AddFile(std::string_view name, std::string_view fileName, std::string_view contentType,
                 std::string bytes) {
        files.push_back(
            {std::string(name), std::string(fileName), std::string(contentType), std::move(bytes)});
    }
    const std::vector<FilePart>& Files() const { return files; }
    bool IsMultipart() const { return !files.empty(); }

    // A body sent as it is instead of the fields (a JSON document); the request's headers give its type.
    void SetRawBody(std::string bytes) { raw = std::move(bytes); }
    const std::optional<std::string>& RawBody() const { return raw; }

private:
    std::vector<Field> fields;
    std::vector<FilePart> files;
    std::optional<std::string> raw;
};

} // namespace Engine
