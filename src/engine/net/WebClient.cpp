#include "engine/net/WebClient.h"

#include "engine/core/FramePhase.h"
#include "engine/core/Log.h"
#include "engine/core/StaticResets.h"
#include "engine/core/World.h"
#include "engine/net/DownloadFile.h"
#include "engine/net/UrlEncoding.h"
#include "engine/net/WebRequest.h"
#include "engine/text/CaseRules.h"
#include "engine/text/InvariantNumber.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>
#include <vector>

namespace Engine {

using DeadlineClock = std::chrono::steady_clock;

// One exchange of a request on the wire (the request itself, or one of its redirects) and
// everything libcurl reads from or writes into while it runs.
struct WebTransfer {
    std::shared_ptr<WebRequest> request;
    std::string url;
    bool post = false;
    int redirects = 0;
    DeadlineClock::time_point deadline;
    DeadlineClock::duration allowed{};
    bool lengthCounted = false;
    CURL* easy = nullptr;
    curl_mime* mime = nullptr;
    curl_slist* requestHeaders = nullptr;
    std::string postBody;
    std::string body;
    WebHeaders headers;
    std::unique_ptr<DownloadFile> file;
    // Why the body could not be taken (the file could not be written, the reply ran past its
    // request's size limit); the transfer then ends failed with it.
    std::string writeError;
    std::size_t received = 0;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    float download = 0.f;
    float upload = 0.f;

    ~WebTransfer() {
        if (easy) curl_easy_cleanup(easy);
        if (mime) curl_mime_free(mime);
        if (requestHeaders) curl_slist_free_all(requestHeaders);
    }

    void CopyProgress() { request->SetProgress(download, upload); }
    void Fail(std::string error) { request->Fail(std::move(error)); }
    void Finish(CURLcode result);
};

namespace {

// Tells the client whether its frame step still sits in a living World: the step owns it, so it
// expires with that World's systems.
struct Attachment {
    World* world;
};

struct ClientState {
    CURLM* multi = nullptr;
    CURLSH* share = nullptr;
    std::vector<std::unique_ptr<WebTransfer>> transfers;
    WebTimeouts defaults;
    std::weak_ptr<Attachment> attachment;

    ClientState() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
        share = curl_share_init();
        if (share) curl_share_setopt(share, CURLSHOPT_SHARE, CURL_LOCK_DATA_COOKIE);
    }

    // The connection pool lives in the multi handle; a new one starts with none open.
    void RestartMulti() {
        if (multi) curl_multi_cleanup(multi);
        multi = curl_multi_init();
    }

    ~ClientState() {
        for (auto& transfer : transfers)
            curl_multi_remove_handle(multi, transfer->easy);
        transfers.clear();
        if (multi) curl_multi_cleanup(multi);
        if (share) curl_share_cleanup(share);
        curl_global_cleanup();
    }
};

ClientState& State() {
    static ClientState state;
    return state;
}

void AbortAll() {
    auto& state = State();
    auto transfers = std::move(state.transfers);
    state.transfers.clear();
    for (auto& transfer : transfers) {
        curl_multi_remove_handle(state.multi, transfer->easy);
        transfer->Fail("Aborted");
    }
}

StaticReset reset{[] {
    AbortAll();
    WebClient::CloseIdleConnections();
    WebClient::ClearCookies();
    State().defaults = WebTimeouts{};
}};

constexpr int MaxRedirects = 10;

// The address without its query and fragment, which may carry values that are not for the log.
std::string LoggableAddress(const std::string& url) {
    return url.substr(0, url.find_first_of("?#"));
}

bool IsSuccess(long code) {
    return code >= 200 && code < 300;
}

std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto& transfer = *static_cast<WebTransfer*>(user);
    const std::size_t length = size * count;
    transfer.received += length;
    if (const auto limit = transfer.request->maxBodySize(); limit && transfer.received > *limit) {
        transfer.writeError = "The reply is larger than " + std::to_string(*limit) + " bytes";
        return 0;
    }
    long code = 0;
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &code);
    // A file read has no HTTP status; anything but success keeps its body for the caller to read.
    if (transfer.file && (code == 0 || IsSuccess(code))) {
        if (!transfer.file->Write({data, length}, transfer.writeError)) return 0;
    } else {
        transfer.body.append(data, length);
    }
    return length;
}

std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user) {
    auto& transfer = *static_cast<WebTransfer*>(user);
    transfer.headers.AddRawLine({data, size * count});
    return size * count;
}

int OnProgress(void* user, curl_off_t downloadTotal, curl_off_t downloadNow, curl_off_t uploadTotal,
               curl_off_t uploadNow) {
    auto& transfer = *static_cast<WebTransfer*>(user);
    const auto fraction = [](curl_off_t now, curl_off_t total) {
        return total > 0 ? std::clamp(static_cast<float>(now) / static_cast<float>(total), 0.f, 1.f) : 0.f;
    };
    transfer.download = fraction(downloadNow, downloadTotal);
    transfer.upload = fraction(uploadNow, uploadTotal);
    return 0;
}

