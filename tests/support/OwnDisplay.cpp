#include "support/OwnDisplay.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace testsupport {
namespace {

constexpr int startLimitMs = 20000;

// Reads the display number Xvfb writes once it listens, up to its newline.
std::string readDisplayNumber(int fd) {
    std::string number;
    for (;;) {
        pollfd waiting{fd, POLLIN, 0};
        if (::poll(&waiting, 1, startLimitMs) <= 0) {
            return {};
        }
        char byte = 0;
        const ssize_t got = ::read(fd, &byte, 1);
        if (got <= 0) {
            return {};
        }
        if (byte == '\n') {
            return number;
        }
        number.push_back(byte);
    }
}

}  // namespace

OwnDisplay::OwnDisplay() {
    if (std::getenv("TAVRO_OWN_DISPLAY") == nullptr) {
        return;
    }
    int numberPipe[2] = {-1, -1};
    if (::pipe2(numberPipe, O_CLOEXEC) != 0) {
        failure_ = std::string("no pipe for Xvfb: ") + std::strerror(errno);
        return;
    }
    server_ = ::fork();
    if (server_ == 0) {
        // A test program killed on its time limit takes its server along.
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        // The write end stays open across exec as file 3, where Xvfb is told
        // to write the display number it takes.
        ::dup2(numberPipe[1], 3);
        ::execlp("Xvfb", "Xvfb", "-displayfd", "3", "-screen", "0", "1920x1080x24", "-nolisten", "tcp",
                 static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(numberPipe[1]);
    if (server_ < 0) {
        failure_ = std::string("Xvfb did not start: ") + std::strerror(errno);
        ::close(numberPipe[0]);
        return;
    }
    const std::string number = readDisplayNumber(numberPipe[0]);
    ::close(numberPipe[0]);
    if (number.empty()) {
        failure_ = "Xvfb gave no display number";
        return;
    }
    ::setenv("DISPLAY", (":" + number).c_str(), 1);
}

OwnDisplay::~OwnDisplay() {
    if (server_ > 0) {
        ::kill(server_, SIGTERM);
        int status = 0;
        while (::waitpid(server_, &status, 0) < 0 && errno == EINTR) {
        }
    }
}

}  // namespace testsupport
