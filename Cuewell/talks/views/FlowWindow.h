#pragma once

#include <QSize>
#include <QString>
#include <QUrl>
#include <QVariantMap>

class FlowEditorModel;

// What the keyed window "flow" is made of: the flow editor over the model
// made just before it opens.
struct FlowWindow {
    static QString key();
    static QSize size();
    static QUrl view();
    static QVariantMap properties(FlowEditorModel* model);
};
