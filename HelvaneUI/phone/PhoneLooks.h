#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// The measures, fonts and fixed colours of the phone screen scaffold, its
// sections and rows and its message bar, for their QML files. Every size is in points (pixels
// here).
class PhoneLooks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // {headerHeight, headerSpacing, backSymbol, backSymbolSize, backTextSize,
    // backSpacing, backPadding, backHeight, trailingSpacing, titleSize,
    // titleTop, subtitleSize, subtitleTop, contentTop, background}
    Q_INVOKABLE static QVariantMap screen();
    // The room under the content: the inset, and 20 more when it scrolls.
    Q_INVOKABLE static double screenBottomPadding(bool isStatic, double bottomInset);

    // {top, spacing, headerSize, headerLeading, radius, footerSize, footerPadding}
    Q_INVOKABLE static QVariantMap section();
    // PhoneRowLook's fields.
    Q_INVOKABLE static QVariantMap row(bool hasIcon, bool hasSubtitle);
    // What a screen reader reads for a row, its parts joined: the title,
    // then the subtitle when there is one.
    Q_INVOKABLE static QString rowLabel(const QString& title, const QString& subtitle);
    // The message bar: {height, paddingH, spacing, plusSize, pillPaddingLeft,
    // pillPaddingRight, pillSpacing, fieldSize, markSize, chipSize,
    // chipPaddingH, chipPaddingV, chipFill, sendSide, sendSymbolSize,
    // sendFill, sendSymbolColour}
    Q_INVOKABLE static QVariantMap composer();
};
