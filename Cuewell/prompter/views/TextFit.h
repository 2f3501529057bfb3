#pragma once

#include <QFont>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// How far a text of the panel shrinks to fit its room: the largest pixel
// size, from its own down to a share of it, at which its words, laid out
// one after another and wrapped at word ends, take no more lines than it
// may have. A text that does not fit even at the smallest size takes the
// smallest and is cut after its last line.
class TextFit : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    struct Word {
        QString text;
        // Followed by a space of the font (else by `gap` when one is set).
        bool spaceAfter = true;
    };

    // The lines the words take in `width` at the font; `gap` > 0 sets the
    // room between words instead of the spaces the words ask for.
    static int lineCount(const QList<Word>& words, const QFont& font, double width, double gap = 0);
    // The fitted pixel size; `weight` is a QFont weight.
    static int pixelSize(const QList<Word>& words, double size, int weight, double width, int lines, double smallest,
                         double gap = 0);

    // For QML: pieces of a coloured line ({text, spaceAfter}), a plain text,
    // and one row of separate words `gap` apart.
    Q_INVOKABLE static int pieces(const QVariantList& pieces, double size, int weight, double width, int lines,
                                  double smallest);
    Q_INVOKABLE static int text(const QString& text, double size, int weight, double width, int lines, double smallest);
    Q_INVOKABLE static int row(const QStringList& words, double size, int weight, double width, double gap,
                               double smallest);
};
