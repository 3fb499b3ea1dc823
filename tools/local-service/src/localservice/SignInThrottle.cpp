/*
 * Counts failed sign-ins in two in-memory tables, one keyed by lower-cased account name and one by
 * address, and turns the counts into waits. A caller asks SecondsToWait first and reports the
 * outcome with RecordFailure or RecordSuccess. These three take the mutex; WaitIn and Fail rely on
 * it being held.
 */
#include "localservice/SignInThrottle.h"

#include <algorithm>
#include <cctype>

namespace Velmora::LocalService {

namespace {

// Names match without regard to case, as the accounts do.
std::string AccountKey(std::string_view account) {
    std::string key(account);
    std::transform(key.begin(), key.end(), key.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return key;
}

// Names that nobody signs in with are dropped once forgotten, so a spray of invented names cannot grow
// the tables without end.
constexpr std::size_t pruneAbove = 4096;

} // namespace

std::int64_t SignInThrottle::WaitIn(Table& table, const std::string& key, const Policy& policy,
                                    std::int64_t now) {
    const auto found = table.find(key);
    if (found == table.end()) return 0;
    if (now - found->second.last >= policy.forgetAfter) {
        table.erase(found);
        return 0;
    }
    return std::max<std::int64_t>(0, found->second.waitUntil - now);
}

void SignInThrottle::Fail(Table& table, const std::string& key, const Policy& policy, std::int64_t now) {
    // Only entries quiet for forgetAfter seconds go, so the table can stay above the threshold
    // while its failures are recent.
    if (table.size() > pruneAbove)
        std::erase_if(table,
                      [&](const auto& entry) { return now - entry.second.last >= policy.forgetAfter; });
    Failures& failures = table[key];
    // An expired entry is still here if no WaitIn call has removed it, so the count restarts
    // before this failure is added.
    if (failures.count > 0 && now - failures.last >= policy.forgetAfter) failures = {};
    ++failures.count;
    failures.last = now;
    // With AccountPolicy the first 3 failures cost nothing, the 4th gives 1 second, the 5th 2 and
    // the 12th 256; the 13th would give 512 but is cut to 300.
    const int beyond = failures.count - policy.freeFailures;
    if (beyond <= 0) return;
    // 1, 2, 4, ... seconds; the shift is bounded before it can overflow.
    const std::int64_t wait = beyond > 30 ? policy.longestWait : std::int64_t{1} << (beyond - 1);
    failures.waitUntil = now + std::min(wait, policy.longestWait);
}

std::int64_t SignInThrottle::SecondsToWait(std::string_view account, std::string_view address,
                                           std::int64_t now) {
    std::lock_guard lock(mutex);
    return std::max(WaitIn(accounts, AccountKey(account), AccountPolicy, now),
                    WaitIn(addresses, std::string(address), AddressPolicy, now));
}

void SignInThrottle::RecordFailure(std::string_view account, std::string_view address, std::int64_t now) {
    std::lock_guard lock(mutex);
    Fail(accounts, AccountKey(account), AccountPolicy, now);
    Fail(addresses, std::string(address), AddressPolicy, now);
}

// The address count stays, so signing in to one account does not wipe out failures made from the
// same address.
void SignInThrottle::RecordSuccess(std::string_view account) {
    std::lock_guard lock(mutex);
    accounts.erase(AccountKey(account));
}

} // namespace Velmora::LocalService
