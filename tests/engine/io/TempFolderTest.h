#pragma once

#include "engine/core/Log.h"
#include "engine/core/StaticResets.h"
#include "engine/io/DataFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <string_view>
#include <system_error>

// A fresh process state and an empty temporary data folder per test, removed afterwards.
class TempFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::StaticResets::ResetAll();
        std::string pattern = ::testing::TempDir() + "velmora-io-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        base = pattern;
        root = base / "data";
        std::filesystem::create_directory(root);
        Engine::DataFolder::SetRoot(root);
        // Keeps the log file out of the folders the tests inspect.
        Engine::Log::SetFile({});
    }

    void TearDown() override {
        std::error_code ec;
        for (auto it = std::filesystem::recursive_directory_iterator(base, ec);
             !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
            if (it->is_directory() && !it->is_symlink())
                std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                             std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(base, ec);
        Engine::StaticResets::ResetAll();
    }

    static void WriteText(const std::filesystem::path& path, const std::string& text) {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }

    static std::string ReadText(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // LogCapture matches whole lines; these tests look for the path or reason inside an error line.
    static bool ErrorMentions(const Engine::LogCapture& log, std::string_view part) {
        for (const auto& line : log.Lines())
            if (line.level == Engine::LogLevel::Error && line.text.find(part) != std::string::npos)
                return true;
        return false;
    }

    static int ErrorsMentioning(const Engine::LogCapture& log, std::string_view part) {
        int count = 0;
        for (const auto& line : log.Lines())
            count += line.level == Engine::LogLevel::Error && line.text.find(part) != std::string::npos;
        return count;
    }

    // Every path below `folder`, relative to it, with "/" separators.
    static std::set<std::string> Listing(const std::filesystem::path& folder) {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
            names.insert(entry.path().lexically_relative(folder).generic_string());
        return names;
    }

    std::filesystem::path base; // holds `root` and, beside it, folders that count as outside
    std::filesystem::path root;
};
