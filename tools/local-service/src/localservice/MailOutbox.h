#pragma once

#include <atomic>
#include <string>

namespace Velmora::LocalService {

class ServiceLog;

// The mail the service would send. It sends none: each mail is written as a text file into the mail
// folder (`--mail-folder`) for the person trying the service to open; without a folder it is only
// noted on the console.
class MailOutbox {
public:
    MailOutbox(std::string folder, ServiceLog& log);

    void Send(const std::string& to, const std::string& subject, const std::string& body);

private:
    const std::string folder;
    ServiceLog& log;
    std::atomic<unsigned> sent{0};
};

} // namespace Velmora::LocalService
