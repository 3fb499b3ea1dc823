#pragma once

#include <httplib.h>

namespace Velmora::LocalService {

// The routes and the request reader; the connections are the front's, which hands each request over
// once it has arrived.
class RoutedServer : public httplib::Server {
public:
    // Reads one request from `stream`, runs its route and writes the reply. False when the request could
    // not be read or the reply not written; `closed` when the client asked to close the connection.
    bool Process(httplib::Stream& stream, bool lastRequest, bool& closed) {
        return process_request(stream, lastRequest, closed, nullptr);
    }
};

} // namespace Velmora::LocalService
