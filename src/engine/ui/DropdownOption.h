#pragma once

#include "engine/core/TypeRegistry.h"

#include <string>
#include <vector>

namespace Engine {

// One entry of a dropdown: its text and, optionally, the name of its picture.
struct DropdownOption {
    std::string text;
    std::string image;

    bool operator==(const DropdownOption&) const = default;
};

// Scene data lists the options as <option text="..." image="..."/> records.
template <> struct FieldRecords<std::vector<DropdownOption>> {
    static void Clear(std::vector<DropdownOption>& options) { options.clear(); }
    static bool Add(std::vector<DropdownOption>& options, Component&, const FieldRecord& record) {
        options.push_back({std::string(record.Get("text")), std::string(record.Get("image"))});
        return true;
    }
    static std::vector<FieldRecord> Records(const std::vector<DropdownOption>& options) {
        std::vector<FieldRecord> records;
        for (const auto& option : options)
            records.push_back({"option", {{"text", option.text}, {"image", option.image}}});
        return records;
    }
};

} // namespace Engine
