#pragma once

#include <QString>
#include <QStringList>

#include <chrono>

// Reads the documents a user prepares for a call into page texts, without
// an office suite: PDF through poppler, one text per page in reading order;
// Word (DOCX) and OpenDocument (ODT) text from the document XML inside the
// archive, paragraphs and line breaks kept; RTF through unrtf; Word 97 (DOC)
// through catdoc; HTML through a recovering parser that loads nothing from
// the network, reduced to the text of its body; anything else as plain text
// (see TextFileReading). Every outside tool runs through SystemTool. Blocks:
// call it off the GUI thread.
class DocumentText {
public:
    static constexpr std::chrono::seconds toolTime{60};
    // A document part that would unpack larger than this is not read.
    static constexpr qint64 partLimit = 200'000'000;

    // The pages of a document by the kind its extension names; an empty
    // list when it cannot be read or is not text.
    static QStringList pages(const QString& path);

    // The text of each page of a PDF in page order, the empty text for a
    // page without any; nothing when the file does not open as a PDF.
    static QStringList pdfPages(const QString& path);
    // The text of a word-processing archive (DOCX or ODT).
    static QString packagedText(const QString& path, const QString& part);
    static QString rtfText(const QString& path);
    static QString wordText(const QString& path);
    static QString htmlText(const QString& path);
};
