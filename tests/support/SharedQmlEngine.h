#pragma once

#include <QQmlEngine>

namespace testsupport {

// The engine a test program's scenes share, one that sees the modules built
// into the program (see `makeQmlEngine`): made for the first scene and kept
// while the tests run, so the types one scene compiles stay for the next;
// it goes after the last test, while the application object still stands.
// A scene that leaves it creates its objects in a context of its own and,
// as it goes, lets the engine collect what its scripts made
// (`QQmlEngine::collectGarbage`), so no later test meets any of it.
QQmlEngine& sharedQmlEngine();

}  // namespace testsupport
