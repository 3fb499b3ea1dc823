/*
 * Turns each mail into a text file in the folder, written under a partial name first and renamed
 * when complete. Send returns nothing, so the log is the one place where a caller's mail is
 * reported as written, skipped or failed.
 */
#include "localservice/MailOutbox.h"

#include "localservice/ServiceLog.h"

#include <chrono>
#include <filesystem>
#include <fstream>

namespace Velmora::LocalService {

MailOutbox::MailOutbox(std::string folder, ServiceLog& log) : folder(std::move(folder)), log(log) {}

void MailOutbox::Send(const std::string& to, const std::string& subject, const std::string& body) {
    if (folder.empty()) {
        log.Notice("mail \"" + subject + "\" to " + to + " not written (no --mail-folder)");
        return;
    }
    // Named by time and count, so that the files list in the order they were sent.
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const std::string name =
        std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(now).count()) + "-" +
        std::to_string(++sent) + ".txt";
    const std::filesystem::path path = std::filesystem::path(folder) / name;
    const std::filesystem::path partial = std::filesystem::path(folder) / ("." + name + ".part");
    std::error_code ec;
    // The error is not checked here: without a usable folder the stream below fails to open, and
    // its flush test reports that.
    std::filesystem::create_directories(folder, ec);
    {
        // The inner block closes the file before the rename, which Windows can refuse for an open
        // file.
        std::ofstream out(partial, std::ios::binary);
        out << "To: " << to << "\nSubject: " << subject << "\n\n" << body << "\n";
        if (!out.flush()) {
            log.Error("mail \"" + subject + "\" to " + to + " could not be written into " + folder);
            return;
        }
    }
    std::filesystem::rename(partial, path, ec);
    if (ec) {
        log.Error("mail \"" + subject + "\" to " + to + " could not be written: " + ec.message());
        // This call overwrites ec, so the rename's message has to be logged first.
        std::filesystem::remove(partial, ec);
        return;
    }
    log.Notice("mail \"" + subject + "\" to " + to + " written to " + path.string());
}

} // namespace Velmora::LocalService
