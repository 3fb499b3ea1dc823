/*
 * Writes lines to two streams under one mutex, flushing after each, so lines from concurrent
 * threads do not mix.
 */
#include "localservice/ServiceLog.h"

#include <ostream>

namespace Velmora::LocalService {

// Both streams are held by reference and must outlive the log.
ServiceLog::ServiceLog(std::ostream& notices, std::ostream& errors) : notices(notices), errors(errors) {}

void ServiceLog::Notice(std::string_view line) {
    std::lock_guard lock(mutex);
    notices << line << std::endl;
}

void ServiceLog::Error(std::string_view line) {
    std::lock_guard lock(mutex);
    errors << "velmora-local-service: " << line << std::endl;
}

} // namespace Velmora::LocalService
