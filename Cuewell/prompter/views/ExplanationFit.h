#pragma once

#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// How the rows of one explanation (`ExplanationLook`) fit the room they are
// given, in both directions: each text first shrinks to take no more than
// its two lines in the width, then all of them shrink together, down to the
// look's smallest scale, until the rows fit the height; if they still do
// not, the texts are cut to one line each, the words to say first, then
// the why, then the want. So the rows stay inside their room and never
// reach what lies under it.
class ExplanationFit : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    struct Text {
        int pixels = 0;
        int lines = 0;
        bool operator==(const Text&) const = default;
    };
    struct Fit {
        Text want;
        Text why;
        Text say;
        Text waiting;
        // The rows' height as laid out.
        double height = 0;
        bool operator==(const Fit&) const = default;
    };

    // `look` as `ExplanationLook::toVariant` gives it.
    static Fit of(const QVariantMap& look, double width, double height);
    // For QML: {want, why, say, waiting} each as {pixels, lines}, and the
    // height.
    Q_INVOKABLE static QVariantMap fit(const QVariantMap& look, double width, double height);
};
