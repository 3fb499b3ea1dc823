#pragma once

#include <filesystem>
#include <string>
#include <sys/types.h>

namespace Testing {

// The local service started by scripts/local-service, as scripts/run starts it, over a state folder
// of its own; stopped with the object.
class ScriptedLocalService {
public:
    explicit ScriptedLocalService(std::filesystem::path state);
    ~ScriptedLocalService();
    ScriptedLocalService(const ScriptedLocalService&) = delete;
    ScriptedLocalService& operator=(const ScriptedLocalService&) = delete;

    // The address it announced; empty when it did not start within a few seconds.
    const std::string& address() const { return url; }
    // What it printed on standard output so far.
    std::string Console() const;

    const std::filesystem::path state;

private:
    std::filesystem::path console;
    pid_t pid = -1;
    std::string url;
};

} // namespace Testing
