#pragma once

namespace httplib {
struct Response;
}

namespace Velmora::LocalService {

struct Account;
struct ServiceContext;

// Starts a session for the account and answers with the sign-in record that sign-in and registration
// share, the session cookie and, when the device is to be remembered, a new sign-in token cookie.
void ReplySignedIn(ServiceContext& context, httplib::Response& response, const Account& account, int status,
                   bool rememberDevice);

} // namespace Velmora::LocalService
