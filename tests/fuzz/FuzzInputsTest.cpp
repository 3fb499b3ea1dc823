/*
 * Replays saved fuzz inputs as ordinary unit tests. SavedInputs gathers the files when the suite
 * is instantiated, the name generator labels each one, and the parameterised test looks up its
 * target and hands it the file's bytes. A separate test checks that every registered target has
 * seeds and a dictionary.
 */
#include "harness/FuzzTarget.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path fuzzFolder = fs::path(VELMORA_SOURCE_DIR) / "fuzz";

struct SavedInput {
    std::string target;
    fs::path file;
};

void PrintTo(const SavedInput& input, std::ostream* out) {
    *out << input.file.string();
}

// fuzz/crashes/TARGET/* holds every input that once crashed a target; fuzz/corpus/TARGET/* its seeds.
std::vector<SavedInput> SavedInputs() {
    std::vector<SavedInput> inputs;
    for (const char* kind : {"crashes", "corpus"}) {
        std::error_code ec;
        // With an error code the iterator's constructor yields an empty range instead of throwing,
        // so a missing kind folder or a stray file beside the target folders adds no inputs.
        for (const auto& target : fs::directory_iterator(fuzzFolder / kind, ec))
            for (const auto& file : fs::directory_iterator(target.path(), ec))
                inputs.push_back({target.path().filename().string(), file.path()});
    }
    // Directory order is unspecified; sorting by path keeps the order of the tests the same
    // between runs.
    std::ranges::sort(inputs, {}, &SavedInput::file);
    return inputs;
}

std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class FuzzInputs : public ::testing::TestWithParam<SavedInput> {};

// Runs as its own test per file, so a crash names the input that caused it.
TEST_P(FuzzInputs, RunsThroughItsTargetWithoutFault) {
    const auto target = Fuzzing::Targets().find(GetParam().target);
    ASSERT_NE(target, Fuzzing::Targets().end()) << "no fuzz target " << GetParam().target;
    target->second(ReadBytes(GetParam().file));
}

INSTANTIATE_TEST_SUITE_P(Saved, FuzzInputs, ::testing::ValuesIn(SavedInputs()),
                         [](const ::testing::TestParamInfo<SavedInput>& info) {
                             // A file at corpus/xml/a-1.bin becomes corpus_xml_a_1_bin. Test names
                             // must be unique, so files of one target have to differ in more than
                             // punctuation.
                             std::string name = info.param.file.parent_path().parent_path().filename().string() +
                                                "_" + info.param.target + "_" +
                                                info.param.file.filename().string();
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

TEST(FuzzTargets, EveryTargetHasSeedsAndADictionary) {
    ASSERT_FALSE(Fuzzing::Targets().empty());
    for (const auto& [name, target] : Fuzzing::Targets()) {
        SCOPED_TRACE(name);
        std::error_code ec;
        // is_empty returns false on an error, so without the second half a missing folder would
        // pass.
        EXPECT_FALSE(fs::is_empty(fuzzFolder / "corpus" / name, ec) || ec);
        EXPECT_TRUE(fs::is_regular_file(fuzzFolder / "dictionaries" / (name + ".dict")));
    }
}

} // namespace
