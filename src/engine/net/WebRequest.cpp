/*
 * Holds one request's settings, its state and its reply. Get or Post builds it, the setters fill
 * it in, and Send hands it to WebClient, which as a friend reports back through SetProgress and
 * then Succeed or Fail. Both of those set the state to Done, the point from which the results can
 * be read.
 */
#include "engine/net/WebRequest.h"

#include "engine/core/Log.h"
#include "engine/net/WebClient.h"

namespace Engine {

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
    // The constructor is private, out of reach of make_shared; shared ownership from the start is
    // what lets Send call shared_from_this.
    return std::shared_ptr<WebRequest>(new WebRequest(Method::Get, std::move(url), {}));
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, WebForm form) {
    return std::shared_ptr<WebRequest>(new WebRequest(Method::Post, std::move(url), std::move(form)));
}

WebRequest::WebRequest(Method verb, std::string address, WebForm postForm)
    : verb(verb), address(std::move(address)), postForm(std::move(postForm)) {}

void WebRequest::SetRequestHeader(std::string name, std::string value) {
    extraHeaders.push_back({std::move(name), std::move(value)});
}

void WebRequest::Send() {
    if (isSent()) {
        Log::Warning("WebRequest::Send::A request is sent only once; make a new one to try again.");
        return;
    }
    WebClient::Send(shared_from_this());
}

void WebRequest::Abort() {
    if (isDone()) return;
    WebClient::Abort(*this);
}

void WebRequest::SetProgress(float download, float upload) {
    downloaded = download;
    uploaded = upload;
}

void WebRequest::Succeed(std::int64_t status, std::string body, WebHeaders headers) {
    state = State::Done;
    replyStatus = status;
    replyBody = std::move(body);
    replyHeaders = std::move(headers);
    SetProgress(1.f, 1.f);
}

// Progress stays where the transfer stopped, so a failed request can show less than 1.
void WebRequest::Fail(std::string error) {
    state = State::Done;
    hasFailed = true;
    replyStatus = 0;
    errorText = std::move(error);
}

} // namespace Engine
