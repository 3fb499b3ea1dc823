// The product search as the learner types: each keystroke searches 5,000 catalogue products (names
// and ingredients) and the shipped ATC table; the search box also draws its result rows, a frame
// passing after each keystroke.
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/ui/InputField.h"
#include "engine/core/World.h"
#include "engine/io/DataFolder.h"
#include "pharmacy/ATCCode.h"
#include "pharmacy/ProductDatabase.h"
#include "pharmacy/ProductSearch.h"
#include "pharmacy/PharmacyGlobals.h"
#include "pharmacy/TakeableProduct.h"
#include "ui/Calyra/ProductSearchForm.h"
#include "ui/Calyra/ProductSearchResultsPopulator.h"

#include <benchmark/benchmark.h>

#include <array>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

constexpr int Products = 5000;
const fs::path content = fs::path(VELMORA_SOURCE_DIR) / "data";
const std::array<const char*, 8> Generics{"paracetamol", "ibuprofen", "amoxicillin", "codeine phosphate",
                                          "metformin hydrochloride", "salbutamol", "atorvastatin", "omeprazole"};

// A catalogue of `Products` products over 11 shelves, with one or two ingredients each.
void FillCatalogue(Engine::GameObject& container, Calyra::ProductDatabase& catalogue) {
    // Product 0 becomes "paracetamol 100mg tablets [10]" with the examine text "paracetamol 100mg
    // & codeine phosphate 30mg". Everything follows from the index, so each run searches the same
    // catalogue.
    for (int i = 0; i < Products; ++i) {
        auto* product = container.AddComponent<Calyra::TakeableProduct>();
        product->id = "p" + std::to_string(i);
        product->shelf = i % 11;
        const std::string first = Generics[static_cast<std::size_t>(i) % Generics.size()];
        product->productName = first + " " + std::to_string(100 + i % 400) + "mg tablets";
        product->objectName = product->productName + " [" + std::to_string(10 + i % 90) + "]";
        product->examineText = first + " " + std::to_string(100 + i % 400) + "mg";
        // Every third product gets a second ingredient, taken three places further on in the list
        // of eight, so it is never the same as the first.
        if (i % 3 == 0) product->examineText += " & " + std::string(Generics[(static_cast<std::size_t>(i) + 3) % Generics.size()]) + " 30mg";
        // The ids are unique, so the map ends up with all 5,000 products, and the filing order
        // lists the same ids in the order of creation. The container object owns the components;
        // the catalogue is only given pointers to them.
        catalogue.AllProducts.emplace(product->id, product);
        catalogue.filingOrder.push_back(product->id);
    }
}

// Eight keystrokes, the fifth of them a space, so the searches go from a single letter to a text
// of two words.
const std::string typed = "para cod";

// The 5,000 products and the shipped ATC table; false when the table did not load.
bool LoadCatalogue(Calyra::ProductDatabase*& catalogue) {
    // Objects are created here, so the caller must already have a World. The data folders are set
    // before the table is read, because its path is relative.
    Engine::Log::SetEchoToStandardError(false);
    Engine::Log::SetFile({});
    Engine::DataFolder::SetRoot(fs::temp_directory_path() / ("velmora-bench-search-" + std::to_string(::getpid())));
    Engine::DataFolder::SetContentRoot(content);
    auto* managers = Engine::GameObject::Create("Managers");
    catalogue = managers->AddComponent<Calyra::ProductDatabase>();
    // Publishes the catalogue globally, besides handing it back through the parameter.
    Calyra::PharmacyGlobals::productDatabase = catalogue;
    FillCatalogue(*Engine::GameObject::Create("ProductsContainer"), *catalogue);
    auto* codes = managers->AddComponent<Calyra::ATCCode>();
    codes->ATCCodeCSV = "pharmacy/ATCCodes.csv";
    codes->ReadATCCodes();
    // The codes are kept in a static table, so an empty one is taken as the sign that reading
    // failed.
    return !Calyra::ATCCode::allATCCodes.empty();
}