void Attach() {
    World* world = World::CurrentOrNull();
    if (!world) return;
    auto& state = State();
    if (auto current = state.attachment.lock(); current && current->world == world) return;
    auto fresh = std::make_shared<Attachment>(Attachment{world});
    state.attachment = fresh;
    world->AddSystem(FramePhase::Input, [fresh] {
        if (World::CurrentOrNull() == fresh->world) WebClient::Advance();
    });
}

void EnsureAttached() {
    World* world = World::CurrentOrNull();
    if (!world) return;
    // The frame may be walking its systems right now; adding one is safe only once it is past them.
    if (world->insideFrame())
        world->AtEndOfFrame(Attach);
    else
        Attach();
}

bool AttachForm(WebTransfer& transfer) {
    const WebForm& form = transfer.request->form();
    CURL* easy = transfer.easy;
    if (!form.IsMultipart()) {
        transfer.postBody = form.RawBody() ? *form.RawBody() : UrlEncoding::EncodeForm(form);
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                         static_cast<curl_off_t>(transfer.postBody.size()));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer.postBody.c_str());
        return true;
    }
    transfer.mime = curl_mime_init(easy);
    if (!transfer.mime) return false;
    for (const auto& field : form.Fields()) {
        curl_mimepart* part = curl_mime_addpart(transfer.mime);
        if (!part || curl_mime_name(part, field.name.c_str()) != CURLE_OK ||
            curl_mime_data(part, field.value.data(), field.value.size()) != CURLE_OK)
            return false;
    }
    for (const auto& file : form.Files()) {
        curl_mimepart* part = curl_mime_addpart(transfer.mime);
        if (!part || curl_mime_name(part, file.name.c_str()) != CURLE_OK ||
            curl_mime_filename(part, file.fileName.c_str()) != CURLE_OK ||
            curl_mime_type(part, file.contentType.empty() ? "application/octet-stream"
                                                          : file.contentType.c_str()) != CURLE_OK ||
            curl_mime_data(part, file.bytes.data(), file.bytes.size()) != CURLE_OK)
            return false;
    }
    return curl_easy_setopt(easy, CURLOPT_MIMEPOST, transfer.mime) == CURLE_OK;
}

// Everything the transfer needs before it is added; false with `error` set when something refuses.
bool Configure(WebTransfer& transfer, std::string& error) {
    auto& state = State();
    const WebRequest& request = *transfer.request;
    CURL* easy = transfer.easy;
    const WebTimeouts timeouts = request.timeoutOverride().value_or(state.defaults);

    curl_easy_setopt(easy, CURLOPT_PRIVATE, &transfer);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.errorBuffer);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &transfer);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, &transfer);
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);

    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https,file");
    // Redirects are followed by the client itself, which checks every address first.
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(timeouts.connect.count()));
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, timeouts.lowSpeedBytesPerSecond);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, static_cast<long>(timeouts.lowSpeedTime.count()));

    if (state.share) curl_easy_setopt(easy, CURLOPT_SHARE, state.share);
    curl_easy_setopt(easy, CURLOPT_COOKIEFILE, ""); // cookie engine on, nothing read from disk

    // Servers that never answer "100 Continue" would hold every larger post for a second.
    transfer.requestHeaders = curl_slist_append(transfer.requestHeaders, "Expect:");
    for (const auto& header : request.requestHeaders())
        transfer.requestHeaders =
            curl_slist_append(transfer.requestHeaders, (header.name + ": " + header.value).c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.requestHeaders);

    if (curl_easy_setopt(easy, CURLOPT_URL, transfer.url.c_str()) != CURLE_OK) {
        error = "The address is not usable";
        return false;
    }
    if (transfer.post && !AttachForm(transfer)) {
        error = "The form could not be prepared";
        return false;
    }
    if (!request.downloadFile().empty()) {
        transfer.file = DownloadFile::Open(request.downloadFile(), error);
        if (!transfer.file) return false;
    }
    return true;
}

std::size_t FormSize(const WebForm& form) {
    std::size_t size = 0;
    for (const auto& field : form.Fields()) size += field.name.size() + field.value.size();
    for (const auto& file : form.Files()) size += file.name.size() + file.bytes.size();
    if (form.RawBody()) size += form.RawBody()->size();
    return size;
}

DeadlineClock::duration TimeFor(std::size_t bytes, const WebTimeouts& timeouts) {
    const long rate = std::max(timeouts.assumedBytesPerSecond, 1L);
    return std::chrono::milliseconds(static_cast<long long>(bytes) * 1000 / rate);
}

