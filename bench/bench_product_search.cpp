// The product search as the learner types: each keystroke searches 5,000 catalogue products (names
// and ingredients) and the shipped ATC table.
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/DataFolder.h"
#include "pharmacy/ATCCode.h"
#include "pharmacy/ProductDatabase.h"
#include "pharmacy/ProductSearch.h"
#include "pharmacy/TakeableProduct.h"

#include <benchmark/benchmark.h>

#include <array>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

constexpr int Products = 5000;
const fs::path content = fs::path(__FILE__).parent_path().parent_path() / "data";
const std::array<const char*, 8> Generics{"paracetamol", "ibuprofen", "amoxicillin", "codeine phosphate",
                                          "metformin hydrochloride", "salbutamol", "atorvastatin", "omeprazole"};

// A catalogue of `Products` products over 11 shelves, with one or two ingredients each.
void FillCatalogue(Engine::GameObject& container, Calyra::ProductDatabase& catalogue) {
    for (int i = 0; i < Products; ++i) {
        auto* product = container.AddComponent<Calyra::TakeableProduct>();
        product->id = "p" + std::to_string(i);
        product->shelf = i % 11;
        const std::string first = Generics[static_cast<std::size_t>(i) % Generics.size()];
        product->productName = first + " " + std::to_string(100 + i % 400) + "mg tablets";
        product->objectName = product->productName + " [" + std::to_string(10 + i % 90) + "]";
        product->examineText = first + " " + std::to_string(100 + i % 400) + "mg";
        if (i % 3 == 0) product->examineText += " & " + std::string(Generics[(static_cast<std::size_t>(i) + 3) % Generics.size()]) + " 30mg";
        catalogue.AllProducts.emplace(product->id, product);
        catalogue.filingOrder.push_back(product->id);
    }
}

void BM_ProductSearchPerKeystroke(benchmark::State& state) {
    Engine::Log::SetEchoToStandardError(false);
    Engine::Log::SetFile({});
    Engine::DataFolder::SetRoot(fs::temp_directory_path() / ("velmora-bench-search-" + std::to_string(::getpid())));
    Engine::DataFolder::SetContentRoot(content);
    Engine::World world;
    auto* managers = Engine::GameObject::Create("Managers");
    auto* catalogue = managers->AddComponent<Calyra::ProductDatabase>();
    FillCatalogue(*Engine::GameObject::Create("ProductsContainer"), *catalogue);
    auto* codes = managers->AddComponent<Calyra::ATCCode>();
    codes->ATCCodeCSV = "pharmacy/ATCCodes.csv";
    codes->ReadATCCodes();
    if (Calyra::ATCCode::allATCCodes.empty()) {
        state.SkipWithError("the shipped ATC table did not load");
        return;
    }
    const std::vector<bool> allShelves(11, true);
    const std::string typed = "para cod";
    std::size_t found = 0;
    for (auto _ : state) {
        // One search per keystroke of the typed text, as the box runs it.
        for (std::size_t length = 1; length <= typed.size(); ++length) {
            const std::string text = typed.substr(0, length);
            found = Calyra::ProductSearch::SearchProduct(*catalogue, text, allShelves).size() +
                    Calyra::ProductSearch::SearchATCCodes(text).size() + Calyra::ProductSearch::SearchGeneric(text).size();
            benchmark::DoNotOptimize(found);
        }
    }
    state.counters["keystrokes"] = benchmark::Counter(static_cast<double>(typed.size()), benchmark::Counter::kDefaults);
    state.counters["per keystroke"] = benchmark::Counter(
        static_cast<double>(state.iterations() * typed.size()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["last matches"] = static_cast<double>(found);
}
BENCHMARK(BM_ProductSearchPerKeystroke)->Unit(benchmark::kMillisecond);

} // namespace
