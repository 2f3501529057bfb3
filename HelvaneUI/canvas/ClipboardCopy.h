#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// A copy button's memory: each press puts its one plain text on the
// clipboard, and once it did the button reads "Copied" for as long as the
// view lives.
class ClipboardCopy : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool copied READ copied NOTIFY copiedChanged)

public:
    using QObject::QObject;

    bool copied() const { return copied_; }
    Q_INVOKABLE void copy(const QString& text);

signals:
    void copiedChanged();

private:
    bool copied_ = false;
};
