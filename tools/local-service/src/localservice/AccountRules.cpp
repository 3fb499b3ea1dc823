/*
 * Checks a registration's fields in a fixed order and returns the message for the first one that
 * fails, or nothing when all pass.
 */
#include "localservice/AccountRules.h"

#include <algorithm>
#include <regex>

namespace Velmora::LocalService {

namespace {

constexpr std::size_t MinimumPasswordLength = 5;

bool IsNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

// Empty text passes too, so the required names are tested for emptiness separately.
bool HasOnlyNameCharacters(std::string_view text) {
    return std::all_of(text.begin(), text.end(), IsNameCharacter);
}

// Characters, not bytes: UTF-8 continuation bytes do not start a character.
std::size_t CharacterCount(std::string_view text) {
    // "é" is the two bytes C3 A9; A9 masked with C0 gives 80 and is skipped, so the letter counts
    // once.
    return static_cast<std::size_t>(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

} // namespace

bool IsValidEmail(std::string_view email) {
    static const std::regex pattern(R"(^([a-zA-Z0-9_\-\.]+)@((\[[0-9]{1,3}\.[0-9]{1,3}\.[0-9]{1,3}\.)|)"
                                    R"((([a-zA-Z0-9\-]+\.)+))([a-zA-Z]{2,4}|[0-9]{1,3})(\]?)$)");
    return std::regex_match(email.begin(), email.end(), pattern);
}

std::optional<std::string> RegistrationProblem(const Registration& registration) {
    if (registration.username.empty()) return "You must enter a username.";
    if (registration.firstName.empty()) return "You must enter a first name";
    if (registration.lastName.empty()) return "You must enter a last name";
    if (!IsValidEmail(registration.email)) return "You must enter a valid email address.";
    if (!HasOnlyNameCharacters(registration.username))
        return "Your username can only have alphanumeric characters and dashes.";
    if (!HasOnlyNameCharacters(registration.firstName))
        return "Your first name can only have alphanumeric characters and dashes";
    if (!HasOnlyNameCharacters(registration.lastName))
        return "Your last name can only have alphanumeric characters and dashes";
    // The length is in characters, so "ééé" is refused as 3 although it takes 6 bytes.
    if (CharacterCount(registration.password) < MinimumPasswordLength)
        return "Your password must be at least 5 characters.";
    return std::nullopt;
}

} // namespace Velmora::LocalService
