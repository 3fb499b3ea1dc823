/*
 * Holds the service's whole SQLite schema as one script and runs it. Most tables hang off
 * accounts, and their rows are declared to go with the account; builds and catalogue versions hang
 * off their simulation or scenario in the same way. Scores and ratings declare no references, so
 * they can carry account id 0 for a player who was not signed in and they outlast a deleted
 * account. The cascades act only on a connection with foreign key enforcement on, which is a
 * per-connection setting in SQLite and not part of this script.
 */
#include "localservice/Schema.h"

#include "localservice/Database.h"

namespace Velmora::LocalService {

namespace {

// Session ids, sign-in tokens and passwords are kept only as digests or slow hashes.
constexpr const char* schemaSql = R"sql(
CREATE TABLE IF NOT EXISTS accounts (
    account_id INTEGER PRIMARY KEY,
    username TEXT NOT NULL UNIQUE COLLATE NOCASE,
    email TEXT UNIQUE COLLATE NOCASE,
    first_name TEXT NOT NULL DEFAULT '',
    last_name TEXT NOT NULL DEFAULT '',
    password_hash TEXT,
    email_confirmed INTEGER NOT NULL DEFAULT 0,
    email_bouncy INTEGER NOT NULL DEFAULT 0,
    accepted_agreement TEXT,
    guest INTEGER NOT NULL DEFAULT 0,
    created_at INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS sessions (
    session_digest TEXT PRIMARY KEY,
    account_id INTEGER NOT NULL REFERENCES accounts(account_id) ON DELETE CASCADE,
    created_at INTEGER NOT NULL,
    last_seen INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS login_tokens (
    token_digest TEXT PRIMARY KEY,
    account_id INTEGER NOT NULL REFERENCES accounts(account_id) ON DELETE CASCADE,
    created_at INTEGER NOT NULL,
    expires_at INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS preferences (
    account_id INTEGER NOT NULL REFERENCES accounts(account_id) ON DELETE CASCADE,
    name TEXT NOT NULL,
    value TEXT NOT NULL,
    PRIMARY KEY (account_id, name)
);
CREATE TABLE IF NOT EXISTS agreements (
    agreement_id INTEGER PRIMARY KEY,
    version TEXT NOT NULL UNIQUE,
    content TEXT NOT NULL,
    published_at INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS simulations (
    simulation_id INTEGER PRIMARY KEY
);
CREATE TABLE IF NOT EXISTS client_builds (
    simulation_id INTEGER NOT NULL REFERENCES simulations(simulation_id) ON DELETE CASCADE,
    platform TEXT NOT NULL,
    build_number INTEGER NOT NULL,
    url TEXT NOT NULL,
    PRIMARY KEY (simulation_id, platform)
);
CREATE TABLE IF NOT EXISTS session_logs (
    account_id INTEGER NOT NULL REFERENCES accounts(account_id) ON DELETE CASCADE,
    uid TEXT NOT NULL,
    payload TEXT NOT NULL,
    received_at INTEGER NOT NULL,
    PRIMARY KEY (account_id, uid)
);
CREATE TABLE IF NOT EXISTS password_resets (
    reset_id INTEGER PRIMARY KEY,
    account_id INTEGER NOT NULL REFERENCES accounts(account_id) ON DELETE CASCADE,
    requested_at INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS email_confirmations (
    token_digest TEXT PRIMARY KEY,
    account_id INTEGER NOT NULL REFERENCES accounts(account_id) ON DELETE CASCADE,
    email TEXT NOT NULL,
    created_at INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS catalogue_scenarios (
    sims_id INTEGER PRIMARY KEY,
    package TEXT NOT NULL UNIQUE
);
CREATE TABLE IF NOT EXISTS catalogue_versions (
    simv_id INTEGER PRIMARY KEY,
    sims_id INTEGER NOT NULL REFERENCES catalogue_scenarios(sims_id) ON DELETE CASCADE,
    version TEXT NOT NULL,
    UNIQUE (sims_id, version)
);
CREATE TABLE IF NOT EXISTS scores (
    score_id INTEGER PRIMARY KEY,
    account_id INTEGER NOT NULL,
    simulation_id INTEGER NOT NULL,
    simv_id INTEGER NOT NULL,
    score INTEGER NOT NULL,
    saved_at INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS ratings (rating_id INTEGER PRIMARY KEY, account_id INTEGER NOT NULL, simulation_id INTEGER NOT NULL, simv_id INTEGER NOT NULL, rating INTEGER NOT NULL, saved_at INTEGER NOT NULL);
)sql";

} // namespace

// Has to succeed before the stores are used, since SQLite cannot prepare a statement on a table
// that does not exist. It can be run again on a filled database, but IF NOT EXISTS also skips a
// table whose definition here has changed: a column added to the script reaches only databases
// that lack that table.
bool CreateSchema(Database& database) {
    // NOCASE makes the user names "Ann" and "ann" collide, for ASCII letters only. Several
    // accounts may have no email, as UNIQUE lets NULL repeat.
    return database.Execute(schemaSql);
}

} // namespace Velmora::LocalService
