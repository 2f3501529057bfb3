#pragma once

#include <QColor>
#include <QFont>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// The looks of the code view for `CodeBlock.qml`: a dark card, a thin
// header naming the language, the code in the bundled monospaced face.
class CodeBlockLooks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double radius READ radius CONSTANT)
    Q_PROPERTY(QColor fill READ fill CONSTANT)
    Q_PROPERTY(QColor border READ border CONSTANT)
    Q_PROPERTY(double borderWidth READ borderWidth CONSTANT)
    Q_PROPERTY(QColor headerFill READ headerFill CONSTANT)
    Q_PROPERTY(double padding READ padding CONSTANT)
    Q_PROPERTY(double headerPaddingV READ headerPaddingV CONSTANT)
    Q_PROPERTY(QFont labelFont READ labelFont CONSTANT)
    Q_PROPERTY(QFont copyFont READ copyFont CONSTANT)
    Q_PROPERTY(double copySymbolSize READ copySymbolSize CONSTANT)
    Q_PROPERTY(double copySpacing READ copySpacing CONSTANT)
    Q_PROPERTY(QFont codeFont READ codeFont CONSTANT)
    Q_PROPERTY(double codeOpacity READ codeOpacity CONSTANT)

public:
    using QObject::QObject;

    static double radius() { return 11; }
    static QColor fill() { return QColor::fromRgbF(0, 0, 0, 0.35F); }
    static QColor border() { return QColor::fromRgbF(1, 1, 1, 0.07F); }
    static double borderWidth() { return 0.6; }
    static QColor headerFill() { return QColor::fromRgbF(1, 1, 1, 0.03F); }
    static double padding() { return 11; }
    static double headerPaddingV() { return 6; }
    static QFont labelFont();
    static QFont copyFont();
    static double copySymbolSize() { return 10.5; }
    static double copySpacing() { return 4; }
    static QFont codeFont();
    static double codeOpacity() { return 0.92; }

    // The header's label: the language as given (an empty one stays
    // empty), or "code" when the block names none.
    Q_INVOKABLE static QString label(const QVariant& language);
    // {title, symbol} of the copy button.
    Q_INVOKABLE static QVariantMap copyButton(bool copied);
};
