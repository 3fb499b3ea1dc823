/*
 * Starts a program with a pipe on its input and another on its output, then feeds and drains both
 * in one poll loop on the calling thread until the output closes or the time is up. After the loop
 * the child is waited for, and its exit status decides whether the collected output counts. The
 * small structs at the top restore the signal mask and close the pipes on every return path.
 */
#include "engine/speech/ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <pthread.h>

#include <cerrno>
#include <cstring>

extern char** environ;

namespace Engine {

namespace {

// A write to a program that has gone raises SIGPIPE; on this thread it is held back and dropped.
struct HeldBrokenPipe {
    sigset_t pipeOnly;
    sigset_t before;
    HeldBrokenPipe() {
        sigemptyset(&pipeOnly);
        sigaddset(&pipeOnly, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &pipeOnly, &before);
    }
    ~HeldBrokenPipe() {
        // A pending SIGPIPE must be taken before the old mask returns, or it would be delivered
        // then and by default end this process. The zero wait makes the loop stop at once when
        // none is pending.
        const timespec none{0, 0};
        while (sigtimedwait(&pipeOnly, nullptr, &none) > 0) {
        }
        pthread_sigmask(SIG_SETMASK, &before, nullptr);
    }
};

struct Pipe {
    int ends[2] = {-1, -1};
    // Close-on-exec keeps these ends out of the child and of programs started by other threads; a
    // stray copy of a write end would hide the end of the data. The copies made by dup2 in the
    // child do not carry the flag.
    bool Open() { return pipe2(ends, O_CLOEXEC) == 0; }
    void Close(int which) {
        if (ends[which] >= 0) close(ends[which]);
        // The -1 makes a second Close, or the destructor after it, do nothing.
        ends[which] = -1;
    }
    ~Pipe() {
        Close(0);
        Close(1);
    }
};

} // namespace

ChildProcess::Result ChildProcess::Run(const std::vector<std::string>& arguments, const std::string& input,
                                       std::chrono::milliseconds timeout) {
    Result result;
    if (arguments.empty()) return {false, {}, "no program to run"};
    const HeldBrokenPipe held;
    Pipe in;
    Pipe out;
    if (!in.Open() || !out.Open()) return {false, {}, std::string("pipe: ") + std::strerror(errno)};

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in.ends[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out.ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none;
    sigemptyset(&none);
    // A child inherits the signal mask, so without this it would start with SIGPIPE blocked by
    // HeldBrokenPipe.
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);
    pid_t child = 0;
    const int spawned = posix_spawnp(&child, argv[0], &actions, &attributes, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    // posix_spawnp returns the error number itself; errno is not used here.
    if (spawned != 0) return {false, {}, arguments[0] + ": " + std::strerror(spawned)};
    in.Close(0);
    // While this process held the child's write end, reading would never report the end of the
    // output.
    out.Close(1);
    // Poll promises only some room in the pipe; a blocking write of a long input could wait on a
    // child that is itself waiting to be read.
    fcntl(in.ends[1], F_SETFL, O_NONBLOCK);

    // Writing and reading go together, so that neither side waits on a full pipe.
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    std::size_t written = 0;
    if (input.empty()) in.Close(1);
    bool timedOut = false;
    while (out.ends[0] >= 0) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            timedOut = true;
            break;
        }
        pollfd watched[2] = {{out.ends[0], POLLIN, 0}, {in.ends[1], POLLOUT, 0}};
        // After an interrupted poll both revents are still 0, so the loop just goes round and
        // checks the time again.
        if (poll(watched, in.ends[1] >= 0 ? 2 : 1, static_cast<int>(left.count())) < 0 && errno != EINTR) break;
        if (in.ends[1] >= 0 && (watched[1].revents & (POLLOUT | POLLERR | POLLHUP))) {
            const ssize_t sent = write(in.ends[1], input.data() + written, input.size() - written);
            if (sent > 0) written += static_cast<std::size_t>(sent);
            // A program may stop reading early; the rest of the input is dropped and its output
            // still read.
            if (sent < 0 && errno != EAGAIN) written = input.size();
            if (written >= input.size()) in.Close(1);
        }
        if (watched[0].revents & (POLLIN | POLLHUP | POLLERR)) {
            char buffer[4096];
            const ssize_t got = read(out.ends[0], buffer, sizeof buffer);
            if (got > 0) result.output.append(buffer, static_cast<std::size_t>(got));
            else if (got == 0 || errno != EINTR) out.Close(0);
        }
    }
    if (timedOut) kill(child, SIGKILL);
    int status = 0;
    // Also reaps a killed child, so that no zombie remains.
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (timedOut) return {false, {}, arguments[0] + " took longer than " + std::to_string(timeout.count()) + " ms"};
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return {false, {}, arguments[0] + " failed"};
    result.ran = true;
    return result;
}

} // namespace Engine
