/*
 * Sends one request, follows its transfer frame by frame and turns the reply into a status, stored
 * cookies, an error box or a sign-out. QueryServer builds the transfer and awaits Exchange, which
 * sets `status` and then calls the virtual HandleResponse; DefaultHandler reads that `status`, so
 * it must not run earlier. Requests share the session id in Globals::authenticationInfo:
 * CaptureCookies writes it from one reply, and later requests read it to decide whether redirects
 * may leave the host.
 */
#include "online/SimWebRequest.h"

#include "core/DevicePrefsHelper.h"
#include "core/Globals.h"
#include "core/JsonHelper.h"
#include "core/Notices.h"
#include "core/ProgressTasks.h"
#include "core/SafeLocalize.h"
#include "core/SessionActions.h"
#include "engine/core/Log.h"
#include "engine/io/KeyValueStore.h"
#include "engine/net/WebRequest.h"
#include "engine/text/Format.h"
#include "online/AuthenticationInfo.h"
#include "online/LoggableReply.h"
#include "online/ServerUrlPolicy.h"
#include "online/SessionManager.h"
#include "online/WebserverManager.h"


#include <algorithm>
#include <exception>

namespace Velmora {

namespace {

using Engine::Log;

constexpr std::string_view ErrorHeading = "Error";

// A multipart POST is measured by the bytes sent, so the bar moves during a file upload. A GET or
// a plain form is measured by the reply coming in.
float TransferProgress(const Engine::WebRequest& web) {
    const bool uploading = web.method() == Engine::WebRequest::Method::Post && web.form().IsMultipart();
    return uploading ? web.uploadProgress() : web.downloadProgress();
}

// What the HTTP client says went wrong.
std::string ErrorDescription(const Engine::WebRequest& web) {
    // A failed transfer is described by the client's own text. Otherwise a status of 404 gives
    // "HTTP error 404", and 200 gives an empty string.
    if (web.failed()) return web.error();
    return web.status() >= 400 ? "HTTP error " + std::to_string(web.status()) : std::string();
}

void ShowError(const std::string& message) {
    Notices::DisplayErrorMessage(message, std::string(ErrorHeading));
}

// A service clears a cookie by sending it empty or with a "deleted" marker. CaptureCookies skips
// such values, so what is already stored is not overwritten by them.
bool IsClearedCookie(const std::string& value) {
    return value.empty() || value.find("deleted") != std::string::npos;
}

} // namespace

// An object without "message" gives the same empty text as a body that is no object, so a caller
// cannot tell the two apart.
SimWebRequest::Response SimWebRequest::Response::FromJson(std::string_view text) {
    const auto object = Helpers::JsonHelper::ParseObject(text);
    return {object ? Helpers::JsonHelper::Text(*object, "message").value_or("") : std::string()};
}

// Address() joins both parts with nothing between them, so `url` has to end with its own
// separator.
SimWebRequest::SimWebRequest(std::string url, std::string apiMethod, bool useProgressBar)
    : serverUrl(std::move(url)), apiMethod(std::move(apiMethod)), useProgressBar(useProgressBar) {}

SimWebRequest::SimWebRequest(std::string url, std::string apiMethod, bool useProgressBar,
                             Engine::WebForm formData)
    : serverUrl(std::move(url)), apiMethod(std::move(apiMethod)), wwwFormPostData(std::move(formData)),
      useProgressBar(useProgressBar) {}

// Only whether a session is known goes into the log, not its id.
void SimWebRequest::LogSending() const {
    const bool sessionKnown = Globals::authenticationInfo && !Globals::authenticationInfo->sessionId.empty();
    Log::Info("SimWebRequestWWW::QueryServer Sending request to " + Address() +
              (sessionKnown ? "" : " (not signed in yet)"));
}

Engine::Routine SimWebRequest::QueryServer() {
    LogSending();
    // A request that is run again would otherwise show the status of its previous reply while in
    // flight.
    status = 0;
    // The presence of a form selects the method, so a form without fields is still a POST.
    auto web = wwwFormPostData ? Engine::WebRequest::Post(Address(), *wwwFormPostData)
                               : Engine::WebRequest::Get(Address());
    co_await Exchange(std::move(web));
}

namespace {
// Whether the transfer carries a password or token in its form, or goes while a session is open.
bool CarriesSecrets(const Engine::WebRequest& web) {
    // An open session is enough by itself, which covers a GET with no form. Before sign-in, a
    // single field with a secret name decides.
    if (Globals::authenticationInfo && !Globals::authenticationInfo->sessionId.empty()) return true;
    const auto& form = web.form();
    return std::any_of(form.Fields().begin(), form.Fields().end(),
                       [](const auto& field) { return LoggableReply::IsSecretName(field.name); });
}
} // namespace

Engine::Routine SimWebRequest::Exchange(std::shared_ptr<Engine::WebRequest> web) {
    // Without a progress bar `requestTask` stays null, hence the tests before it is used.
    if (useProgressBar) requestTask = ProgressTasks::AddTask("Sending request", true, "", false);
    // Every address the exchange reaches, redirects included, is held to the service address rule.
    web->SetAddressRule(ServerUrlPolicy::IsAcceptable);
    // Both redirect settings must be in place before Send, since a redirect can be followed as
    // soon as the transfer runs.
    web->SetRedirectsToOtherHosts(!CarriesSecrets(*web));
    web->Send();
    sent = true;
    while (!web->isDone()) {
        progress = TransferProgress(*web);
        if (requestTask) requestTask->SetProgress(progress);
        // Yielding once per frame keeps the main thread free while the reply is awaited.
        co_await Engine::NextFrame();
    }
    // The loop ends without reading the final value, so it is read once more here.
    progress = TransferProgress(*web);

    if (web->status() == 404) {
        status = -1;
        Log::Warning("Server did not respond! Check the url. [" + Address() + "]");
        ShowError("There was a webserver error - file not found:\n" + ErrorDescription(*web));
    } else {
        status = web->status();
        // An exception from a handler becomes a log entry, so the lines below still set `finished`
        // and waiters do not wait forever.
        try {
            HandleResponse(*web);
        } catch (const std::exception& error) {
            Log::Error("SimWebRequest::QueryServer::Handling the reply of " + apiMethod +
                       " failed: " + error.what());
        }
    }
    // Set before OnFinished, so an override already sees a finished request.
    finished = true;
    OnFinished();
}

// The base version accepts every status it is given: without an override, a 500 is logged and its
// cookies are read, but no error box appears.
void SimWebRequest::HandleResponse(const Engine::WebRequest& reply) {
    CompleteRequest(reply);
}

void SimWebRequest::CompleteRequest(const Engine::WebRequest& reply) {
    if (useProgressBar && requestTask) ProgressTasks::CompleteTask(requestTask.get());
    // Replies can contain tokens, so the body is masked before it is logged.
    Log::Info("Response: " + LoggableReply::Mask(reply.body()));
    const auto setCookies = reply.headers().Find("Set-Cookie");
    if (!setCookies || setCookies->empty()) return;
    CaptureCookies(*setCookies);
}

void SimWebRequest::CaptureCookies(const std::string& setCookies) const {
    // The two cookies are handled independently, as a reply may carry either one alone. The token
    // goes to the device store, under the key that SignInChain::SignInWithStoredToken reads; the
    // session id is kept only in the authentication record in memory.
    const auto token = parseSetCookiesHeader(setCookies, PersistentLoginCookie, PersistentLoginTokenLength);
    if (token && !IsClearedCookie(*token)) {
        Engine::KeyValueStore::SetString(DevicePrefsHelper::PrefPersistentLoginToken, *token);
        Log::Info("Saved new persistent token");
    }
    const auto sessionId = parseSetCookiesHeader(setCookies, SessionCookie, SessionIdLength);
    // While nobody is signed in there is no record to put it in.
    if (sessionId && !IsClearedCookie(*sessionId) && Globals::authenticationInfo) {
        Globals::authenticationInfo->sessionId = *sessionId;
        Log::Info("Received new session Id");
    }
}

// Returns the first match. For key "ci_session_sg" and the text "a=1; ci_session_sg=abc; path=/",
// the name is found at index 5 after a space, and the value is cut at the ";" to "abc". In
// "xci_session_sg=old" the match follows an "x", so the search resumes one character further on.
std::optional<std::string> SimWebRequest::parseSetCookiesHeader(std::string_view setCookiesHeader,
                                                                std::string_view key, std::size_t length) {
    const std::string start = std::string(key) + "=";
    for (auto at = setCookiesHeader.find(start); at != std::string_view::npos;
         at = setCookiesHeader.find(start, at + 1)) {
        // Only a cookie's own name counts, not the tail of a longer name.
        const bool startsCookie =
            at == 0 || std::string_view(" \t,;").find(setCookiesHeader[at - 1]) != std::string_view::npos;
        if (!startsCookie) continue;
        // The length limit is applied before the search for an end character. If none lies within
        // it, find_first_of gives npos and the whole piece is kept; "key=;" gives an empty string,
        // not nullopt.
        std::string_view value = setCookiesHeader.substr(at + start.size(), length);
        return std::string(value.substr(0, value.find_first_of("; \t,\r\n")));
    }
    return std::nullopt;
}

void SimWebRequest::DefaultHandler(const Engine::WebRequest& reply) {
    // The masked text also goes into `responseMessage` and the error boxes, so a secret masked for
    // the log is not shown on screen either.
    const std::string replyText = LoggableReply::Mask(reply.body());
    responseMessage = replyText;
    Log::Info(Engine::Format::Substitute(
        "SimWebRequest::DefaultHandler::Was invoked response:[{0}] apiMethod:[{1}] status:[{2}]",
        {replyText, apiMethod, std::to_string(status)}));
    if (useProgressBar && requestTask) ProgressTasks::CompleteTask(requestTask.get());

    const std::string address = Address();
    const std::string code = std::to_string(status);
    // Statuses without a case of their own, such as 0 for no reply, 413 or 503, go to ShowFailure.
    // A 404 does not get here through Exchange, which deals with it before calling the handler.
    switch (status) {
    case 400:
        ShowError(replyText);
        break;
    case 401:
    case 403:
        Log::Warning("Web request received response with code " + code);
        // No error box is opened here: the sign-out is what the user sees of the rejection.
        SignOutAfterRejection();
        ProgressTasks::ResetCount();
        break;
    case 408:
        Log::Warning("SimWebRequest::DefaultHandler::Request Timeout " + address);
        ShowError("Request Timed Out - server did not respond in a timely fashion [" + code + "]");
        break;
    case 410:
        Log::Warning("SimWebRequest::DefaultHandler::Server is gone " + address);
        ShowError("Server reports resource is gone - you probably need to update your client [" + code + "]");
        break;
    case 500: {
        Log::Warning("SimWebRequest::DefaultHandler::Internal server error " + address);
        // The manager may be gone when the reply arrives; the message then carries no support
        // address.
        const WebserverManager* manager = Globals::webserverManager.Get();
        const std::string support = manager ? manager->supportAddress : std::string();
        ShowError("Server has suffered an error - if this error persists, please report this to the "
                  "developers at " +
                  support + "\n[" + code + "]");
        break;
    }
    default:
        ShowFailure(reply, replyText);
        break;
    }
}

// Only a signed-in user is signed out, once, and never because the sign-out itself was refused.
void SimWebRequest::SignOutAfterRejection() const {
    // Several requests in flight can be refused together. The first starts the sign-out, and the
    // tests on `logoutActive` and `username` keep later ones from starting another.
    SessionManager* session = Globals::sessionManager.Get();
    if (!SignsOutWhenRejected() || !session || session->username.empty() || session->logoutActive) return;
    session->Logout(false);
}

void SimWebRequest::ShowFailure(const Engine::WebRequest& reply, const std::string& replyText) const {
    const std::string address = Address();
    const std::string code = std::to_string(status);
    // A 413 came from a service that did respond: it refused the size of what was sent.
    const std::string notResponding = SafeLocalize::Localize(
        status == 413 ? "ErrorMessage/Request too large" : "ErrorMessage/Server not responding");
    Log::Warning("SimWebRequest::DefaultHandler::Generic error attempting " + address + " [" + code + "]");
    // With an empty reply the box names the address and, for a failed transfer, the client's
    // reason. With a reply it shows the service's text, and the address goes only to the logs.
    if (replyText.empty()) {
        Log::Warning("Something unexpected has occurred: null response message [" + code + " " +
                     ErrorDescription(reply) + "] ");
        // A transfer that got no reply says why (no connection, a deadline, a refused redirect).
        ShowError(notResponding + "\n" + address + (reply.failed() ? "\n" + reply.error() : ""));
        // The session manager keeps this entry only while the log of a scenario run is open.
        SessionActions::Log("[failure] " + address, "unknown error! Null response message");
    } else {
        Log::Warning("A web request error has occurred [" + code + "] " + replyText + " - " + address);
        ShowError(notResponding + "\n" + replyText);
        SessionActions::Log("[failure] " + address, "unknown error! " + replyText);
    }
}

} // namespace Velmora
