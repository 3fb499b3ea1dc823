// A downloaded scenario package: listed, read, and unpacked into the scenarios folder the way a
// download is (one folder named after the package, unpacked beside it and moved into place).
#include "engine/io/Zip.h"
#include "harness/FuzzTarget.h"
#include "harness/FuzzWorld.h"
#include "online/DownloadHelper.h"

#include <fstream>

VELMORA_FUZZ_TARGET(zip_extract) {
    Fuzzing::FuzzWorld world;
    const auto scenarios = Fuzzing::FuzzWorld::DataFolder() / "Scenarios";
    std::filesystem::create_directories(scenarios);
    const auto package = scenarios / "Ward_en_au.zip";
    std::ofstream(package, std::ios::binary) << input;
    if (const auto names = Engine::Zip::ListEntries(package); names && !names->empty())
        Engine::Zip::ReadEntry(package, names->front());
    Velmora::DownloadHelper::DoUnzip(package, scenarios);
}
