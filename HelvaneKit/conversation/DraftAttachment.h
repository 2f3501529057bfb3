#pragma once

#include <QString>

// An attachment of the draft: pasted text carried whole, or the path of a
// file. The composer's chips show its title and, for images, a thumbnail.
struct DraftAttachment {
    enum Kind {
        text,
        file
    };

    QString id;
    Kind kind = text;
    // The pasted text, or the file's path.
    QString content;

    static DraftAttachment pastedText(QString id, QString text) {
        return {std::move(id), DraftAttachment::text, std::move(text)};
    }
    static DraftAttachment filePath(QString id, QString path) {
        return {std::move(id), DraftAttachment::file, std::move(path)};
    }

    // "Pasted text · N lines" for text; the file's name for a file.
    QString title() const;
    // A file whose extension, lower-cased, names an image format.
    bool isImage() const;

    // Lines of pasted text: its line feeds plus one. A carriage return
    // followed by a line feed is one character that is not a line feed, so
    // it does not split.
    static qsizetype lineCount(QStringView text);

    bool operator==(const DraftAttachment& other) const = default;
};

size_t qHash(const DraftAttachment& attachment, size_t seed = 0);
