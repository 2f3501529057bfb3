/*
 * Turns dropped files into script text: textsOf reads them one by one, and join adds what they
 * hold to the current script or returns a status sentence instead.
 */
#include "Cuewell/prompter/views/ScriptDrop.h"

#include "Cuewell/works/DocumentText.h"
#include "Cuewell/works/TextFileReading.h"

#include <QFile>

namespace scriptdrop {

QString noText() {
    return QStringLiteral("No text to read in that file. A PDF or a text file works.");
}

Outcome join(const QString& script, const QStringList& texts) {
    QStringList parts;
    for (const QString& text : texts) {
        const QString trimmed = text.trimmed();
        if (!trimmed.isEmpty()) {
            parts.append(trimmed);
        }
    }
    if (parts.isEmpty()) {
        return {std::nullopt, noText()};
    }
    // An empty script adds no leading blank line. The script " A " with the texts "B" and " "
    // gives "A", a blank line and "B".
    const QString current = script.trimmed();
    if (!current.isEmpty()) {
        parts.prepend(current);
    }
    return {parts.join(QStringLiteral("\n\n")), std::nullopt};
}

QString textOf(const QString& path) {
    // Tried before the size check, so the limit applies only to plain files.
    if (const std::optional<QStringList> pdf = DocumentText::asPdf(path)) {
        return pdf->join(u'\n');
    }
    QFile file(path);
    if (file.size() > largest || !file.open(QIODevice::ReadOnly)) {
        return {};
    }
    // Read one byte past the limit, so a file that grew since its size was
    // asked is still refused rather than cut.
    const QByteArray bytes = file.read(largest + 1);
    if (bytes.size() > largest) {
        return {};
    }
    return TextFileReading::decode(bytes).value_or(QString());
}

QStringList textsOf(const QStringList& paths) {
    QStringList texts;
    for (const QString& path : paths) {
        texts.append(textOf(path));
    }
    // Unreadable files stay in the list as empty texts, which join leaves out.
    return texts;
}

}  // namespace scriptdrop
