#pragma once

#include "HelvaneUI/canvas/CanvasBlockValue.h"
#include "HelvaneUI/canvas/CanvasContext.h"
#include "HelvaneUI/canvas/CanvasShellData.h"

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <array>
#include <variant>

// Which view draws each kind of canvas block, and what it is given: one
// row per kind, in the order of the kinds. A view of a later part of the
// canvas that is not built yet is its named stand-in, which takes the real
// view's arguments and draws nothing.
class CanvasBlockViews : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    static constexpr size_t kindCount = std::variant_size_v<CanvasBlock::Payload>;
    // The QML file of each kind's view, by the kind's place in the list of
    // kinds, relative to this folder (the widget block is the widgets').
    static const std::array<QString, kindCount>& table();

    // The file name (without ".qml") of the view of the block's kind.
    static QString viewOf(const CanvasBlock& block);
    // The projects an agents block shows: the one it names (by its id,
    // exactly; none when no project has it), or all of them.
    static QList<ShellProject> projectsOf(const canvasblocks::Agents& agents, const ShellData& data);
    // The view's arguments: the block's payload under the names the view
    // takes, with the shell data and the canvas context every view gets.
    static QVariantMap argumentsOf(const CanvasBlock& block, const CanvasShellData& data, const CanvasContext& context);

    Q_INVOKABLE static QString view(const CanvasBlockValue& block) { return viewOf(block.block()); }
    Q_INVOKABLE static QVariantMap arguments(const CanvasBlockValue& block, const CanvasShellData& data,
                                             const CanvasContext& context) {
        return argumentsOf(block.block(), data, context);
    }
};
