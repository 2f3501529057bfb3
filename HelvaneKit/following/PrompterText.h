#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <utility>

// Pure functions over plain text for the prompter: cutting a script into
// parts, a line into display tokens and groups, colouring a line into said,
// voice and rest spans, and reading the other side's turn (how long a
// silence ends it, whether it asks something). Any thread, any string.
class PrompterText {
public:
    struct Lit {
        QString said;
        QString voice;
        QString rest;
        int from = 0;
        bool operator==(const Lit&) const = default;
    };

    // A half-open range of token indices, lower bound included.
    struct Range {
        int lower = 0;
        int upper = 0;
        bool operator==(const Range&) const = default;
    };

    static QStringList scriptParts(const QString& script);
    static QStringList tokens(const QString& text);
    static QString join(const QStringList& tokens);
    static QString gap(const QString& before, const QString& after);
    static int saidTokens(const QStringList& tokens, int read);
    static int stripFrom(const QStringList& tokens, int said, int voice, int room);
    static Lit lit(const QString& text, int read, int heard, bool window, int room);
    static QList<Range> groups(const QStringList& tokens);
    // Seconds of silence that end the other side's turn; infinity when no
    // word was heard.
    static double turnQuiet(const QString& text);
    static bool isQuestion(const QString& text);

private:
    static QStringList sentences(QStringView script);
    static QStringList segmentedPieces(QStringView word);
    static bool closeSet(QStringView character);
    static bool sentenceEnd(QStringView character);
};
