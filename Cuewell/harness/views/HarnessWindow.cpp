#include "Cuewell/harness/views/HarnessWindow.h"

#include "Cuewell/harness/HarnessLogging.h"
#include "Cuewell/harness/HarnessTexts.h"
#include "Cuewell/harness/views/WindowShot.h"

#include <QQmlEngine>
#include <QQmlError>

HarnessWindow::HarnessWindow(const QRect& place) {
    setFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnBottomHint | Qt::WindowTransparentForInput |
             Qt::WindowDoesNotAcceptFocus);
    setResizeMode(QQuickView::SizeRootObjectToView);
    setGeometry(place);
    // The view's own engine finds the modules built into the program, the
    // control style the product's views draw their menus and tooltips in
    // among them, where the program's engine does.
    engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
}

QString HarnessWindow::picturePath(const QString& folder, const QString& name) {
    return folder + u'/' + name + QStringLiteral(".png");
}

QString HarnessWindow::host(const QUrl& qml, const QVariantMap& properties) {
    setInitialProperties(properties);
    setSource(qml);
    QStringList errors;
    for (const QQmlError& error : this->errors()) {
        errors.append(error.toString());
    }
    const QString said = errors.join(u'\n');
    if (!said.isEmpty()) {
        qCWarning(lcHarness).noquote() << said;
    }
    return said;
}

void HarnessWindow::present() {
    show();
}

void HarnessWindow::photograph(const QString& file) {
    // A view that did not load leaves nothing to picture, and Qt's read-back
    // of such an empty window read memory its render thread had freed.
    if (!rootObject()) {
        qCInfo(lcHarness).noquote() << harnesstexts::noPicture(title());
        return;
    }
    if (const auto taken = WindowShot::take(*this, file); !taken.ok()) {
        qCInfo(lcHarness).noquote() << taken.error().message;
    }
}
