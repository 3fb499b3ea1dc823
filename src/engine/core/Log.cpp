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
struct LogState {
    std::vector<LogCapture*> captures;
    std::optional<std::filesystem::path> file; // unset means the default file in the data folder
    std::unique_ptr<std::ofstream> stream;
    std::filesystem::path openPath;
    bool echo = true;
};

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

std::ofstream* FileStream() {
    auto& state = State();
    std::filesystem::path path = state.file ? *state.file : DataFolder::Root() / "velmora.log";
    if (path.empty()) return nullptr;
    if (!state.stream || state.openPath != path) {
        std::error_code ec;
        std::filesystem::create_directories(path.parent_path(), ec);
        state.stream = std::make_unique<std::ofstream>(path, std::ios::app);
        state.openPath = path;
    }
    return state.stream->good() ? state.stream.get() : nullptr;
}

StaticReset reset{[] {
    auto& state = State();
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
    for (auto* capture : state.captures) capture->lines.push_back({level, std::string(text)});
    if (state.echo) std::cerr << Prefix(level) << text << '\n';
    if (auto* stream = FileStream()) {
        *stream << Prefix(level) << text << '\n';
        stream->flush();
    }
}

std::string Log::MethodName(const std::source_location& where) {
    std::string_view signature = where.function_name();
    // Drop the parameter list, then everything up to the last scope or blank.
    auto open = signature.find('(');
    if (open != std::string_view::npos) signature = signature.substr(0, open);
    auto cut = signature.find_last_of(": ");
    if (cut != std::string_view::npos) signature = signature.substr(cut + 1);
    return std::string(signature);
}

void Log::SetFile(const std::filesystem::path& path) {
    State().file = path;
    State().stream.reset();
}

void Log::SetEchoToStandardError(bool echo) { State().echo = echo; }

LogCapture::LogCapture() { State().captures.push_back(this); }

LogCapture::~LogCapture() { std::erase(State().captures, this); }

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
