/*
 * Zips scenario folders into the service's catalogue folder and registers each archive with a
 * version, keeping the returned id so that tests can store scores by folder name. The base class
 * has started the service by then, so its catalogue and score store are reached through Inspect.
 * Requests for scores are counted from the captured log.
 */
#pragma once

#include "engine/io/Zip.h"
#include "localservice/ServiceContext.h"
#include "online/OnlineTest.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>

namespace Testing {

// The service's catalogue offers "Sample Pharmacy" in two packages (versions "3.5" and "3") and
// "Cough Advice" (version "1"); scores are stored straight into the service.
class HighScoresFixture : public OnlineTest {
protected:
    HighScoresFixture() {
        std::filesystem::create_directories(CatalogueFolder());
        for (const auto& [folder, version] :
             std::initializer_list<std::pair<std::string, std::string>>{{"Sample Pharmacy_en_au", "3.5"},
                                                                        {"Sample Pharmacy_fr_au", "3"},
                                                                        {"Cough Advice_en_au", "1"}}) {
            EXPECT_TRUE(Engine::Zip::CreateFromDirectory(SourcePath("data/scenarios") / folder,
                                                         CatalogueFolder() / (folder + ".zip"), true));
            service->Inspect([&](Velmora::LocalService::ServiceContext& context) {
                const auto ids = context.catalogue.Register(folder + ".zip", version);
                // A fatal assertion needs a function returning void, which this lambda is and a
                // constructor is not. A failure leaves just the lambda, and the loop goes on with
                // the next folder.
                ASSERT_TRUE(ids);
                simvIds[folder] = ids->simvId;
            });
        }
    }

    // Saved while nobody was signed in, on 2025-12-29 09:20:00 UTC.
    void StoreAnonymousScore(const std::string& folder, std::int64_t score) {
        service->Inspect([&](Velmora::LocalService::ServiceContext& context) {
            // at() throws for a folder that was not registered, where operator[] would quietly add
            // it with id 0.
            EXPECT_TRUE(context.scores.Add({0, SimulationId, simvIds.at(folder), score, 1767000000}));
        });
    }

    int ScoreRequestsSent() const {
        int sent = 0;
        // The prefix ends at the method's name, so a request counts whatever follows on the line.
        for (const auto& line : logs.Lines())
            if (line.text.starts_with("SimWebRequestWWW::QueryServer Sending request to " + ApiUrl() +
                                      "get_scores"))
                ++sent;
        return sent;
    }

    std::map<std::string, std::int64_t> simvIds;
};

} // namespace Testing
