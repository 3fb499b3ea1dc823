#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace Engine {

// Runs a program found on PATH without a shell: the arguments go as they are, `input` is written to
// its standard input and its standard output is read back. A program that outlives `timeout` is
// killed. Standard error is discarded.
class ChildProcess {
public:
    struct Result {
        bool ran = false; // started and exited with status 0 in time
        std::string output;
        std::string error; // why not, when not
    };
    static Result Run(const std::vector<std::string>& arguments, const std::string& input,
                      std::chrono::milliseconds timeout);
};

} // namespace Engine
