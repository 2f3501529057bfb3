#pragma once

#include "HelvaneKit/results/FilePreviewData.h"

#include <QString>

#include <optional>

// One file of a result: an icon by its type, the name, the size and where it
// is stored, a note when it cannot be reached normally, and "Open" when it
// is available. The chip opens only when the host gave the block a way to
// open files; otherwise it is drawn disabled.
struct FilePreviewBlockLook {
    static constexpr double spacing = 11;
    static constexpr double textSpacing = 2;
    static constexpr double iconWidth = 36;
    static constexpr double iconHeight = 44;
    static constexpr double iconRadius = 6;
    static constexpr double iconSize = 20;

    QString symbol;
    QString name;
    QString sizeLine;
    // The availability's note, absent when the file is available.
    std::optional<QString> note;
    bool showsOpen = false;
    bool opens = false;
    QString openTitle;

    static FilePreviewBlockLook of(const FilePreviewData& data, bool canOpen);
    // The size in the decimal file style ("0 bytes", "1.2 MB").
    static QString sizeText(qint64 bytes);
};
