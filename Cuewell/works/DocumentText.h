#pragma once

#include <QString>
#include <QStringList>

#include <chrono>
#include <optional>

// Reads the documents a user prepares for a call into page texts, without
// an office suite: PDF through poppler, one text per page in reading order;
// Word (DOCX) and OpenDocument (ODT) text from the document XML inside the
// archive, paragraphs and line breaks kept; RTF through unrtf; Word 97 (DOC)
// through catdoc; HTML through a recovering parser that loads nothing from
// the network, reduced to the text of its body; anything else as plain text
// (see TextFileReading). Every outside tool runs through SystemTool, and
// every file, part and output is read only up to a limit, so no document
// can ask for more memory than that. Blocks: call it off the GUI thread.
class DocumentText {
public:
    static constexpr std::chrono::seconds toolTime{60};
    // Bytes of a document's XML part read at most, whatever size the
    // archive claims for it: a longer part gives the text of its opening.
    static constexpr qint64 partLimit = 32 * 1024 * 1024;
    // Characters of text one document gives at most, far more than a call
    // takes of all its files together.
    static constexpr qsizetype textLimit = 8 * 1024 * 1024;
    // Spaces one element of a document spells out at most (an OpenDocument
    // run of spaces says how many it stands for).
    static constexpr int repeatLimit = 1'000;

    // The pages of a document: a PDF's by what the file holds (whatever its
    // name), the others' by the kind their extension names; an empty list
    // when it cannot be read or is not text.
    static QStringList pages(const QString& path);
    // The pages of a file read as a PDF: one that holds a PDF (PdfSignature),
    // whatever its name, and one named as a PDF, which gives no pages when it
    // holds none. Nothing for a file to read as another kind: one that holds
    // no PDF and is not named as one, or whose bytes only mention the header
    // and do not open as a PDF under another kind's name.
    static std::optional<QStringList> asPdf(const QString& path);

    // The text of each page of a PDF in page order, the empty text for a
    // page without any; nothing when the file does not open as a PDF.
    static QStringList pdfPages(const QString& path);
    // The text of a word-processing archive (DOCX or ODT).
    static QString packagedText(const QString& path, const QString& part);
    static QString rtfText(const QString& path);
    static QString wordText(const QString& path);
    static QString htmlText(const QString& path);
};
