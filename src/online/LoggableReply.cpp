#include "online/LoggableReply.h"

#include "core/DevicePrefsHelper.h"
#include "core/Globals.h"
#include "engine/io/KeyValueStore.h"
#include "engine/text/CaseRules.h"
#include "engine/text/Utf8.h"
#include "online/AuthenticationInfo.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cctype>

namespace Velmora {

namespace {

constexpr std::array<std::string_view, 3> SecretWords{"session", "token", "password"};

bool IsNameCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.';
}

bool IsQuoteOrEscape(char c) {
    return c == '"' || c == '\'' || c == '\\';
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Text the log can show as it is: UTF-8 without control characters other than line breaks and tabs.
bool IsText(std::string_view text) {
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte < 0x20 && !IsBlank(c)) || byte == 0x7F) return false;
    }
    return Engine::Utf8::IsValid(text);
}

// The part of the value starting at `at` that is hidden: a quoted string's content (up to its
// closing quote, an unescaped one or the escaped quote it began with), a bracketed value up to its
// matching bracket, anything else up to the first character that ends a value in JSON, forms or
// cookies. A value cut short is hidden up to the text's end.
struct ValueSpan {
    std::size_t begin;
    std::size_t end;
};

ValueSpan QuotedSpan(std::string_view text, std::size_t open, std::string_view quote) {
    const std::size_t begin = open + quote.size();
    for (std::size_t i = begin; i < text.size(); ++i) {
        if (text.compare(i, quote.size(), quote) == 0) return {begin, i};
        if (text[i] == '\\') ++i;
    }
    return {begin, text.size()};
}

ValueSpan BracketedSpan(std::string_view text, std::size_t open) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = open; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            ++depth;
        } else if ((c == '}' || c == ']') && --depth == 0) {
            return {open, i + 1};
        }
    }
    return {open, text.size()};
}

ValueSpan HiddenSpan(std::string_view text, std::size_t at) {
    if (text.compare(at, 2, "\\\"") == 0) return QuotedSpan(text, at, "\\\"");
    if (text[at] == '"') return QuotedSpan(text, at, "\"");
    if (text[at] == '\'') return QuotedSpan(text, at, "'");
    if (text[at] == '{' || text[at] == '[') return BracketedSpan(text, at);
    const std::size_t end = text.find_first_of(",;&}])\"'<\\ \t\r\n", at);
    return {at, end == std::string_view::npos ? text.size() : end};
}

char AsciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Replaces the value of every secret-named pair ("name": value, name=value) in the text as it
// stands, complete or not.
std::string HideSecretPairs(std::string_view text) {
    std::string lower(text); // byte for byte, so positions carry over
    for (char& c : lower)
        c = AsciiLower(c);
    std::string out;
    std::size_t copied = 0;
    std::size_t scan = 0;
    while (scan < text.size()) {
        std::size_t word = std::string::npos;
        std::size_t wordLength = 0;
        for (std::string_view secret : SecretWords)
            if (const std::size_t at = lower.find(secret, scan); at < word) word = at, wordLength = secret.size();
        if (word == std::string::npos) break;
        std::size_t after = word + wordLength;
        while (after < text.size() && IsNameCharacter(text[after])) ++after;
        std::size_t separator = after;
        while (separator < text.size() && (IsQuoteOrEscape(text[separator]) || IsBlank(text[separator])))
            ++separator;
        scan = after;
        if (separator >= text.size() || (text[separator] != ':' && text[separator] != '=')) continue;
        std::size_t value = separator + 1;
        while (value < text.size() && IsBlank(text[value])) ++value;
        if (value >= text.size()) break;
        const ValueSpan hidden = HiddenSpan(text, value);
        if (hidden.end == hidden.begin) continue;
        out.append(text.substr(copied, hidden.begin - copied));
        out.append(LoggableReply::Hidden);
        copied = hidden.end;
        scan = hidden.end;
    }
    out.append(text.substr(copied));
    return out;
}

// Names spelled with escapes in complete JSON are found once it is read.
bool HideSecretMembers(nlohmann::ordered_json& value) {
    bool hidden = false;
    if (value.is_object()) {
        for (auto& [name, member] : value.items()) {
            if (LoggableReply::IsSecretName(name) && member != std::string(LoggableReply::Hidden) && !member.is_null()) {
                member = LoggableReply::Hidden;
                hidden = true;
            } else {
                hidden = HideSecretMembers(member) || hidden;
            }
        }
    } else if (value.is_array()) {
        for (auto& item : value)
            hidden = HideSecretMembers(item) || hidden;
    }
    return hidden;
}

void CutOut(std::string& text, const std::string& secret) {
    if (secret.empty()) return;
    for (auto at = text.find(secret); at != std::string::npos; at = text.find(secret, at))
        text.replace(at, secret.size(), LoggableReply::Hidden);
}

} // namespace

bool LoggableReply::IsSecretName(std::string_view name) {
    const std::string lower = Engine::CaseRules::ToLowerInvariant(name);
    for (std::string_view secret : SecretWords)
        if (lower.find(secret) != std::string::npos) return true;
    return false;
}

std::string LoggableReply::Mask(std::string_view replyText) {
    if (!IsText(replyText))
        return "[" + std::to_string(replyText.size()) + " bytes that are not text, not logged]";
    std::string text = HideSecretPairs(replyText);
    // Rewritten only when something more was hidden, so other replies are logged as they came.
    auto json = nlohmann::ordered_json::parse(text, nullptr, false);
    if (!json.is_discarded() && HideSecretMembers(json))
        text = json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    if (Globals::authenticationInfo) CutOut(text, Globals::authenticationInfo->sessionId);
    CutOut(text, Engine::KeyValueStore::GetString(DevicePrefsHelper::PrefPersistentLoginToken));
    return text;
}

} // namespace Velmora
