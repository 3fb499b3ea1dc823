/*
 * Fetches files over the network and unpacks scenario packages. DownloadFileViaSessionedRequest
 * watches a SimWebRequest, stores its payload and can fall back on a copy already on the device,
 * while WaitForRequest sends a plain transfer if needed and hands it over when finished. Both show
 * a progress task and report through a callback, which stays uncalled when there is nothing to
 * deliver. DoUnzip is a separate, synchronous step: it checks the entry names, unpacks into a
 * temporary folder, moves the result into place and deletes the archive.
 */
#include "online/DownloadHelper.h"

#include "core/Notices.h"
#include "core/ProgressTasks.h"
#include "engine/core/Log.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/FileTree.h"
#include "engine/io/SafePath.h"
#include "engine/io/Zip.h"
#include "engine/io/ZipEntryName.h"
#include "engine/net/WebRequest.h"
#include "online/SimWebRequest.h"

#include <cstdlib>
#include <optional>
#include <string_view>
#include <system_error>

namespace Velmora {

namespace {

namespace fs = std::filesystem;
using Engine::Log;

constexpr std::string_view PackageExtension = ".zip";
constexpr std::string_view DoubledFileScheme = "file:////";
constexpr std::string_view FileScheme = "file:///";

bool IsSuccess(std::int64_t status) {
    return status >= 200 && status <= 299;
}

// Writes the bytes in one piece; an older file is replaced only once the new one is complete.
bool Store(const fs::path& localFilename, const std::string& bytes) {
    std::error_code ec;
    // A bare file name has no parent folder to make; a folder that already exists is no error.
    if (localFilename.has_parent_path()) fs::create_directories(localFilename.parent_path(), ec);
    if (ec) {
        Log::Error("DownloadHelper::DownloadFile::Could not create the folder of " + localFilename.string() +
                   ": " + ec.message());
        return false;
    }
    return Engine::AtomicFile::Write(localFilename, bytes);
}

// The same transfer with another address; only an unsent transfer can be rebuilt.
std::shared_ptr<Engine::WebRequest> Readdressed(const Engine::WebRequest& prepared, std::string address) {
    // Carries over method, form, download file, timeouts and headers; a further setting that
    // transfers come to rely on must be copied here too.
    auto copy = prepared.method() == Engine::WebRequest::Method::Post
                    ? Engine::WebRequest::Post(std::move(address), prepared.form())
                    : Engine::WebRequest::Get(std::move(address));
    if (!prepared.downloadFile().empty()) copy->SetDownloadFile(prepared.downloadFile());
    if (prepared.timeoutOverride()) copy->SetTimeouts(*prepared.timeoutOverride());
    for (const auto& header : prepared.requestHeaders())
        copy->SetRequestHeader(header.name, header.value);
    return copy;
}

// "file:///" followed by an absolute path doubles the slash.
std::shared_ptr<Engine::WebRequest> WithFileAddressCorrected(std::shared_ptr<Engine::WebRequest> www) {
    const std::string& address = www->url();
    const auto at = address.find(DoubledFileScheme);
    if (at == std::string::npos || www->isSent()) return www;
    std::string corrected = address;
    corrected.replace(at, DoubledFileScheme.size(), FileScheme);
    return Readdressed(*www, std::move(corrected));
}

// What went wrong with a finished transfer; empty when it succeeded.
std::string TransferError(const Engine::WebRequest& www) {
    // An empty result means success, so a failure that carries no text of its own needs these
    // words. A completed transfer is still judged by its status: 404 gives "HTTP error 404", 204
    // gives nothing.
    if (www.failed()) return www.error().empty() ? std::string("transfer failed") : www.error();
    if (!IsSuccess(www.status())) return "HTTP error " + std::to_string(www.status());
    return {};
}

// Every entry must lie in the package's own scenario folder: a package may not write into another
// scenario's folder or beside them.
bool HoldsOnlyItsFolder(const fs::path& localFilename, const std::string& folderName, std::string& refusal) {
    // The folder name comes from the archive's file name and becomes part of paths later, so it is
    // checked before the entries are listed.
    if (!Engine::SafePath::IsSafeName(folderName)) {
        refusal = "the package name gives no scenario folder";
        return false;
    }
    const auto names = Engine::Zip::ListEntries(localFilename);
    if (!names) {
        refusal = "the archive cannot be read";
        return false;
    }
    if (names->empty()) {
        refusal = "the archive is empty";
        return false;
    }
    // The slash is part of the test: for package 12, "12/map.json" passes while "123/map.json"
    // does not.
    const std::string prefix = folderName + "/";
    for (const auto& raw : *names) {
        auto entry = Engine::ZipEntryName::Parse(raw, refusal);
        if (!entry) {
            refusal = "entry \"" + raw + "\": " + refusal;
            return false;
        }
        if (entry->path != folderName && !entry->path.starts_with(prefix)) {
            refusal = "entry \"" + raw + "\" lies outside the folder " + folderName;
            return false;
        }
    }
    return true;
}

// A fresh folder beside the scenario folders, unseen by anything that lists scenarios.
std::optional<fs::path> MakeUnpackFolder(const fs::path& folder, const std::string& folderName,
                                         std::string& reason) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    // mkdtemp replaces the six X characters in place, so the pattern must be a writable string;
    // afterwards it holds the name of the folder made.
    std::string pattern = (folder / ("." + folderName + ".tmp-XXXXXX")).string();
    if (!ec && mkdtemp(pattern.data())) return fs::path(pattern);
    reason = "could not make a folder to unpack into in " + folder.string() +
             (ec ? ": " + ec.message() : std::string());
    return std::nullopt;
}

// Unpacks beside the target and moves the complete folder into place, replacing the older copy
// only once every entry is out: a failed unpack leaves the older copy as it was and nothing else.
bool UnpackInPlace(const fs::path& localFilename, const fs::path& folder, const std::string& folderName,
                   std::string& reason) {
    const auto staging = MakeUnpackFolder(folder, folderName, reason);
    if (!staging) return false;
    const fs::path unpacked = *staging / folderName;
    const fs::path target = folder / folderName;
    // Lies inside the staging folder, so a replaced copy goes when staging is deleted at the end.
    const fs::path previous = *staging / "previous";
    std::error_code ec;
    bool placed = false;
    // Each condition carries out one step, and the chain stops at the first that fails. For 12.zip
    // the steps are: extract to staging, find staging/12, move an existing target to
    // staging/previous, move staging/12 to the target. Only then is placed set.
    if (const auto result = Engine::Zip::ExtractAll(localFilename, *staging); !result.ok) {
        reason = result.error;
    } else if (!fs::is_directory(unpacked, ec)) {
        reason = "the package holds no folder " + folderName;
    } else if (fs::exists(target, ec) && !Engine::FileTree::Move(folder, target, previous)) {
        reason = "the older copy in " + target.string() + " could not be moved aside";
    } else if (!Engine::FileTree::Move(folder, unpacked, target)) {
        reason = "the unpacked folder could not be moved to " + target.string();
        if (fs::exists(previous, ec)) Engine::FileTree::Move(folder, previous, target);
    } else {
        placed = true;
    }
    // Runs after success and failure alike, since staging may hold leftover files or the replaced
    // copy.
    Engine::FileTree::DeleteRecursively(folder, *staging);
    return placed;
}

} // namespace

