#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The logic of the one-line field with a paste button: the button's title,
// and what the button or Return hands on. "Paste" takes the clipboard's
// text straight to the operation, so a pasted key is never shown.
class PasteFields : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double height MEMBER height CONSTANT)
    Q_PROPERTY(double inset MEMBER inset CONSTANT)
    Q_PROPERTY(double radius MEMBER radius CONSTANT)
    Q_PROPERTY(double spacing MEMBER spacing CONSTANT)
    Q_PROPERTY(double fontSize MEMBER fontSize CONSTANT)
    Q_PROPERTY(double noteSize MEMBER noteSize CONSTANT)
    Q_PROPERTY(QColor fill READ fill CONSTANT)

public:
    using QObject::QObject;

    static constexpr double height = 32;
    static constexpr double inset = 10;
    static constexpr double radius = 8;
    static constexpr double spacing = 8;
    static constexpr double fontSize = 13;
    static constexpr double noteSize = 12;
    static QColor fill();

    // "Paste" while the field is empty, else the caller's title.
    Q_INVOKABLE static QString title(const QString& text, const QString& button);
    // What the button hands on: the field's text as it is, or with an empty
    // field the clipboard's text trimmed; empty when there is nothing.
    Q_INVOKABLE static QString buttonHandsOn(const QString& text);
    // What Return hands on: the field's text as it is; empty ignores Return.
    Q_INVOKABLE static QString returnHandsOn(const QString& text);
    // What an empty hand-on says is needed, for a field whose hint names
    // what goes in ("Your Claude key"): after Return in the empty field, or
    // after the button found no text on the clipboard.
    Q_INVOKABLE static QString nothingTyped(const QString& hint);
    Q_INVOKABLE static QString nothingOnClipboard(const QString& hint);
};
