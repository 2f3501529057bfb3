#include "Cuewell/harness/views/HarnessWindow.h"

#include "Cuewell/harness/HarnessLogging.h"
#include "Cuewell/harness/views/WindowShot.h"

#include <QQmlError>

HarnessWindow::HarnessWindow(const QRect& place) {
    setFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnBottomHint | Qt::WindowTransparentForInput |
             Qt::WindowDoesNotAcceptFocus);
    setResizeMode(QQuickView::SizeRootObjectToView);
    setGeometry(place);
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
    if (const auto taken = WindowShot::take(*this, file); !taken.ok()) {
        qCInfo(lcHarness).noquote() << taken.error().message;
    }
}
