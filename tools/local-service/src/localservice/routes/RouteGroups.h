#pragma once

namespace Velmora::LocalService {

class ApiRouter;
struct ServiceContext;

// One function per endpoint group, each in its own file.
void AddSignInRoutes(ApiRouter& router, ServiceContext& context);
void AddRegistrationRoutes(ApiRouter& router, ServiceContext& context);
void AddPreferenceRoutes(ApiRouter& router, ServiceContext& context);
void AddSessionLogRoutes(ApiRouter& router, ServiceContext& context);
void AddKeepAliveRoutes(ApiRouter& router, ServiceContext& context);
void AddAgreementRoutes(ApiRouter& router, ServiceContext& context);
void AddEmailConfirmationRoutes(ApiRouter& router, ServiceContext& context);
void AddVersionRoutes(ApiRouter& router, ServiceContext& context);
void AddScoreRoutes(ApiRouter& router, ServiceContext& context);
void AddHighScoreRoutes(ApiRouter& router, ServiceContext& context);
void AddRatingRoutes(ApiRouter& router, ServiceContext& context);
void AddCatalogueRoutes(ApiRouter& router, ServiceContext& context);
void AddAvatarRoutes(ApiRouter& router, ServiceContext& context);
void AddProductRoutes(ApiRouter& router, ServiceContext& context);
// Stand-ins for the operator's tools; only registered when the settings ask for them.
void AddTestRoutes(ApiRouter& router, ServiceContext& context);

} // namespace Velmora::LocalService