// A part of an address ("scheme", "host") as libcurl reads it; empty when there is none.
std::string UrlPart(const std::string& url, CURLUPart part) {
    std::string value;
    CURLU* parsed = curl_url();
    char* text = nullptr;
    if (parsed && curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
        curl_url_get(parsed, part, &text, 0) == CURLUE_OK) {
        value = text;
        curl_free(text);
    }
    curl_url_cleanup(parsed);
    return value;
}

// Where a finished exchange sends the request next, when it is a redirect with an address.
struct Redirect {
    std::string url;
    bool post;
};

std::optional<Redirect> RedirectOf(const WebTransfer& transfer, CURLcode result) {
    if (result != CURLE_OK) return std::nullopt;
    long code = 0;
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &code);
    if (code != 301 && code != 302 && code != 303 && code != 307 && code != 308) return std::nullopt;
    const char* location = nullptr;
    curl_easy_getinfo(transfer.easy, CURLINFO_REDIRECT_URL, &location);
    if (!location) return std::nullopt; // without an address it is the reply
    // Only 307 and 308 ask for the same method again; the others go on as a GET.
    return Redirect{location, transfer.post && (code == 307 || code == 308)};
}

// Why the request may not go on to `next`; empty when it may.
std::string Refusal(const WebTransfer& from, const std::string& next) {
    const std::string scheme = CaseRules::ToLowerInvariant(UrlPart(next, CURLUPART_SCHEME));
    if (scheme != "http" && scheme != "https")
        return "The service redirected the request to " + LoggableAddress(next) +
               ", which is not an http or https address";
    if (from.redirects >= MaxRedirects)
        return "The service redirected the request more than " + std::to_string(MaxRedirects) + " times";
    const WebRequest& request = *from.request;
    if (!request.redirectsToOtherHosts() &&
        !CaseRules::EqualsIgnoreCase(UrlPart(next, CURLUPART_HOST), UrlPart(from.url, CURLUPART_HOST)))
        return "The service redirected the request to another host (" + LoggableAddress(next) +
               "); a request carrying credentials or a session does not follow it there";
    if (!request.MayReach(next))
        return "The service redirected the request to " + LoggableAddress(next) +
               ", an address this request may not reach";
    return {};
}

// Configures and adds the transfer, which then belongs to the client; when that fails it stays
// with the caller and `error` says why.
bool Start(std::unique_ptr<WebTransfer>& transfer, std::string& error) {
    auto& state = State();
    error = "The web client could not start";
    transfer->easy = curl_easy_init();
    if (!state.multi || !transfer->easy || !Configure(*transfer, error) ||
        curl_multi_add_handle(state.multi, transfer->easy) != CURLM_OK)
        return false;
    state.transfers.push_back(std::move(transfer));
    return true;
}

void FailTransfer(WebTransfer& transfer, std::string error) {
    Log::Warning("WebClient::Advance::Request to " + LoggableAddress(transfer.request->url()) +
                 " failed: " + error);
    transfer.Fail(std::move(error));
}

// Follows a redirect with a fresh exchange that keeps the request's deadline.
void Follow(WebTransfer& done, const Redirect& redirect) {
    if (std::string refusal = Refusal(done, redirect.url); !refusal.empty()) {
        FailTransfer(done, std::move(refusal));
        return;
    }
    auto next = std::make_unique<WebTransfer>();
    next->request = done.request;
    next->url = redirect.url;
    next->post = redirect.post;
    next->redirects = done.redirects + 1;
    next->deadline = done.deadline;
    next->allowed = done.allowed;
    std::string error;
    if (!Start(next, error)) FailTransfer(done, error);
}

// The reply's announced length extends the deadline once it is known.
void CountAnnouncedLength(WebTransfer& transfer, const WebTimeouts& timeouts) {
    if (transfer.lengthCounted) return;
    curl_off_t length = -1;
    if (curl_easy_getinfo(transfer.easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) != CURLE_OK || length < 0)
        return;
    transfer.lengthCounted = true;
    const auto extra = TimeFor(static_cast<std::size_t>(length), timeouts);
    transfer.deadline += extra;
    transfer.allowed += extra;
}

void EndOverdueTransfers() {
    auto& state = State();
    const auto now = DeadlineClock::now();
    for (std::size_t i = 0; i < state.transfers.size();) {
        WebTransfer& transfer = *state.transfers[i];
        CountAnnouncedLength(transfer, transfer.request->timeoutOverride().value_or(state.defaults));
        if (now < transfer.deadline) {
            ++i;
            continue;
        }
        std::unique_ptr<WebTransfer> overdue = std::move(state.transfers[i]);
        state.transfers.erase(state.transfers.begin() + static_cast<std::ptrdiff_t>(i));
        curl_multi_remove_handle(state.multi, overdue->easy);
        const double tenths = std::round(std::chrono::duration<double>(overdue->allowed).count() * 10.0);
        FailTransfer(*overdue, "No complete reply within the " + InvariantNumber::Format(tenths / 10.0) +
                                   " s allowed; the request was given up");
    }
}

} // namespace

