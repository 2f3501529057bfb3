#pragma once

#include "Platform/result/Result.h"

#include <QString>
#include <QStringList>
#include <QStringView>

// The one check between a path the AI named in a canvas and the file
// system. Files, repository folders, diff worktrees and media paths come
// from the AI, which the other side of a conversation can steer, so they
// are untrusted: every reader of a canvas-named file or folder (the media,
// files, repository and diff blocks) must pass the path through confine()
// and show nothing outside the allowed roots.
class CanvasPaths {
public:
    CanvasPaths() = delete;

    // The real path (links resolved) of an absolute, existing path without
    // any ".." component that lies inside the real path of one of the
    // roots: equal to it or below it, compared as text ("/code" does not
    // hold "/codebase"). A failure says why, in words a person can read.
    static platform::Result<QString> confine(const QString& path, const QStringList& allowedRoots);

    // Whether the path equals the root or lies below it, by text alone; a
    // root of more than one character loses one trailing "/" first.
    static bool inside(QStringView path, QStringView root);
};
