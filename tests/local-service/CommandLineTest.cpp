/*
 * Checks how ParseCommandLine turns arguments into one of three results: the settings, a request
 * for help, or an error with a message. Each test looks at which alternative the returned variant
 * holds before it reads the contents. No service is started; the one outside resource is a
 * temporary file for the agreement's text.
 */
#include "localservice/CommandLine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace Testing {
namespace {

using namespace Velmora::LocalService;

TEST(LocalServiceCommandLineTest, OptionsFillTheSettings) {
    // The process id in the name keeps test processes running at the same time from sharing the
    // file.
    const auto agreementFile = std::filesystem::temp_directory_path() /
                               ("velmora-local-service-agreement-" + std::to_string(::getpid()) + ".txt");
    std::ofstream(agreementFile) << "Be kind.";
    // An option may be repeated where it fills a list: the two --simulation options give 7 and 9,
    // in that order. --test-routes takes no value.
    const auto parsed = ParseCommandLine({"--host",
                                          "0.0.0.0",
                                          "--port",
                                          "8080",
                                          "--db",
                                          ":memory:",
                                          "--simulation",
                                          "7",
                                          "--simulation",
                                          "9",
                                          "--current-build",
                                          "42",
                                          "--download-url",
                                          "https://example.org/",
                                          "--agreement-version",
                                          "2",
                                          "--agreement-file",
                                          agreementFile.string(),
                                          "--max-inactivity-seconds",
                                          "120",
                                          "--test-routes"});
    // The file is gone before the settings are checked, so the agreement's text must have been
    // read during parsing.
    std::filesystem::remove(agreementFile);
    // get_if gives null when the variant holds help or an error, and the assertion then ends the
    // test before the pointer is used.
    const auto* settings = std::get_if<ServiceSettings>(&parsed);
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->host, "0.0.0.0");
    EXPECT_EQ(settings->port, 8080);
    EXPECT_EQ(settings->databasePath, ":memory:");
    EXPECT_EQ(settings->simulationIds, (std::vector<std::int64_t>{7, 9}));
    ASSERT_TRUE(settings->currentBuild);
    EXPECT_EQ(settings->currentBuild->number, 42);
    EXPECT_EQ(settings->currentBuild->url, "https://example.org/");
    ASSERT_TRUE(settings->agreement);
    EXPECT_EQ(settings->agreement->content, "Be kind.");
    EXPECT_EQ(settings->maxInactivitySeconds, 120);
    EXPECT_TRUE(settings->testRoutes);
}

TEST(LocalServiceCommandLineTest, DefaultsListenOnLoopbackOnly) {
    const auto parsed = ParseCommandLine({});
    const auto* settings = std::get_if<ServiceSettings>(&parsed);
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->host, "127.0.0.1");
    // Port 0 asks the system for a free port when the service binds.
    EXPECT_EQ(settings->port, 0);
    EXPECT_FALSE(settings->testRoutes);
    EXPECT_TRUE(std::holds_alternative<CommandLineHelp>(ParseCommandLine({"--help"})));
}

TEST(LocalServiceCommandLineTest, MistakesAreReported) {
    // The first cases fail on a single option: no value, a value that isn't a number, one outside
    // the port range, which ends at 65535, or a zero limit. Others are well formed but incomplete,
    // such as a download URL with no build or an agreement version with no file. The last names a
    // file that can't be read.
    const std::vector<std::vector<std::string>> cases = {
        {"--port"},
        {"--port", "http"},
        {"--port", "70000"},
        {"--port", "-1"},
        {"--max-inactivity-seconds", "0"},
        {"--catalogue-dir", "data"},
        {"--current-build", "4"},
        {"--simulation", "7", "--download-url", "https://example.org/"},
        {"--agreement-version", "2"},
        {"--agreement-version", "2", "--agreement-file", "/nonexistent/agreement.txt"},
    };
    for (const auto& args : cases)
        EXPECT_TRUE(std::holds_alternative<CommandLineError>(ParseCommandLine(args))) << args.front();
}

// An option the service doesn't know is called unknown, also where it comes last with no value.
TEST(LocalServiceCommandLineTest, AnUnknownOptionIsNamedAsUnknown) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--bogus"}, {"--bogus", "1"}, {"--db", "x.sqlite", "--verbose"}}) {
        const auto parsed = ParseCommandLine(args);
        const auto* error = std::get_if<CommandLineError>(&parsed);
        ASSERT_TRUE(error) << args.back();
        // The unknown option is the last argument, except in the case that gives it the value 1,
        // where it is the first. The --db case shows that the message names --verbose and not the
        // valid option before it.
        EXPECT_EQ(error->message, "unknown option " + (args.back() == "1" ? args.front() : args.back()));
    }
}

} // namespace
} // namespace Testing