// Not a coroutine itself: it returns the routine of the overload below, wrapping the callback so
// that the fresh flag is dropped.
Engine::Routine DownloadHelper::DownloadFileViaSessionedRequest(std::shared_ptr<SimWebRequest> request,
                                                                std::filesystem::path localFilename,
                                                                std::function<void()> Callback) {
    return DownloadFileViaSessionedRequest(std::move(request), std::move(localFilename),
                                           [Callback = std::move(Callback)](bool) {
                                               if (Callback) Callback();
                                           });
}

Engine::Routine DownloadHelper::DownloadFileViaSessionedRequest(std::shared_ptr<SimWebRequest> request,
                                                                std::filesystem::path localFilename,
                                                                std::function<void(bool fresh)> Callback,
                                                                std::filesystem::path existingCopy) {
    auto task = ProgressTasks::AddTask("Download file", true);
    // Ends on a payload or on the finished flag, whichever shows first, so a request that finishes
    // without a body does not hold the loop. The shared pointer is taken by value, which keeps the
    // request alive across frames.
    while (request->payload.empty() && !request->finished) {
        task->SetProgress(request->progress);
        co_await Engine::NextFrame();
    }
    ProgressTasks::CompleteTask(task.get());

    // An empty body is no package: the request type leaves `payload` empty unless it succeeded.
    const bool downloaded = IsSuccess(request->status) && !request->payload.empty();
    // A download that cannot be stored is treated like one that failed and goes on to the fallback
    // below.
    if (downloaded && Store(localFilename, request->payload)) {
        if (Callback) Callback(true);
        co_return;
    }
    Log::Warning("DownloadHelper::DownloadFile::Error downloading");
    Log::Warning("DownloadHelper::DownloadFile::Falling back on existing file.");
    std::error_code ec;
    // A given existingCopy may be a folder or a file, while the default, localFilename, must be a
    // regular file.
    const bool copyOnDevice =
        existingCopy.empty() ? fs::is_regular_file(localFilename, ec) : fs::exists(existingCopy, ec);
    // Set after the test above, which depends on it being empty; from here it only names the
    // missing file in the log.
    if (existingCopy.empty()) existingCopy = localFilename;
    if (copyOnDevice) {
        if (Callback) Callback(false);
        co_return;
    }
    // From here Callback is not run: the user gets a message instead, and code waiting on the
    // download must allow for that.
    Log::Error("DownloadHelper::DownloadFile::Couldn't fall back on existing file. File doesn't exist! " +
               existingCopy.string());
    // A request refused before sending (its ids are not numbers) never reached the network.
    if (request->sent)
        Notices::DisplayErrorMessage("Internet connectivity problem!\nCould not open file!\n", "Error");
    else
        Notices::DisplayErrorTerm("ErrorMessage/Scenario id not a number");
}

