#pragma once

#include "Platform/result/Result.h"

#include <QString>
#include <QStringList>

#include <chrono>
#include <optional>

// Makes a PDF of a presentation with LibreOffice's command-line program,
// when LibreOffice is installed. A presentation is a stranger's file: the
// program runs inside the sandbox (bubblewrap) with the home folder hidden,
// only the user's fonts and the presentation put back read-only, its own
// conversion folder writable and no network, so a linked remote picture is
// never fetched; without bubblewrap nothing is converted. Each conversion
// has a private folder (0700, a random name) under the product's cache
// folder, where its PDF stays while a deck points to it. Synchronous: call
// it off the GUI thread.
class LibreOffice {
public:
    // The fixed program.
    static inline const QString program = QStringLiteral("/usr/bin/soffice");
    // At the limit the program's whole group is asked to end, and killed
    // after the grace.
    static constexpr std::chrono::seconds limit{90};
    static constexpr std::chrono::seconds grace{2};

    struct Run {
        QString program = LibreOffice::program;
        std::chrono::milliseconds limit = LibreOffice::limit;
        std::chrono::milliseconds grace = LibreOffice::grace;
    };

    // The PDF LibreOffice made of the file, in a conversion folder of its
    // own; nothing when LibreOffice or bubblewrap is missing, the program
    // fails, writes no PDF, or runs past the limit without having written
    // one. Returns once no process of the conversion is left.
    static std::optional<QString> pdf(const QString& file);
    static std::optional<QString> pdf(const QString& file, const Run& run);

    // Where the conversion folders are: "deck-pictures" in the product's
    // cache folder (made 0700).
    static platform::Result<QString> folder();

    // Removes the conversion folders that hold none of the files in `keep`
    // (the PDFs decks still point to).
    static void tidy(const QStringList& keep);
};
