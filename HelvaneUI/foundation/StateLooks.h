#pragma once

#include "HelvaneUI/foundation/Palette.h"
#include "HelvaneUI/foundation/StateContainerLook.h"

#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// The state container's arrangements for its QML file.
class StateLooks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    static QColor tint(StateContainerLook::Tint tint, const Palette& palette);
    // The look of a state held as a map (ViewStateVariant.h), with its
    // tints taken from the palette: {showsSpinner, spinnerText,
    // spinnerLabel, showsBanner, bannerText, bannerTint, showsNotice,
    // noticeGlyph, noticeTitle, noticeMessage, noticeTint, showsContent,
    // showsRetry, retryTitle, value}.
    Q_INVOKABLE static QVariantMap describe(const QVariantMap& state, bool hasRetry, const Palette& palette);
};
