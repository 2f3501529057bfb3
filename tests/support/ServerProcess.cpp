#include "support/ServerProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace testsupport {
namespace {

constexpr int startLimitMs = 20000;

std::vector<char*> argumentsOf(const std::vector<std::string>& command) {
    std::vector<char*> arguments;
    for (const std::string& argument : command) {
        arguments.push_back(const_cast<char*>(argument.c_str()));
    }
    arguments.push_back(nullptr);
    return arguments;
}

// Starts `command` reading `input` on its standard input, writing on `line`
// as its file 3 and its output and errors into `said` (each may be -1: no
// input, no file 3, output and errors dropped). It dies with the test
// program, also when that is killed.
pid_t launch(const std::vector<std::string>& command, int input, int line, int said) {
    std::vector<char*> arguments = argumentsOf(command);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        const int output = said >= 0 ? said : ::open("/dev/null", O_WRONLY);
        if (input >= 0) {
            ::dup2(input, 0);
        }
        ::dup2(output, 1);
        ::dup2(output, 2);
        // The write end stays open across exec as file 3.
        if (line >= 0) {
            ::dup2(line, 3);
        }
        ::execvp(arguments.front(), arguments.data());
        ::_exit(127);
    }
    return pid;
}

void waitFor(pid_t pid, int& status) {
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
}

}  // namespace

ServerProcess::~ServerProcess() {
    if (lineFd_ >= 0) {
        ::close(lineFd_);
    }
    stop(SIGTERM);
    if (saidFd_ >= 0) {
        ::close(saidFd_);
    }
}

void ServerProcess::stop(int signalNumber) {
    if (pid_ <= 0) {
        return;
    }
    ::kill(pid_, signalNumber);
    int status = 0;
    waitFor(pid_, status);
    pid_ = -1;
}

std::string ServerProcess::start(const std::vector<std::string>& command, const std::string& input) {
    int linePipe[2] = {-1, -1};
    int inputPipe[2] = {-1, -1};
    if (::pipe2(linePipe, O_CLOEXEC) != 0) {
        return "no pipe for " + command.front() + ": " + std::strerror(errno);
    }
    if (::pipe2(inputPipe, O_CLOEXEC) != 0) {
        const std::string why = std::strerror(errno);
        ::close(linePipe[0]);
        ::close(linePipe[1]);
        return "no pipe for " + command.front() + ": " + why;
    }
    // A file in memory, gone with its last descriptor; a server that
    // writes much never blocks on it as on a pipe no one reads.
    saidFd_ = ::memfd_create("server output", MFD_CLOEXEC);
    pid_ = launch(command, inputPipe[0], linePipe[1], saidFd_);
    const int launchError = errno;
    ::close(linePipe[1]);
    ::close(inputPipe[0]);
    lineFd_ = linePipe[0];
    if (pid_ < 0) {
        ::close(inputPipe[1]);
        return command.front() + " did not start: " + std::strerror(launchError);
    }
    // The server takes its input whole at its start; a pipe holds far more
    // than a password.
    const bool written =
        input.empty() || ::write(inputPipe[1], input.data(), input.size()) == static_cast<ssize_t>(input.size());
    ::close(inputPipe[1]);
    return written ? std::string() : command.front() + " did not take its input";
}

std::string ServerProcess::readLine() {
    std::string line;
    for (;;) {
        pollfd waiting{lineFd_, POLLIN, 0};
        if (::poll(&waiting, 1, startLimitMs) <= 0) {
            return {};
        }
        char byte = 0;
        if (::read(lineFd_, &byte, 1) <= 0) {
            return {};
        }
        if (byte == '\n') {
            return line;
        }
        line.push_back(byte);
    }
}

std::string ServerProcess::said() const {
    std::string text;
    char buffer[4096];
    for (off_t at = 0;;) {
        const ssize_t read = saidFd_ >= 0 ? ::pread(saidFd_, buffer, sizeof buffer, at) : 0;
        if (read <= 0) {
            return text;
        }
        text.append(buffer, size_t(read));
        at += read;
    }
}

bool runsToSuccess(const std::vector<std::string>& command) {
    const pid_t pid = launch(command, -1, -1, -1);
    if (pid < 0) {
        return false;
    }
    int status = 0;
    waitFor(pid, status);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace testsupport
