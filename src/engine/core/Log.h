#pragma once

#include <filesystem>
#include <functional>
#include <source_location>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

// Information, warning and error lines go to standard error and to the log file in the data
// folder; tests capture them through LogCapture. Never pass a secret to it. Output is written in
// batches: at the end of each frame, when a batch fills, at exit, and at once for an error.
class Log {
public:
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);
    // Writes out the lines still held back.
    static void Flush();

    // The unqualified name of the function at `where` ("Save" for "void Velmora::Scenario::Save()").
    static std::string MethodName(const std::source_location& where);

    // Log file; empty turns the file off. By default the file is "velmora.log" in the data folder.
    static void SetFile(const std::filesystem::path& path);
    static void SetEchoToStandardError(bool echo);
};

// Records every line written while it lives; nested captures each see every line.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& Lines() const { return lines; }
    bool Contains(std::string_view text, LogLevel level) const;
    bool Contains(std::string_view text) const;
    int Count(std::string_view text) const;
    void Clear() { lines.clear(); }

private:
    friend class Log;
    std::vector<LogLine> lines;
};

} // namespace Engine
