#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// Where the "BrandMarks" folder of the UI library's resources is. It is
// looked for in the application's own resources, then in a
// "HelvaneKit_HelvaneUI.bundle" placed among them, in the application's
// folder, beside the executable, or up to four folder levels above the file
// that holds the library's code.
struct BrandMarkFolders {
    static QString bundleName();

    // The folders the search starts from; an absent one adds no candidate.
    struct Bases {
        std::optional<QString> resources;
        std::optional<QString> application;
        std::optional<QString> executableFolder;
        std::optional<QString> codeFile;
    };

    // This process's bases: the compiled-in resources (":"), the install
    // prefix above the executable's folder, that folder, and the executable,
    // which holds the statically linked library's code.
    static Bases ofThisProcess();

    // The candidates in the order they are tried.
    static QStringList candidates(const Bases& bases);
    // The first candidate at whose path anything exists.
    static std::optional<QString> find(const Bases& bases);

    // This process's folder, found once on first use and kept; later
    // folders are not seen.
    static const std::optional<QString>& shared();
};