Engine::Routine
DownloadHelper::WaitForRequest(std::shared_ptr<Engine::WebRequest> www,
                               std::function<void(std::shared_ptr<Engine::WebRequest>)> finishMethod) {
    auto task = ProgressTasks::AddTask("Download file", true);
    // May swap in a new transfer, so finishMethod can receive another object than the one the
    // caller passed.
    www = WithFileAddressCorrected(std::move(www));
    if (!www->isSent()) www->Send();
    while (!www->isDone()) {
        task->SetProgress(www->downloadProgress());
        co_await Engine::NextFrame();
    }
    co_await Engine::NextFrame();
    ProgressTasks::CompleteTask(task.get());
    co_await Engine::EndOfFrame();

    const std::string error = TransferError(*www);
    if (!error.empty()) {
        Log::Error("Response::WWW LOAD (" + www->url() + ") FAILED: " + error);
        Notices::DisplayErrorMessage("Failed to load " + www->url() + "\n" + error, "Error");
        co_return;
    }
    if (finishMethod) finishMethod(www);
}

bool DownloadHelper::DoUnzip(const std::filesystem::path& localFilename, const std::filesystem::path& folder,
                             std::string* refusal) {
    const std::string archive = localFilename.string();
    // The comparison is case-sensitive and needs something before the extension; a false returned
    // here leaves refusal untouched and logs nothing.
    if (archive.size() <= PackageExtension.size() || !archive.ends_with(PackageExtension)) return false;

    auto task = ProgressTasks::AddTask("Unzip file", false);
    const std::string fileName = localFilename.filename().string();
    // Drops the four characters of the extension: "12.zip" gives the folder "12".
    const std::string folderName = fileName.substr(0, fileName.size() - PackageExtension.size());
    std::string reason;
    const bool unpacked = HoldsOnlyItsFolder(localFilename, folderName, reason) &&
                          UnpackInPlace(localFilename, folder, folderName, reason);
    ProgressTasks::CompleteTask(task.get());
    const int resultCode = unpacked ? 0 : -1;
    Log::Info("Scenario::DoUnzip:: " + archive + " extracting to " + folder.string() + ":: resultCode[" +
              std::to_string(resultCode) + "]");

    if (!unpacked) {
        Log::Warning("DownloadHelper::DoUnzip::" + reason);
        Log::Error("Failed to unpack " + archive + "! It has been left in place for inspection.");
        if (refusal) *refusal = reason;
        return false;
    }
    std::error_code ec;
    // The package is in place by now, so an archive that cannot be deleted costs a warning and the
    // result stays true.
    if (fs::exists(localFilename, ec) && !fs::remove(localFilename, ec))
        Log::Warning("DownloadHelper::DoUnzip::Could not delete " + archive + ": " + ec.message());
    return true;
}

} // namespace Velmora
