/*
 * Reads form fields as text or as integers, with nothing standing for a missing field and, for
 * integers, also for malformed text.
 */
#include "localservice/FormFields.h"

#include <httplib.h>

#include <charconv>

namespace Velmora::LocalService {

std::optional<std::string> FormField(const httplib::Request& request, const char* name) {
    // get_param_value returns an empty string for a missing field, so this check is what tells
    // missing from empty.
    if (!request.has_param(name)) return std::nullopt;
    return request.get_param_value(name);
}

std::optional<std::int64_t> FormInteger(const httplib::Request& request, const char* name) {
    const auto text = FormField(request, name);
    if (!text || text->empty()) return std::nullopt;
    std::int64_t value = 0;
    const auto* end = text->data() + text->size();
    const auto [stop, error] = std::from_chars(text->data(), end, value);
    // "42" and "-7" pass; "42 ", "+42", "4.2" and values beyond 64 bits do not.
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

} // namespace Velmora::LocalService
