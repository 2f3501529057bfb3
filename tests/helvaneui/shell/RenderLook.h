#pragma once

#include <ostream>

namespace shelltests {

// One way of drawing a shell view in a render test: live or as a still
// picture, with or without reduced motion, named for the picture's file.
struct RenderLook {
    const char* name;
    bool isStatic;
    bool reduceMotion;
};

inline void PrintTo(const RenderLook& look, std::ostream* out) {
    *out << look.name;
}

}  // namespace shelltests
