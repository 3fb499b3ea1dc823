/*
 * Fetches the avatar catalogue, then one announced file or all of them, as coroutines on the
 * owner's behaviour. The outer routines call FetchCatalogue and FetchFile, which both go through
 * Get for the transfer. They share the AvatarDownload object: a step that fails records it there
 * through Fail and returns normally, so the caller has to test isDone() after each await. Callers
 * follow the work by polling the same object.
 */
#include "world/AvatarDownload.h"

#include "core/Globals.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/DataFolder.h"
#include "engine/io/SafePath.h"
#include "engine/io/Sha256.h"
#include "engine/net/UrlEncoding.h"
#include "engine/net/WebRequest.h"
#include "online/ServerUrlPolicy.h"
#include "online/WebserverManager.h"

#include <filesystem>
#include <optional>
#include <system_error>

namespace Velmora {

namespace {

namespace fs = std::filesystem;
using Engine::Log;

// The catalogue's length is not known beforehand, so its reply gets a fixed cap; a file's cap is
// its announced size.
constexpr std::size_t MaxCatalogueBytes = 1024 * 1024;
constexpr const char* KeptFolder = "avatars";

// Ends the transfer when the routine waiting on it is destroyed before it finished.
struct RequestInFlight {
    std::shared_ptr<Engine::WebRequest> request;
    // Runs however the coroutine frame ends, also when it is destroyed while suspended between two
    // frames.
    ~RequestInFlight() {
        if (request && request->isSent()) request->Abort();
    }
};

bool Matches(const std::string& bytes, const AvatarCatalogue::Entry& entry) {
    // The cheap length test comes first, so a copy of the wrong length is not hashed.
    return bytes.size() == entry.size && Engine::Sha256::Hex(bytes) == entry.sha256;
}

// Empty when the name cannot be joined to the folder; FetchFile then goes straight to the service
// and Keep logs a warning.
std::optional<fs::path> KeptCopy(const AvatarCatalogue::Entry& entry) {
    return Engine::SafePath::Join(Engine::DataFolder::Root(), KeptFolder, entry.file);
}

// Losing the copy costs a download next time, nothing more.
void Keep(const AvatarCatalogue::Entry& entry, const std::string& bytes) {
    const auto path = KeptCopy(entry);
    // Taking an error code makes a failed folder creation end in the warning below instead of an
    // exception.
    std::error_code ec;
    if (path) fs::create_directories(path->parent_path(), ec);
    if (!path || ec || !Engine::AtomicFile::Write(*path, bytes))
        Log::Warning("AvatarDownload::Keep::Could not keep a copy of " + entry.file + ".");
}

} // namespace

// The outcome of one transfer: `body` is filled when `ok` is set, `error` when it is not.
struct AvatarDownload::Reply {
    bool ok = false;
    std::string body;
    std::string error;
};

std::shared_ptr<AvatarDownload> AvatarDownload::Load(Engine::Behaviour& owner, std::string reference,
                                                     std::string key) {
    auto download = std::make_shared<AvatarDownload>();
    // The routine holds its own shared pointer, so the download lives on while it runs even if the
    // caller drops the returned one.
    owner.StartCoroutine(RunLoad(download, std::move(reference), std::move(key)));
    return download;
}

std::shared_ptr<AvatarDownload> AvatarDownload::DownloadAll(Engine::Behaviour& owner) {
    auto download = std::make_shared<AvatarDownload>();
    owner.StartCoroutine(RunDownloadAll(download));
    return download;
}

void AvatarDownload::Fail(std::string why, bool refused) {
    // `exception` takes its copy before the text is moved into `error`; the other order would
    // leave it without the reason.
    if (refused) exception = why;
    error = std::move(why);
    status = Status::Failed;
}

Engine::Routine AvatarDownload::RunLoad(std::shared_ptr<AvatarDownload> self, std::string reference,
                                        std::string key) {
    // Lives in the coroutine frame because `entry` below points into it across the wait for the
    // file.
    AvatarCatalogue catalogue;
    co_await self->FetchCatalogue(catalogue);
    if (self->isDone()) co_return;
    const AvatarCatalogue::Entry* entry = catalogue.Find(reference);
    if (!entry) {
        self->Fail("the avatar catalogue does not announce " + reference, true);
        co_return;
    }
    std::string bytes;
    co_await self->FetchFile(*entry, bytes, 0.1f, 1.f);
    if (self->isDone()) co_return;
    std::string refusal;
    // Registration comes before keeping, so a file refused as a template is not written to the
    // data folder here.
    self->result = Engine::Template::RegisterDownloaded(bytes, key, TemplateLabel, refusal);
    if (!self->result) {
        self->Fail(entry->file + " is refused: " + refusal, true);
        co_return;
    }
    Keep(*entry, bytes);
    self->percentComplete = 1.f;
    self->status = Status::Succeeded;
}

Engine::Routine AvatarDownload::RunDownloadAll(std::shared_ptr<AvatarDownload> self) {
    AvatarCatalogue catalogue;
    co_await self->FetchCatalogue(catalogue);
    if (self->isDone()) co_return;
    const auto& entries = catalogue.entries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // The catalogue takes the first tenth of the progress and the files share the rest evenly:
        // with three files each gets 0.3, so the second runs from 0.4 to 0.7. An empty catalogue
        // never reaches this division and succeeds at once.
        const float share = 0.9f / static_cast<float>(entries.size());
        std::string bytes;
        co_await self->FetchFile(entries[i], bytes, 0.1f + share * static_cast<float>(i),
                                 0.1f + share * static_cast<float>(i + 1));
        // The first file that fails ends the whole run; those brought in before it stay kept.
        if (self->isDone()) co_return;
        Keep(entries[i], bytes);
    }
    self->percentComplete = 1.f;
    self->status = Status::Succeeded;
}

