#pragma once

#include "localservice/Agreement.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace Velmora::LocalService {

class Database;

// Published agreement versions; the one published last is the current one.
class AgreementStore {
public:
    explicit AgreementStore(Database& database);

    // Publishing a known version again replaces its text and makes it current.
    bool Publish(const Agreement& agreement, std::int64_t now);
    std::optional<Agreement> Current();
    bool Exists(std::string_view version);

private:
    Database& database;
};

} // namespace Velmora::LocalService
