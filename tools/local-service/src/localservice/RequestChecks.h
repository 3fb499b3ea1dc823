#pragma once

#include "localservice/Account.h"

#include <optional>

namespace httplib {
struct Request;
struct Response;
} // namespace httplib

namespace Velmora::LocalService {

struct ServiceContext;

// The account behind the request's session cookie; the session counts as active from now on.
std::optional<Account> SignedInAccount(ServiceContext& context, const httplib::Request& request);
// The 403 reply the clients expect from a route that needs a sign-in.
void ReplyNotSignedIn(httplib::Response& response);
// Whether the form's "simulationID" names a simulation the service knows.
bool IsKnownSimulation(ServiceContext& context, const httplib::Request& request);
// The 412 reply the clients expect for an unknown simulation.
void ReplyUnknownSimulation(httplib::Response& response);

} // namespace Velmora::LocalService
