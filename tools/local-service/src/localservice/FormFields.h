#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace httplib {
struct Request;
}

namespace Velmora::LocalService {

// A form field as sent; nothing when the form lacks it.
std::optional<std::string> FormField(const httplib::Request& request, const char* name);
// A form field that must be a plain decimal integer; nothing when missing or anything else.
std::optional<std::int64_t> FormInteger(const httplib::Request& request, const char* name);

} // namespace Velmora::LocalService
