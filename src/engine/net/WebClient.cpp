#include "engine/net/WebClient.h"

#include "engine/core/FramePhase.h"
#include "engine/core/Log.h"
#include "engine/core/StaticResets.h"
#include "engine/core/World.h"
#include "engine/net/DownloadFile.h"
#include "engine/net/UrlEncoding.h"
#include "engine/net/WebRequest.h"
#include "engine/text/CaseRules.h"

#include <curl/curl.h>

#include <algorithm>
#include <vector>

namespace Engine {

// One request on the wire and everything libcurl reads from or writes into while it runs.
struct WebTransfer {
    std::shared_ptr<WebRequest> request;
    CURL* easy = nullptr;
    curl_mime* mime = nullptr;
    curl_slist* requestHeaders = nullptr;
    std::string postBody;
    std::string body;
    WebHeaders headers;
    std::unique_ptr<DownloadFile> file;
    std::string fileError;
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
    WebClient::ClearCookies();
    State().defaults = WebTimeouts{};
}};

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
    long code = 0;
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &code);
    // A file read has no HTTP status; anything but success keeps its body for the caller to read.
    if (transfer.file && (code == 0 || IsSuccess(code))) {
        if (!transfer.file->Write({data, length}, transfer.fileError)) return 0;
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
        transfer.postBody = UrlEncoding::EncodeForm(form);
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
    // A server must not be able to send the client to a local file.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 10L);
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

    if (curl_easy_setopt(easy, CURLOPT_URL, request.url().c_str()) != CURLE_OK) {
        error = "The address is not usable";
        return false;
    }
    if (request.method() == WebRequest::Method::Post && !AttachForm(transfer)) {
        error = "The form could not be prepared";
        return false;
    }
    if (!request.downloadFile().empty()) {
        transfer.file = DownloadFile::Open(request.downloadFile(), error);
        if (!transfer.file) return false;
    }
    return true;
}

} // namespace

void WebTransfer::Finish(CURLcode result) {
    std::string error;
    if (!fileError.empty()) {
        error = fileError;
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
    Log::Warning("WebClient::Advance::Request to " + LoggableAddress(request->url()) + " failed: " + error);
    Fail(std::move(error));
}

void WebClient::Send(std::shared_ptr<WebRequest> request) {
    auto& state = State();
    auto transfer = std::make_unique<WebTransfer>();
    transfer->request = std::move(request);
    transfer->request->MarkSending();
    transfer->easy = curl_easy_init();
    std::string error = "The web client could not start";
    if (!state.multi || !transfer->easy || !Configure(*transfer, error) ||
        curl_multi_add_handle(state.multi, transfer->easy) != CURLM_OK) {
        Log::Warning("WebClient::Send::Request to " + LoggableAddress(transfer->request->url()) +
                     " failed: " + error);
        transfer->Fail(error);
        return;
    }
    state.transfers.push_back(std::move(transfer));
    EnsureAttached();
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
        transfer->Finish(result);
    }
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

void WebClient::SetDefaultTimeouts(const WebTimeouts& timeouts) {
    State().defaults = timeouts;
}

WebTimeouts WebClient::DefaultTimeouts() {
    return State().defaults;
}

} // namespace Engine
