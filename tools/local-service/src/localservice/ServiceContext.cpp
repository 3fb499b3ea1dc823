/*
 * Builds the stores that routes share over one database.
 */
#include "localservice/ServiceContext.h"

#include <utility>

namespace Velmora::LocalService {

// The members packages and mail read their folders from this->settings because the parameter has
// been moved from by then; settings must stay declared before both.
ServiceContext::ServiceContext(ServiceSettings settings, ServiceClock clock, ServiceLog& log,
                               Database& database)
    : settings(std::move(settings)), clock(std::move(clock)), log(log), database(database),
      accounts(database), preferences(database), sessions(database), loginTokens(database),
      sessionLogs(database), agreements(database), simulations(database), passwordResets(database),
      catalogue(database), packages(this->settings.catalogueFolder, log), scores(database),
      ratings(database), emailConfirmations(database), mail(this->settings.mailFolder, log) {}

} // namespace Velmora::LocalService
