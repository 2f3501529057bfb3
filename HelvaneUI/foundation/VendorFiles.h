#pragma once

#include <QString>
#include <QUrl>

#include <optional>

// Auxiliary files shipped with the UI library in its "Vendor" folder beside
// the "BrandMarks" folder (the diagram script "mermaid.min.js", for one).
// Names may hold sub-folders but never lead out of the folder.
struct VendorFiles {
    // The file's address ("qrc:" for the compiled-in resources, "file:"
    // otherwise), or none when there is no such file.
    static std::optional<QUrl> url(const QString& name);
    // The file read whole as UTF-8; none when it is missing, unreadable or
    // not UTF-8.
    static std::optional<QString> text(const QString& name);

    // The same beside a given "BrandMarks" folder.
    static std::optional<QString> path(const QString& name, const std::optional<QString>& marksFolder);
    static std::optional<QUrl> url(const QString& name, const std::optional<QString>& marksFolder);
    static std::optional<QString> text(const QString& name, const std::optional<QString>& marksFolder);
};
