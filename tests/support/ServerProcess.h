#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace testsupport {

// A server a test program starts for itself (an X server, a session bus, a
// keyring) and stops when it ends. It dies with the test program, also when
// the program is killed on its time limit.
class ServerProcess {
public:
    ServerProcess() = default;
    ~ServerProcess();
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    // Starts `command`; its output and errors are kept for `said`. The
    // server may write a line back on file 3, which `readLine` reads;
    // `input` is what it reads on its standard input. Empty when it
    // started, else why not.
    std::string start(const std::vector<std::string>& command, const std::string& input = {});
    // The first line the server wrote on file 3, without its newline; empty
    // when it wrote none within 20 s or closed the file.
    std::string readLine();
    // What the server wrote on its output and errors so far, to tell why
    // it failed.
    std::string said() const;
    // Ends the server now with the signal and waits until it has gone.
    void stop(int signalNumber);

private:
    pid_t pid_ = -1;
    int lineFd_ = -1;
    int saidFd_ = -1;
};

// Runs a command to its end and answers whether it exited with code zero.
bool runsToSuccess(const std::vector<std::string>& command);

}  // namespace testsupport
