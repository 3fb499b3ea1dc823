#pragma once

#include <string>

namespace Velmora::LocalService {

// One published version of the user agreement; its content is rich text.
struct Agreement {
    std::string version;
    std::string content;
};

} // namespace Velmora::LocalService
