#pragma once

#include <iosfwd>
#include <mutex>
#include <string_view>

namespace Velmora::LocalService {

// Notices go to standard output (what an operator of the offline service reads, such as the mail that
// would have been sent), errors to standard error. Request threads share it, so writes are serialised.
class ServiceLog {
public:
    ServiceLog(std::ostream& notices, std::ostream& errors);

    void Notice(std::string_view line);
    void Error(std::string_view line);

private:
    std::mutex mutex;
    std::ostream& notices;
    std::ostream& errors;
};

} // namespace Velmora::LocalService
