#pragma once

#include "engine/net/WebForm.h"

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// Percent-encoding for addresses and URL-encoded form bodies. Letters, digits and "-._~" stay as
// they are; every other byte of the UTF-8 text becomes "%XX" with upper-case hex digits.
class UrlEncoding {
public:
    // One query-string or path component: a space becomes "%20".
    static std::string EncodeComponent(std::string_view text);
    // One name or value of a form body: a space becomes "+".
    static std::string EncodeFormValue(std::string_view text);
    // The form's fields as "name=value" pairs joined by "&", in their order; file parts are not
    // part of a URL-encoded body.
    static std::string EncodeForm(const WebForm& form);

    // Undoes either encoding ("+" reads as a space only when `plusIsSpace`); nothing when a "%" is
    // not followed by two hex digits.
    static std::optional<std::string> Decode(std::string_view text, bool plusIsSpace);
};

} // namespace Engine
