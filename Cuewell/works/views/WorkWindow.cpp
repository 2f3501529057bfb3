#include "Cuewell/works/views/WorkWindow.h"

#include "Cuewell/works/WorkTexts.h"
#include "Cuewell/works/views/WorkEditorModel.h"
#include "Cuewell/works/views/WorkLook.h"

using namespace Qt::StringLiterals;

QString WorkWindow::key() {
    return u"work"_s;
}

QString WorkWindow::title() {
    return WorkTexts::windowTitle();
}

QSize WorkWindow::size() {
    return QSize(int(WorkLook::windowWidth), int(WorkLook::windowHeight));
}

QUrl WorkWindow::view() {
    return QUrl(u"qrc:/qt/qml/Cuewell/works/views/WorkView.qml"_s);
}

QVariantMap WorkWindow::properties(WorkEditorModel* model) {
    return {{u"editor"_s, QVariant::fromValue(model)}};
}

QUrl WorkWindow::rowView() {
    return QUrl(u"qrc:/qt/qml/Cuewell/works/views/WorkRow.qml"_s);
}
