#pragma once

#include "localservice/AccountStore.h"
#include "localservice/AgreementStore.h"
#include "localservice/CatalogueFolder.h"
#include "localservice/CatalogueStore.h"
#include "localservice/EmailConfirmationStore.h"
#include "localservice/LoginTokenStore.h"
#include "localservice/MailOutbox.h"
#include "localservice/PasswordResetStore.h"
#include "localservice/PreferenceStore.h"
#include "localservice/RatingStore.h"
#include "localservice/ScoreStore.h"
#include "localservice/ServiceClock.h"
#include "localservice/ServiceSettings.h"
#include "localservice/SessionLogStore.h"
#include "localservice/SessionStore.h"
#include "localservice/SignInThrottle.h"
#include "localservice/SimulationStore.h"

namespace Velmora::LocalService {

class Database;
class ServiceLog;

// What every route reads and writes: the settings, the clock, the log and the stores over one database.
struct ServiceContext {
    ServiceContext(ServiceSettings settings, ServiceClock clock, ServiceLog& log, Database& database);

    std::int64_t Now() const { return clock(); }

    const ServiceSettings settings;
    const ServiceClock clock;
    ServiceLog& log;
    Database& database;
    AccountStore accounts;
    PreferenceStore preferences;
    SessionStore sessions;
    LoginTokenStore loginTokens;
    SessionLogStore sessionLogs;
    AgreementStore agreements;
    SimulationStore simulations;
    PasswordResetStore passwordResets;
    CatalogueStore catalogue;
    // The packages the catalogue folder holds now.
    CatalogueFolder packages;
    ScoreStore scores;
    RatingStore ratings;
    // Kept in memory only: a restart forgets the failed sign-ins.
    SignInThrottle signInThrottle;
    EmailConfirmationStore emailConfirmations;
    MailOutbox mail;
    // The service's own address ("http://127.0.0.1:8080/"), for the links in its mails; set once bound.
    std::string address;
};

} // namespace Velmora::LocalService
