#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Comma-separated values as RFC 4180 writes them: a field in double quotes may hold commas, line
// breaks and doubled quotes; records end with CRLF or LF.
class Csv {
public:
    struct Table {
        std::vector<std::vector<std::string>> rows;
        // Empty when the whole text was read; otherwise why reading stopped. The rows before the
        // faulty record are kept.
        std::string error;
    };

    static Table Parse(std::string_view text);
};

} // namespace Engine
