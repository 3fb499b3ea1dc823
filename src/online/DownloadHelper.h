#pragma once

#include "engine/core/Routine.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace Engine {
class WebRequest;
}

namespace Velmora {

class SimWebRequest;

// Files that come from the service or from local storage: a download request's body stored as a
// file, a prepared transfer sent and awaited, and scenario packages unpacked. Each shows its work as
// a progress-bar task; everything runs on the main thread.
class DownloadHelper {
public:
    // Start on any component right after running `request`, a download request that sets
    // `payload` on success. `Callback` runs once a usable file is at `localFilename`: with true for
    // the new one, with false for the copy already on the device when the download or the write
    // failed, so that a failed download is never taken for a fresh file. The copy on the device is
    // `existingCopy` (a file or a folder) when given, else `localFilename`. Without one a failure
    // shows the connectivity box and `Callback` is not called.
    static Engine::Routine DownloadFileViaSessionedRequest(std::shared_ptr<SimWebRequest> request,
                                                           std::filesystem::path localFilename,
                                                           std::function<void(bool fresh)> Callback,
                                                           std::filesystem::path existingCopy = {});
    // For callers that use the file whichever copy it is.
    static Engine::Routine DownloadFileViaSessionedRequest(std::shared_ptr<SimWebRequest> request,
                                                           std::filesystem::path localFilename,
                                                           std::function<void()> Callback);

    // Sends the prepared, unsent transfer `www` and hands it to `finishMethod` once it succeeded;
    // a failure shows the "Failed to load" box instead.
    static Engine::Routine
    WaitForRequest(std::shared_ptr<Engine::WebRequest> www,
                   std::function<void(std::shared_ptr<Engine::WebRequest>)> finishMethod);

    // Unpacks the scenario package `localFilename` ("<folder name>.zip") into `folder`, replacing
    // the older copy of its scenario folder whole, and deletes it. False, with `refusal` saying
    // why and the package left for inspection, when it cannot be unpacked, holds anything outside
    // its own scenario folder, repeats an entry's name or is larger than a package may be; the
    // older copy is then untouched and no half-unpacked folder is left.
    static bool DoUnzip(const std::filesystem::path& localFilename, const std::filesystem::path& folder,
                        std::string* refusal = nullptr);
};

} // namespace Velmora
