#include "support/OwnDisplay.h"

#include <cstdlib>

namespace testsupport {

OwnDisplay::OwnDisplay() {
    if (std::getenv("TAVRO_OWN_DISPLAY") == nullptr) {
        return;
    }
    // Xvfb writes the display number it takes on file 3 once it listens.
    failure_ = server_.start({"Xvfb", "-displayfd", "3", "-screen", "0", "1920x1080x24", "-nolisten", "tcp"});
    if (!failure_.empty()) {
        return;
    }
    const std::string number = server_.readLine();
    if (number.empty()) {
        failure_ = "Xvfb gave no display number";
        return;
    }
    ::setenv("DISPLAY", (":" + number).c_str(), 1);
}

}  // namespace testsupport
