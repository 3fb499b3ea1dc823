#pragma once

#include <string>

namespace Velmora::LocalService {

struct Account;
struct ServiceContext;

// Writes the mail that asks the account's owner to confirm `email`, with a link that confirms it when
// opened, and prints that link on the console for local use.
void SendConfirmationMail(ServiceContext& context, const Account& account, const std::string& email);

} // namespace Velmora::LocalService