void WebTransfer::Finish(CURLcode result) {
    std::string error;
    if (!writeError.empty()) {
        error = writeError;
    } else if (result != CURLE_OK) {
        error = errorBuffer[0] ? errorBuffer : curl_easy_strerror(result);
    } else {
        long code = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &code);
        const char* scheme = nullptr;
        curl_easy_getinfo(easy, CURLINFO_SCHEME, &scheme);
        if (code == 0 && scheme && CaseRules::EqualsIgnoreCase(scheme, "file")) code = 200;
        // A successful reply with an empty body still leaves its (empty) file in place.
        if (!file || !IsSuccess(code) || file->Commit(error)) {
            request->Succeed(code, std::move(body), std::move(headers));
            return;
        }
    }
    FailTransfer(*this, std::move(error));
}

void WebClient::Send(std::shared_ptr<WebRequest> request) {
    auto& state = State();
    auto transfer = std::make_unique<WebTransfer>();
    transfer->request = std::move(request);
    transfer->request->MarkSending();
    transfer->url = transfer->request->url();
    transfer->post = transfer->request->method() == WebRequest::Method::Post;
    const WebTimeouts timeouts = transfer->request->timeoutOverride().value_or(state.defaults);
    const std::size_t posted = transfer->post ? FormSize(transfer->request->form()) : 0;
    transfer->allowed = timeouts.overall + TimeFor(posted, timeouts);
    transfer->deadline = DeadlineClock::now() + transfer->allowed;
    std::string error = "The address is not one this request may reach";
    if (transfer->request->MayReach(transfer->url) && Start(transfer, error)) {
        EnsureAttached();
        return;
    }
    Log::Warning("WebClient::Send::Request to " + LoggableAddress(transfer->url) + " failed: " + error);
    transfer->Fail(error);
}

void WebClient::Abort(WebRequest& request) {
    auto& state = State();
    const auto found =
        std::find_if(state.transfers.begin(), state.transfers.end(),
                     [&](const auto& transfer) { return transfer->request.get() == &request; });
    if (found != state.transfers.end()) {
        curl_multi_remove_handle(state.multi, (*found)->easy);
        // Keeps the request alive until it is marked, even when the transfer held the last reference.
        const auto keep = (*found)->request;
        state.transfers.erase(found);
        keep->Fail("Aborted");
        return;
    }
    request.Fail("Aborted");
}

void WebClient::Advance() {
    auto& state = State();
    if (state.transfers.empty()) return;
    int running = 0;
    if (const CURLMcode code = curl_multi_perform(state.multi, &running); code != CURLM_OK)
        Log::Warning(std::string("WebClient::Advance::") + curl_multi_strerror(code));
    for (auto& transfer : state.transfers)
        transfer->request->SetProgress(transfer->download, transfer->upload);
    int waiting = 0;
    while (CURLMsg* message = curl_multi_info_read(state.multi, &waiting)) {
        if (message->msg != CURLMSG_DONE) continue;
        const auto found =
            std::find_if(state.transfers.begin(), state.transfers.end(),
                         [&](const auto& transfer) { return transfer->easy == message->easy_handle; });
        if (found == state.transfers.end()) continue;
        const CURLcode result = message->data.result;
        std::unique_ptr<WebTransfer> transfer = std::move(*found);
        state.transfers.erase(found);
        curl_multi_remove_handle(state.multi, transfer->easy);
        if (const auto redirect = RedirectOf(*transfer, result))
            Follow(*transfer, *redirect);
        else
            transfer->Finish(result);
    }
    EndOverdueTransfers();
}

std::size_t WebClient::InFlight() {
    return State().transfers.size();
}

void WebClient::ClearCookies() {
    auto& state = State();
    if (!state.share) return;
    // The store lives in the share; any handle attached to it can empty it.
    CURL* easy = curl_easy_init();
    if (!easy) return;
    curl_easy_setopt(easy, CURLOPT_SHARE, state.share);
    curl_easy_setopt(easy, CURLOPT_COOKIELIST, "ALL");
    curl_easy_cleanup(easy);
}

void WebClient::CloseIdleConnections() {
    auto& state = State();
    // Only a client with nothing in flight can drop its pool without cutting a transfer short.
    if (state.transfers.empty()) state.RestartMulti();
}

void WebClient::SetDefaultTimeouts(const WebTimeouts& timeouts) {
    State().defaults = timeouts;
}

WebTimeouts WebClient::DefaultTimeouts() {
    return State().defaults;
}

} // namespace Engine
