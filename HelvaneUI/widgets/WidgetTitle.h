#pragma once

#include <QFont>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The small upper-case heading with an icon at the top of the built-in
// widgets. The text is upper-cased by English rules whatever the user's
// language, so an "i" becomes a plain "I" under Turkish too.
class WidgetTitles : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QFont font READ font CONSTANT)

public:
    using QObject::QObject;

    Q_INVOKABLE static QString shown(const QString& text);
    static QFont font();
};
