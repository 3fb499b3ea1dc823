/*
 * Collects log lines and writes them in batches to standard error and to a file. Each line goes to
 * the live captures at once, then into the echo batch and the file stream; an error or a full
 * batch pushes both out. All of this shares one process-wide state, and changing a destination
 * flushes first, so that held lines still go where they were meant to.
 */
#include "engine/core/Log.h"

#include "engine/core/StaticResets.h"
#include "engine/io/DataFolder.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>

namespace Engine {

namespace {
// Held-back output beyond this is written out at once.
constexpr std::size_t BatchLimit = 64 * 1024;

struct LogState {
    std::vector<LogCapture*> captures;
    std::optional<std::filesystem::path> file; // unset means the default file in the data folder
    std::unique_ptr<std::ofstream> stream;
    std::filesystem::path openPath;
    bool echo = true;
    // Lines for standard error not yet written, and how much the file holds back.
    std::string echoBatch;
    std::size_t fileBatch = 0;

    // What the process still holds goes out when it exits normally.
    ~LogState() { FlushAll(); }

    void FlushAll() {
        if (!echoBatch.empty()) {
            std::cerr.write(echoBatch.data(), static_cast<std::streamsize>(echoBatch.size()));
            std::cerr.flush();
            echoBatch.clear();
        }
        // The stream already has the lines in its own buffer; fileBatch only counts the bytes
        // since the last flush.
        if (stream && fileBatch > 0) stream->flush();
        fileBatch = 0;
    }
};

// Built on first use, so logging also works from the constructors of other static objects.
LogState& State() {
    static LogState state;
    return state;
}

const char* Prefix(LogLevel level) {
    switch (level) {
    case LogLevel::Info: return "[info] ";
    case LogLevel::Warning: return "[warning] ";
    case LogLevel::Error: return "[error] ";
    }
    return "";
}

// Gives nullptr when the file is turned off or cannot be written. The path is worked out on each
// call, so a changed data folder opens a new file at the next line.
std::ofstream* FileStream() {
    auto& state = State();
    // Unset and empty differ: unset picks the default file, while a set but empty path means no
    // file.
    std::filesystem::path path = state.file ? *state.file : DataFolder::Root() / "velmora.log";
    if (path.empty()) return nullptr;
    if (!state.stream || state.openPath != path) {
        if (state.stream) state.stream->flush();
        state.fileBatch = 0;
        std::error_code ec;
        std::filesystem::create_directories(path.parent_path(), ec);
        // Append mode keeps what earlier runs wrote.
        state.stream = std::make_unique<std::ofstream>(path, std::ios::app);
        state.openPath = path;
    }
    return state.stream->good() ? state.stream.get() : nullptr;
}

// Returns to the default file. The flush comes first, while the old stream is still there;
// captures and the echo setting are left alone.
StaticReset reset{[] {
    auto& state = State();
    state.FlushAll();
    state.file.reset();
    state.stream.reset();
    state.openPath.clear();
}};
} // namespace

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view text) {
    auto& state = State();
    // Captures get the bare text without the level prefix, whatever the echo and file settings
    // are.
    for (auto* capture : state.captures) capture->lines.push_back({level, std::string(text)});
    std::string line = Prefix(level);
    line.append(text);
    line += '\n';
    if (state.echo) state.echoBatch += line;
    if (auto* stream = FileStream()) {
        stream->write(line.data(), static_cast<std::streamsize>(line.size()));
        state.fileBatch += line.size();
    }
    // An error may come just before the process dies: it goes out with everything before it.
    if (level == LogLevel::Error || state.echoBatch.size() >= BatchLimit || state.fileBatch >= BatchLimit)
        state.FlushAll();
}

void Log::Flush() { State().FlushAll(); }

std::string Log::MethodName(const std::source_location& where) {
    std::string_view signature = where.function_name();
    // Drop the parameter list, then everything up to the last scope or blank.
    auto open = signature.find('(');
    // "void A::Save(int)" becomes "void A::Save" here, and the cut after the last colon or blank
    // leaves "Save".
    if (open != std::string_view::npos) signature = signature.substr(0, open);
    auto cut = signature.find_last_of(": ");
    if (cut != std::string_view::npos) signature = signature.substr(cut + 1);
    return std::string(signature);
}

void Log::SetFile(const std::filesystem::path& path) {
    State().FlushAll();
    State().file = path;
    // Dropping the stream makes the next write open the file again, even if the path is the same.
    State().stream.reset();
}

void Log::SetEchoToStandardError(bool echo) {
    // Lines held under the old setting are still written.
    State().FlushAll();
    State().echo = echo;
}

// The state keeps a plain pointer to this capture, so the destructor must take it out again.
LogCapture::LogCapture() { State().captures.push_back(this); }

LogCapture::~LogCapture() { std::erase(State().captures, this); }

// Compares the whole text, not a part of it: "failed" does not match "Load failed".
bool LogCapture::Contains(std::string_view text, LogLevel level) const {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const LogLine& line) { return line.level == level && line.text == text; });
}

bool LogCapture::Contains(std::string_view text) const {
    return std::any_of(lines.begin(), lines.end(), [&](const LogLine& line) { return line.text == text; });
}

int LogCapture::Count(std::string_view text) const {
    return static_cast<int>(
        std::count_if(lines.begin(), lines.end(), [&](const LogLine& line) { return line.text == text; }));
}

} // namespace Engine
