/*
 * Describes the editor's window as plain values, with the width summed from the model's own
 * measures.
 */
#include "Cuewell/talks/views/FlowWindow.h"

#include "Cuewell/talks/views/FlowEditorModel.h"

using namespace Qt::StringLiterals;

QString FlowWindow::key() {
    return u"flow"_s;
}

QSize FlowWindow::size() {
    return QSize(FlowEditorModel::listWidth + 1 + FlowEditorModel::panelWidth, FlowEditorModel::height);
}

QUrl FlowWindow::view() {
    return QUrl(u"qrc:/qt/qml/Cuewell/talks/views/FlowEditor.qml"_s);
}

// The variant holds a bare pointer, so the map does not keep the model alive.
QVariantMap FlowWindow::properties(FlowEditorModel* model) {
    return {{u"editor"_s, QVariant::fromValue(model)}};
}
