#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QVariantList>

// The replies of a conversation read as documents, kept per turn: a turn's
// reply is parsed again only when its text changes, so a redraw or a
// change to another turn costs no parsing. Until the document view draws
// them whole, each document is given as plain paragraphs: {text, kind},
// the kind "text", "heading" or "code"; a list's items and a table's rows
// are lines of one paragraph, and a rule gives none.
class ReplyDocuments {
public:
    const QVariantList& paragraphs(const QString& turnId, const QString& text);
    // Forgets the turns no longer shown.
    void keepOnly(const QSet<QString>& turnIds);
    // How many times a reply was parsed, for tests.
    int parses() const { return parses_; }

    static QVariantList paragraphsOf(const QString& text);

private:
    struct Parsed {
        QString text;
        QVariantList paragraphs;
    };
    QHash<QString, Parsed> parsed_;
    int parses_ = 0;
};
