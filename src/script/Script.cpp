/*
 * Turns script text into steps that are ready to run, at most one per line. Load reads a file and
 * hands its text to Parse, which splits each line into tokens, checks them against the registered
 * step kind and lets that kind's factory build the step. A bad line adds its first error and
 * parsing goes on, so one pass reports all faulty lines. Such lines are left out of the result, so
 * ok() has to be checked before the steps are run.
 */
#include "script/Script.h"

#include "engine/text/InvariantNumber.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace Velmora {

namespace {

// Remembers the quotes because they change the meaning: a quoted "timeout=5" is an ordinary
// argument, and a quoted step name is refused.
struct Token {
    std::string text;
    bool quoted = false;
};

// Splits a line into words and "quoted texts" (with \" and \\), up to a "#" outside quotes; `end` is
// where the comment starts.
bool Tokenize(std::string_view line, std::vector<Token>& tokens, std::size_t& end, std::string& error) {
    std::size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
        } else if (c == '#') {
            end = i;
            return true;
        } else if (c == '"') {
            // Pushed even when nothing stands between the quotes, so "" counts as an argument.
            Token token{{}, true};
            for (++i;; ++i) {
                if (i >= line.size()) {
                    error = "a quoted text has no closing quote";
                    return false;
                }
                if (line[i] == '"') break;
                // A backslash before any other character is kept as it is, so a path like a\b
                // needs no doubling.
                if (line[i] == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\'))
                    ++i;
                token.text += line[i];
            }
            ++i;
            tokens.push_back(std::move(token));
        } else {
            Token token;
            // A quote inside a word does not open a quoted text: ab"c d" gives the two words ab"c
            // and d". A "#" ends the word and starts the comment even without a space before it.
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r' && line[i] != '#')
                token.text += line[i++];
            tokens.push_back(std::move(token));
        }
    }
    end = line.size();
    return true;
}

std::string Trimmed(std::string_view text) {
    // The carriage return is trimmed too, because Load reads in binary and lines may end in one.
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(" \t\r") - first + 1));
}

// Reads the step name, the timeout option and the arguments; checks them against the step's kind.
bool ReadCommand(const std::vector<Token>& tokens, ScriptCommand& command, const ScriptStepKind*& kind,
                 std::string& error) {
    // Needs at least one token; Parse skips empty lines before calling.
    command.name = tokens.front().text;
    kind = ScriptStepRegistry::Find(command.name);
    if (!kind || tokens.front().quoted) {
        std::string known;
        for (const auto& name : ScriptStepRegistry::Names())
            known += (known.empty() ? "" : ", ") + name;
        error = "unknown step '" + command.name + "' (known steps: " + known + ")";
        return false;
    }
    constexpr std::string_view timeoutOption = "timeout=";
    std::vector<Token> arguments;
    for (std::size_t i = 1; i < tokens.size(); ++i) {
        const Token& token = tokens[i];
        // The option may stand anywhere after the step name and is not counted as an argument. If
        // it is repeated, the last one holds.
        if (token.quoted || !token.text.starts_with(timeoutOption)) {
            arguments.push_back(token);
            continue;
        }
        const std::string value = token.text.substr(timeoutOption.size());
        const auto seconds = Engine::InvariantNumber::ParseFloat(value);
        // Written as a negated comparison so that NaN is refused as well; a test for <= 0 would
        // let it through.
        if (!seconds || !(*seconds > 0.f)) {
            error = "the time-out needs a positive number of seconds, not '" + value + "'";
            return false;
        }
        if (!kind->waits) {
            error = "'" + command.name + "' does not wait, so it takes no time-out";
            return false;
        }
        command.timeout = *seconds;
    }
    const int count = static_cast<int>(arguments.size());
    // Surplus words are accepted only if the last argument takes the rest, and then there must be
    // an argument for them to join.
    const bool tooMany = count > kind->maxArguments && !(kind->lastTakesRest && kind->maxArguments > 0);
    if (count < kind->minArguments || tooMany) {
        error = "'" + command.name + "' takes " + (kind->usage.empty() ? "no arguments" : kind->usage) +
                ", got " + std::to_string(count) + " argument" + (count == 1 ? "" : "s");
        return false;
    }
    // With a maximum of 2, the words a b c become "a" and "b c". Joined words get a single space,
    // whatever spacing the line had.
    for (int i = 0; i < count; ++i) {
        if (i < kind->maxArguments)
            command.arguments.push_back(arguments[i].text);
        else
            command.arguments.back() += " " + arguments[i].text;
    }
    return true;
}

} // namespace

Script Script::Parse(std::string_view text, std::string file) {
    Script script;
    script.file = std::move(file);
    std::istringstream stream{std::string(text)};
    std::string line;
    // Blank and faulty lines are counted too, so the number matches the line in the file.
    for (int number = 1; std::getline(stream, line); ++number) {
        std::vector<Token> tokens;
        std::string error;
        std::size_t end = 0;
        // Captures by reference, so it reports the text that error holds when it is called.
        auto fail = [&] {
            script.errors.push_back(script.file + ":" + std::to_string(number) + ": " + error);
        };
        if (!Tokenize(line, tokens, end, error)) {
            fail();
            continue;
        }
        if (tokens.empty()) continue;
        Line parsed;
        parsed.command.lineNumber = number;
        parsed.command.text = Trimmed(std::string_view(line).substr(0, end));
        if (!ReadCommand(tokens, parsed.command, parsed.kind, error)) {
            fail();
            continue;
        }
        // The argument count has been checked by now, which lets factories index the arguments
        // directly. A factory refuses a value by returning null with the reason in error.
        parsed.step = parsed.kind->make(parsed.command.arguments, error);
        if (!parsed.step) {
            fail();
            continue;
        }
        script.lines.push_back(std::move(parsed));
    }
    return script;
}

Script Script::Load(const std::string& path) {
    auto refused = [&path](const std::string& why) {
        Script script;
        script.file = path;
        script.errors.push_back(path + ": " + why);
        return script;
    };
    std::error_code ec;
    // Tested first because on some platforms opening a folder as a stream succeeds. With the error
    // code the test does not throw; if it fails, opening the file decides.
    if (std::filesystem::is_directory(path, ec)) return refused("is a folder, not a script");
    std::ifstream in(path, std::ios::binary);
    if (!in) return refused("the script cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    Script script = Parse(text.str(), path);
    // A run with nothing to do would pass without testing anything.
    if (script.ok() && script.lines.empty()) return refused("the script has no steps");
    return script;
}

} // namespace Velmora
