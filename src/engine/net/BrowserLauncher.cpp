/*
 * Checks a web address and passes it to xdg-open in a child process. OpenURL asks IsOpenable
 * first, then calls the current spawner, which is SpawnDetached unless SetSpawner replaced it.
 * That spawner is shared by the whole process, and a static reset restores the default.
 */
#include "engine/net/BrowserLauncher.h"

#include "engine/core/Log.h"
#include "engine/core/StaticResets.h"
#include "engine/text/CaseRules.h"

#include <cerrno>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace Engine {

namespace {

bool SpawnDetached(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    for (const auto& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    // posix_spawnp finds the end of the arguments by this null. The other pointers refer to the
    // caller's strings, which outlive the call.
    argv.push_back(nullptr);
    pid_t child = 0;
    if (::posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
    // The opener hands the address on and exits; reap it without holding the frame.
    std::thread([child] {
        int status = 0;
        // A signal can interrupt the wait, so it is repeated; an unreaped child would stay behind
        // as a zombie.
        while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

BrowserLauncher::Spawner& CurrentSpawner() {
    static BrowserLauncher::Spawner spawner = SpawnDetached;
    return spawner;
}

StaticReset reset{[] { CurrentSpawner() = SpawnDetached; }};

} // namespace

bool BrowserLauncher::IsOpenable(std::string_view url) {
    std::size_t schemeLength = 0;
    for (std::string_view scheme : {"http://", "https://"})
        if (CaseRules::EqualsIgnoreCase(url.substr(0, scheme.size()), scheme)) schemeLength = scheme.size();
    if (schemeLength == 0) return false;
    if (url.size() == schemeLength || url[schemeLength] == '/') return false;
    // Read as unsigned, since bytes from 0x80 up could be negative as plain char and pass for
    // control characters.
    for (unsigned char c : url)
        if (c <= ' ' || c == 0x7F) return false;
    return true;
}

bool BrowserLauncher::OpenURL(std::string_view url) {
    if (!IsOpenable(url)) {
        Log::Warning(
            "BrowserLauncher::OpenURL::Refused an address that is not a plain http or https address.");
        return false;
    }
    if (!CurrentSpawner()({"xdg-open", std::string(url)})) {
        Log::Warning("BrowserLauncher::OpenURL::Could not start xdg-open.");
        return false;
    }
    return true;
}

void BrowserLauncher::SetSpawner(Spawner spawner) {
    CurrentSpawner() = spawner ? std::move(spawner) : SpawnDetached;
}

} // namespace Engine