void BM_ProductSearchPerKeystroke(benchmark::State& state) {
    Engine::World world;
    Calyra::ProductDatabase* catalogue = nullptr;
    if (!LoadCatalogue(catalogue)) {
        state.SkipWithError("the shipped ATC table did not load");
        return;
    }
    // One entry for each of the 11 shelves that FillCatalogue spreads the products over, all
    // switched on.
    const std::vector<bool> allShelves(11, true);
    std::size_t found = 0;
    for (auto _ : state) {
        // One search per keystroke of the typed text, as the box runs it.
        for (std::size_t length = 1; length <= typed.size(); ++length) {
            const std::string text = typed.substr(0, length);
            // The sizes of the three result lists are added up so that each search contributes to
            // a value the compiler has to keep.
            found = Calyra::ProductSearch::SearchProduct(*catalogue, text, allShelves).size() +
                    Calyra::ProductSearch::SearchATCCodes(text).size() + Calyra::ProductSearch::SearchGeneric(text).size();
            benchmark::DoNotOptimize(found);
        }
    }
    state.counters["keystrokes"] = benchmark::Counter(static_cast<double>(typed.size()), benchmark::Counter::kDefaults);
    // An inverted rate is time divided by count, so this shows the time for one keystroke: an
    // iteration of 8 ms over the eight keystrokes is reported as 1 ms.
    state.counters["per keystroke"] = benchmark::Counter(
        static_cast<double>(state.iterations() * typed.size()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    // Holds the matches of the last search, the one for the whole text.
    state.counters["last matches"] = static_cast<double>(found);
}
BENCHMARK(BM_ProductSearchPerKeystroke)->Unit(benchmark::kMillisecond);

// The shipped search box typed into: each keystroke searches and redraws its rows.
void BM_SearchBoxPerKeystroke(benchmark::State& state) {
    Engine::World world;
    Calyra::ProductDatabase* catalogue = nullptr;
    // The template is looked up only after LoadCatalogue has set the content folder and succeeded.
    // Either failure leaves a null pointer, so one check covers both.
    const Engine::Template* stored = LoadCatalogue(catalogue) ? Engine::Template::Find("Product Search") : nullptr;
    if (!stored) {
        state.SkipWithError("the shipped ATC table or search box did not load");
        return;
    }
    auto* box = Engine::Object::Instantiate(*stored)->GetComponent<Calyra::ProductSearchForm>();
    // The shelves are chosen before the form is set up and before any text is entered.
    box->shelvesToUse.assign(11, true);
    box->SetupForm(nullptr);
    std::int32_t drawn = 0;
    for (auto _ : state) {
        for (std::size_t length = 1; length <= typed.size(); ++length) {
            // Setting the text stands for the keystroke, and the step after it lets a frame pass,
            // as it would between the keys of a learner. Both are timed.
            box->searchInput->SetText(typed.substr(0, length));
            world.Step(1.f / 60.f);
        }
        // Read before the box is emptied, so it is the number of rows drawn for the whole text.
        drawn = box->resultsPopulator->drawnCount;
        // The next iteration must begin with an empty box, as the first one did. This change is
        // timed too, but it is not counted as a keystroke and no frame follows it.
        box->searchInput->SetText("");
    }
    // The whole text has to match enough products to fill the page. Fewer rows would mean that the
    // benchmark timed less drawing than intended.
    if (drawn != box->resultsPopulator->maxResults) state.SkipWithError("the box did not draw a full page of rows");
    state.counters["per keystroke"] = benchmark::Counter(
        static_cast<double>(state.iterations() * typed.size()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["rows"] = static_cast<double>(drawn);
}
BENCHMARK(BM_SearchBoxPerKeystroke)->Unit(benchmark::kMillisecond);

} // namespace
