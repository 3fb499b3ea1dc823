/*
 * Answers the high score board one page at a time. The scores of all packages with the scenario's
 * name are gathered and sorted, then narrowed to a version if one is given, and only then cut into
 * a page. The order matters: the reply reports the count before and after the version filter, and
 * the page is counted within the filtered rows.
 */
#include "localservice/routes/RouteGroups.h"

#include "localservice/ApiRouter.h"
#include "localservice/FormFields.h"
#include "localservice/HttpReplies.h"
#include "localservice/RequestChecks.h"
#include "localservice/ScenarioPackage.h"
#include "localservice/ServiceContext.h"

#include <httplib.h>

#include <algorithm>
#include <ctime>
#include <string>
#include <vector>

namespace Velmora::LocalService {

namespace {

constexpr std::int64_t defaultResultsPerPage = 10;

// Written in UTC, so the text does not depend on the server's time zone. gmtime_r fills the
// caller's own struct, which lets several workers format dates at once.
std::string DateTimeText(std::int64_t seconds) {
    const std::time_t time = static_cast<std::time_t>(seconds);
    std::tm utc{};
    gmtime_r(&time, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &utc);
    return text;
}

// Packages in several languages or regions can carry the same scenario name: all of them count.
std::optional<std::vector<ScoreStore::Ranked>> ScoresOfScenario(ServiceContext& context,
                                                                const std::string& name) {
    std::vector<ScoreStore::Ranked> scores;
    const auto packages = context.packages.Current();
    for (const ScenarioPackage& package : *packages) {
        if (package.Meta("name") != name) continue;
        const auto ids = context.catalogue.Register(package.fileName, package.Meta("version"));
        // Nothing means the ids could not be had, which the route answers with 500. A name that no
        // package carries gives an empty list instead, and so a normal reply without rows.
        if (!ids) return std::nullopt;
        const auto own = context.scores.ForScenario(ids->simsId);
        scores.insert(scores.end(), own.begin(), own.end());
    }
    // Stable, so equal scores keep the order in which they were gathered and do not move between
    // pages.
    std::stable_sort(scores.begin(), scores.end(),
                     [](const auto& a, const auto& b) { return a.score > b.score; });
    return scores;
}

// Every member is text, as the clients read it; the rows are the page asked for, highest first.
nlohmann::ordered_json Page(const std::string& name, const std::vector<ScoreStore::Ranked>& all,
                            const std::vector<ScoreStore::Ranked>& filtered, std::int64_t perPage,
                            std::int64_t page) {
    nlohmann::ordered_json rows = nlohmann::ordered_json::array();
    // Compared before multiplying so that a huge page number cannot overflow.
    const auto size = static_cast<std::int64_t>(filtered.size());
    // Needs perPage and page of at least 1, which the route checks. With 25 rows and 10 per page,
    // page 3 starts at 20; for page 4, 3 is more than 25 / 10 = 2, so it starts at 25 and is
    // empty.
    const std::int64_t first = page - 1 > size / perPage ? size : std::min(size, (page - 1) * perPage);
    // The smaller count is chosen before adding, so a huge page size cannot overflow either. On
    // page 3 of the example that is 20 + min(10, 5) = 25.
    const std::int64_t end = first + std::min(perPage, size - first);
    for (std::int64_t i = first; i < end; ++i) {
        const ScoreStore::Ranked& score = filtered[static_cast<std::size_t>(i)];
        rows.push_back({{"continent", ""},
                        {"city", ""},
                        {"scenario_version", score.version},
                        {"pla_name", score.playerName},
                        {"created_dt", DateTimeText(score.savedAt)},
                        {"simc_score", std::to_string(score.score)}});
    }
    return {{"total_rows", std::to_string(all.size())},
            {"total_filtered_rows", std::to_string(filtered.size())},
            {"scenario_name", name},
            {"results_per_page", std::to_string(perPage)},
            {"scores", rows}};
}

} // namespace

void AddHighScoreRoutes(ApiRouter& router, ServiceContext& context) {
    // Public: anyone may look at the board, signed in or not.
    router.Post("get_scores", [&context](const httplib::Request& request, httplib::Response& response) {
        if (!IsKnownSimulation(context, request)) return ReplyUnknownSimulation(response);
        const auto name = FormField(request, "scenario_name");
        if (!name || name->empty()) return ReplyMessage(response, 400, "A scenario name is needed");
        const auto perPage = FormInteger(request, "results_per_page").value_or(defaultResultsPerPage);
        const auto page = FormInteger(request, "results_page").value_or(1);
        // Zero would divide by zero in Page, and a negative page would give a negative row index.
        if (perPage < 1 || page < 1)
            return ReplyMessage(response, 400, "Pages count from 1 and hold a row or more");

        const auto scores = ScoresOfScenario(context, *name);
        if (!scores) return ReplyMessage(response, 500, "The catalogue could not be stored");
        const auto version = FormField(request, "scenario_version");
        std::vector<ScoreStore::Ranked> filtered;
        std::copy_if(scores->begin(), scores->end(), std::back_inserter(filtered),
                     [&](const auto& score) { return !version || score.version == *version; });
        ReplyJson(response, 200, Page(*name, *scores, filtered, perPage, page));
    });
}

} // namespace Velmora::LocalService
