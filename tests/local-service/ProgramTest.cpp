/*
 * Spawns the built service program with its output on a pipe, reads the address it prints, sends
 * it one request and stops it with a signal. The steps depend on each other: the printed line
 * gives the port and also tells that requests can be sent.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <csignal>
#include <cstdio>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace Testing {
namespace {

// The program itself: it prints its address once ready, serves, and ends cleanly on SIGTERM.
TEST(LocalServiceProgramTest, PrintsItsAddressServesAndStopsOnSigterm) {
    const std::string program = VELMORA_BINARY_DIR "/tools/local-service/velmora-local-service";
    if (access(program.c_str(), X_OK) != 0) GTEST_SKIP() << "the program is not built: " << program;
    int output[2];
    ASSERT_EQ(pipe(output), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child's standard output becomes the write end of the pipe, and the child drops the read
    // end, which only the test uses.
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    const char* args[] = {program.c_str(), "--db", ":memory:", "--simulation", "7", nullptr};
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, program.c_str(), &actions, nullptr, const_cast<char**>(args), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    // While the test held this write end open, fgets would wait forever for a program that ended
    // without printing; now it sees the end of the file.
    close(output[1]);

    FILE* stdoutOfProgram = fdopen(output[0], "r");
    char line[256] = {};
    ASSERT_TRUE(fgets(line, sizeof line, stdoutOfProgram));
    int port = 0;
    ASSERT_EQ(std::sscanf(line, "listening on http://127.0.0.1:%d/", &port), 1) << line;

    httplib::Client client("127.0.0.1", port);
    const auto reply = client.Get("/api/keep_alive");
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 200);

    kill(pid, SIGTERM);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    // A process killed by the signal itself would fail here, so the program has to handle SIGTERM
    // and exit with 0.
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    fclose(stdoutOfProgram);
}

} // namespace
} // namespace Testing
