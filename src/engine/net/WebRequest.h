#pragma once

#include "engine/net/WebForm.h"
#include "engine/net/WebHeaders.h"
#include "engine/net/WebTimeouts.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// One HTTP exchange (or one read of a file:// address), carried out by the WebClient and advanced
// once per frame on the main thread. Wait for it with `co_await WaitUntil([&] { return
// request->isDone(); })`, capturing by reference (g++ 12 destroys a lambda temporary inside
// co_await twice). A request is sent once; a retry is a new request.
class WebRequest : public std::enable_shared_from_this<WebRequest> {
public:
    enum class Method { Get, Post };

    static std::shared_ptr<WebRequest> Get(std::string url);
    // A form post; an empty form still posts. A form with file parts goes as multipart form data.
    static std::shared_ptr<WebRequest> Post(std::string url, WebForm form);

    // Settings; they only count when made before Send.
    // The body goes into `path` (its folder is created) instead of `body`, and only when the reply
    // is a success (2xx or a file read); the file appears only once complete. Other replies keep
    // their body in `body`.
    void SetDownloadFile(std::filesystem::path path) { downloadPath = std::move(path); }
    void SetTimeouts(const WebTimeouts& value) { timeouts = value; }
    // A reply body longer than `bytes` ends the request failed as soon as it
    // runs past them, so a download announced at a size cannot fill memory or disk beyond it.
    void SetMaxBodySize(std::size_t bytes) { bodyLimit = bytes; }
    void SetRequestHeader(std::string name, std::string value);
    // Every address the request reaches, the first and each redirect, must pass `rule`; a refused
    // one ends the request failed. Without a rule any http or https address will do.
    void SetAddressRule(std::function<bool(std::string_view url)> rule) { addressAllowed = std::move(rule); }
    // Whether a redirect may lead to another host: a request that carries credentials or a session
    // must not follow one there. A redirect it may not follow ends it failed.
    void SetRedirectsToOtherHosts(bool allowed) { otherHostsAllowed = allowed; }

    // Hands the request to the web client; it starts moving on the next advance.
    void Send();
    // Stops the transfer; the request ends failed with status 0.
    void Abort();

    Method method() const { return verb; }
    const std::string& url() const { return address; }
    const WebForm& form() const { return postForm; }
    const std::filesystem::path& downloadFile() const { return downloadPath; }
    const std::optional<WebTimeouts>& timeoutOverride() const { return timeouts; }
    const std::optional<std::size_t>& maxBodySize() const { return bodyLimit; }
    struct RequestHeader {
        std::string name;
        std::string value;
    };
    const std::vector<RequestHeader>& requestHeaders() const { return extraHeaders; }
    // True when there is no rule or `url` passes it.
    bool MayReach(std::string_view url) const { return !addressAllowed || addressAllowed(url); }
    bool redirectsToOtherHosts() const { return otherHostsAllowed; }

    bool isSent() const { return state != State::Created; }
    bool isDone() const { return state == State::Done; }
    // True when no reply was received (no connection, time-out, abort, unreadable file) or the
    // download could not be stored; `error` says why.
    bool failed() const { return hasFailed; }
    // The reply's HTTP status (200 for a file read); 0 while in flight and when the request failed.
    std::int64_t status() const { return replyStatus; }
    const std::string& body() const { return replyBody; }
    const WebHeaders& headers() const { return replyHeaders; }
    const std::string& error() const { return errorText; }
    // 0 to 1; 1 once the request ended without failing.
    float downloadProgress() const { return downloaded; }
    float uploadProgress() const { return uploaded; }

private:
    friend class WebClient;
    friend struct WebTransfer;
    enum class State { Created, Sending, Done };

    WebRequest(Method verb, std::string address, WebForm postForm);

    void MarkSending() { state = State::Sending; }
    void SetProgress(float download, float upload);
    void Succeed(std::int64_t status, std::string body, WebHeaders headers);
    void Fail(std::string error);

    Method verb;
    std::string address;
    WebForm postForm;
    std::filesystem::path downloadPath;
    std::optional<WebTimeouts> timeouts;
    std::optional<std::size_t> bodyLimit;
    std::vector<RequestHeader> extraHeaders;
    std::function<bool(std::string_view)> addressAllowed;
    bool otherHostsAllowed = true;

    State state = State::Created;
    bool hasFailed = false;
    std::int64_t replyStatus = 0;
    std::string replyBody;
    WebHeaders replyHeaders;
    std::string errorText;
    float downloaded = 0.f;
    float uploaded = 0.f;
};

} // namespace Engine
