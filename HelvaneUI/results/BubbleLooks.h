#pragma once

#include "HelvaneUI/foundation/Palette.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// The fixed colours, sizes and timings of the message bubble and its two
// small views, the copy button and the steps disclosure, for their QML
// files.
class BubbleLooks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // The user bubble's fill, top to bottom, and its inner border.
    Q_PROPERTY(QColor userTop READ userTop CONSTANT)
    Q_PROPERTY(QColor userBottom READ userBottom CONSTANT)
    Q_PROPERTY(QColor userBorder READ userBorder CONSTANT)
    // The text on that dark fill, the dark palette's in both schemes.
    Q_PROPERTY(QColor userText READ userText CONSTANT)
    // The capsule of "Open in Terminal".
    Q_PROPERTY(QColor terminalFill READ terminalFill CONSTANT)
    // The steps' connector lines.
    Q_PROPERTY(QColor connectorStroke READ connectorStroke CONSTANT)
    // Ease-out timings, in milliseconds: "Copied" coming and going, and the
    // steps opening or closing.
    Q_PROPERTY(int copiedIn READ copiedIn CONSTANT)
    Q_PROPERTY(int copiedOut READ copiedOut CONSTANT)
    Q_PROPERTY(int stepsToggle READ stepsToggle CONSTANT)
    // A bubble's look before it is given a turn.
    Q_PROPERTY(QVariantMap blank READ blank CONSTANT)

public:
    using QObject::QObject;

    static QColor userTop();
    static QColor userBottom();
    static QColor userBorder();
    static QColor userText();
    static QColor terminalFill();
    static QColor connectorStroke();
    static int copiedIn() { return 150; }
    static int copiedOut() { return 200; }
    static int stepsToggle() { return 180; }
    static QVariantMap blank();

    // {text, symbol, accessibleLabel, help, color, font, fill} of the copy
    // button; its capsule is a veil of the window's ground, white on the
    // dark one and black on the light one.
    Q_INVOKABLE static QVariantMap copyButton(bool copied, bool hovered, const Palette& palette);
    // {summary, summaryFont, showsChevron, chevronRotation, showsList, rows: [{text,
    // connector}]} of the steps disclosure; `connector` is the row's path.
    Q_INVOKABLE static QVariantMap doneSteps(const QStringList& steps, bool open);
    // The connector of a step row, 12 by 16 points: down from the top and
    // curving out to the text, and on down to the next row but for the last.
    static QString connectorPath(bool last);
};
