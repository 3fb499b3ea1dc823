#pragma once

#include "engine/core/Routine.h"
#include "engine/net/WebForm.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {
class WebRequest;
}

namespace Velmora {

class LoadTask;

// One exchange with the online service. A request type fixes its API method and form and handles the
// statuses it expects; sending, progress, the session cookies and the standard reaction to every
// other status live here. Requests run as routines on the web server manager, so their handlers run
// on the main thread.
class SimWebRequest : public std::enable_shared_from_this<SimWebRequest> {
public:
    // The service's JSON error reply.
    struct Response {
        std::string message;
        // Empty when the text is not such an object.
        static Response FromJson(std::string_view text);
    };

    static constexpr std::string_view PersistentLoginCookie = "sg_persistent_login";
    static constexpr std::size_t PersistentLoginTokenLength = 39;
    static constexpr std::string_view SessionCookie = "ci_session_sg";
    static constexpr std::size_t SessionIdLength = 32;

    // 0 while in flight and when no reply came; -1 for 404; otherwise the HTTP status.
    std::int64_t status = 0;
    std::string responseMessage;
    float progress = 0.f;
    // Downloaded bytes, set only by download requests and only on success.
    std::string payload;
    std::shared_ptr<LoadTask> requestTask;
    const std::string serverUrl;
    const std::string apiMethod;
    // Absent for a GET.
    const std::optional<Engine::WebForm> wwwFormPostData;
    const bool useProgressBar;
    // Set once the reply has been dealt with, whatever the outcome; waiters stop on it.
    bool finished = false;
    // Set once the transfer has started; a request refused before sending never sets it.
    bool sent = false;

    SimWebRequest(std::string url, std::string apiMethod, bool useProgressBar);
    SimWebRequest(std::string url, std::string apiMethod, bool useProgressBar, Engine::WebForm formData);
    virtual ~SimWebRequest() = default;
    SimWebRequest(const SimWebRequest&) = delete;
    SimWebRequest& operator=(const SimWebRequest&) = delete;

    // The send routine; start it with WebserverManager::RunWebRequest, which keeps the request alive.
    virtual Engine::Routine QueryServer();
    // Called after `status` is set; overrides call CompleteRequest first and pass every status they
    // do not expect to DefaultHandler.
    virtual void HandleResponse(const Engine::WebRequest& reply);

    void CompleteRequest(const Engine::WebRequest& reply);
    void DefaultHandler(const Engine::WebRequest& reply);

    // The value of cookie `key` in a Set-Cookie text: at most `length` characters, ending early at
    // the ";" (or "," or space) that ends the cookie. Nothing when no cookie of that name occurs.
    static std::optional<std::string> parseSetCookiesHeader(std::string_view setCookiesHeader,
                                                            std::string_view key, std::size_t length);

    std::string Address() const { return serverUrl + apiMethod; }

protected:
    // The sign-out request answers false: a rejected sign-out must not start another sign-out.
    virtual bool SignsOutWhenRejected() const { return true; }
    // Runs once `finished` is set, whatever the outcome: also after a 404, which skips HandleResponse,
    // and after a handler that failed. A type whose caller must always hear back reports here.
    virtual void OnFinished() {}
    // Steps 3 on of sending: progress, the 404 rule, status, handler and `finished`. A send routine
    // that builds its own transfer (a file upload) awaits this with it.
    Engine::Routine Exchange(std::shared_ptr<Engine::WebRequest> web);

private:
    void LogSending() const;
    void CaptureCookies(const std::string& setCookies) const;
    void SignOutAfterRejection() const;
    void ShowFailure(const Engine::WebRequest& reply, const std::string& replyText) const;
};

} // namespace Velmora