Engine::Routine AvatarDownload::FetchCatalogue(AvatarCatalogue& catalogue) {
    const WebserverManager* service = Globals::webserverManager.Get();
    if (!service) {
        Fail("there is no online service to download avatars from", false);
        co_return;
    }
    // Get writes into this by reference, so it has to stay in this frame until the await returns.
    Reply reply;
    co_await Get(service->ApiCallBaseUrl() + "avatar_catalogue", MaxCatalogueBytes, 0.f, 0.1f, reply);
    if (!reply.ok) {
        Fail("the avatar catalogue could not be fetched: " + reply.error, false);
        co_return;
    }
    std::string refusal;
    auto parsed = AvatarCatalogue::Parse(reply.body, refusal);
    if (!parsed) {
        Fail(refusal, true);
        co_return;
    }
    catalogue = std::move(*parsed);
}

Engine::Routine AvatarDownload::FetchFile(const AvatarCatalogue::Entry& entry, std::string& bytes, float from,
                                          float to) {
    // A kept copy is checked against the current entry each time, so a damaged or outdated one
    // falls through to the network. Using it leaves the progress where it was; the next transfer
    // or the end of the run moves it on.
    if (const auto kept = KeptCopy(entry)) {
        std::error_code ec;
        if (fs::is_regular_file(*kept, ec))
            if (auto copy = Engine::AtomicFile::Read(*kept); copy && Matches(*copy, entry)) {
                bytes = std::move(*copy);
                co_return;
            }
    }
    // Looked up again for each file, since frames may have passed since the catalogue was fetched.
    const WebserverManager* service = Globals::webserverManager.Get();
    if (!service) {
        Fail("there is no online service to download avatars from", false);
        co_return;
    }
    Reply reply;
    // Encoding keeps a character such as & or a space in the file name from changing the query.
    const std::string url =
        service->ApiCallBaseUrl() + "avatar?file=" + Engine::UrlEncoding::EncodeComponent(entry.file);
    co_await Get(url, static_cast<std::size_t>(entry.size), from, to, reply);
    // A file of another size or digest is refused but may be a transfer spoilt on the way, so it
    // counts as a failure that a new try may mend; a reply longer than announced is cut off early.
    if (!reply.ok) {
        Fail(entry.file + " could not be downloaded: " + reply.error, false);
        co_return;
    }
    if (reply.body.size() != entry.size) {
        Fail(entry.file + " is refused: it has " + std::to_string(reply.body.size()) +
                 " bytes where the catalogue announced " + std::to_string(entry.size),
             false);
        co_return;
    }
    if (Engine::Sha256::Hex(reply.body) != entry.sha256) {
        Fail(entry.file + " is refused: its SHA-256 digest is not the one the catalogue announced", false);
        co_return;
    }
    bytes = std::move(reply.body);
}

// Maps the transfer's own progress onto the range given: from 0.1 to 1, a half-finished transfer
// shows 0.55. Failure is told through `reply` alone; the caller decides whether it ends the
// download.
Engine::Routine AvatarDownload::Get(std::string url, std::size_t limit, float from, float to, Reply& reply) {
    RequestInFlight transfer{Engine::WebRequest::Get(std::move(url))};
    Engine::WebRequest& request = *transfer.request;
    // The address rule and the size cap are both set before Send, so they hold from the start of
    // the transfer.
    request.SetAddressRule([](std::string_view address) { return ServerUrlPolicy::IsAcceptable(address); });
    request.SetMaxBodySize(limit);
    request.Send();
    while (!request.isDone()) {
        percentComplete = from + (to - from) * request.downloadProgress();
        co_await Engine::NextFrame();
    }
    percentComplete = to;
    // An answer outside 200 to 299 is a failure even though the transfer itself worked; a 404 is
    // reported as "HTTP status 404".
    const bool success = !request.failed() && request.status() >= 200 && request.status() <= 299;
    reply.ok = success;
    if (success)
        reply.body = request.body();
    else
        reply.error = request.failed() ? request.error() : "HTTP status " + std::to_string(request.status());
}

} // namespace Velmora
