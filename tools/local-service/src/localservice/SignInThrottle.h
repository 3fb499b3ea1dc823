#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Velmora::LocalService {

// Slows down guessing: after a few failed sign-ins for one account name, or from one address, each
// further failure makes the next attempt wait longer (doubling, up to a longest wait). Nobody is locked
// out for good: the count is forgotten after a quiet while, and a success clears the account's count.
// Attempts that must wait are refused without checking the password. Shared by concurrent requests.
class SignInThrottle {
public:
    struct Policy {
        int freeFailures;
        std::int64_t longestWait;
        // Seconds after the last failure when the count starts again from nothing.
        std::int64_t forgetAfter;
    };
    // A classroom shares one address, so an address may fail more often than one account.
    static constexpr Policy AccountPolicy{3, 300, 900};
    static constexpr Policy AddressPolicy{20, 300, 900};

    // Seconds before the account may be tried from the address again; 0 when it may be now.
    std::int64_t SecondsToWait(std::string_view account, std::string_view address, std::int64_t now);
    void RecordFailure(std::string_view account, std::string_view address, std::int64_t now);
    void RecordSuccess(std::string_view account);

private:
    struct Failures {
        int count = 0;
        std::int64_t last = 0;
        std::int64_t waitUntil = 0;
    };
    using Table = std::unordered_map<std::string, Failures>;

    static std::int64_t WaitIn(Table& table, const std::string& key, const Policy& policy, std::int64_t now);
    static void Fail(Table& table, const std::string& key, const Policy& policy, std::int64_t now);

    std::mutex mutex;
    Table accounts;
    Table addresses;
};

} // namespace Velmora::LocalService
