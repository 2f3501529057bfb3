#pragma once

#include "HelvaneUI/shell/NotchShellModel.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class PresentationStore;

// The home's drop action: each dropped address that is a local file, and
// whose path no file attachment of the draft holds yet, joins the draft as
// a file attachment with a fresh id, in the drop's order, so a file dropped
// twice, in one drop or two, is attached once. A pasted text equal to the
// path does not count as the file. No file is read. The drop counts as
// taken whatever it added. A drag's hover over the home is told to the
// store under the target "home".
//
// GUI thread only.
class HomeDrop : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(NotchShellModel* shell READ shell WRITE setShell NOTIFY shellChanged)

public:
    using QObject::QObject;

    NotchShellModel* shell() const { return shell_; }
    void setShell(NotchShellModel* shell);

    Q_INVOKABLE bool perform(const QList<QUrl>& urls) const;
    Q_INVOKABLE void setHover(bool hovering) const;

signals:
    void shellChanged();

private:
    QPointer<NotchShellModel> shell_;
};
