#pragma once

#include "HelvaneUI/phone/PhoneRoute.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The phone's navigation: the path of routes pushed over the home, bottom
// first, and whether the plan approval sheet is up. A route handed to `go`
// is appended, except `approval`, which raises the sheet and leaves the
// path alone. A new message pushes the conversation unless it is already
// on top; "Review details" closes the sheet and pushes the conversation
// whatever is on top. The path shrinks only by going back, from its end.
// The stack that draws the path follows `pushed` and `popped`.
class PhoneNavigation : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the phone's root")
    Q_PROPERTY(int depth READ depth NOTIFY pathChanged)
    Q_PROPERTY(bool approvalShown READ approvalShown WRITE setApprovalShown NOTIFY approvalShownChanged)

public:
    explicit PhoneNavigation(QObject* parent = nullptr);

    const QList<PhoneRoute>& path() const { return path_; }
    int depth() const { return static_cast<int>(path_.size()); }
    bool approvalShown() const { return approvalShown_; }
    // The sheet's own dismissal writes it back.
    void setApprovalShown(bool shown);

    void go(const PhoneRoute& route);
    // The route action a screen is given.
    PhoneGo action();
    // The message count went from `before` to `after`: more messages push
    // the conversation unless it is on top; fewer, or the same, nothing.
    void messagesCounted(qsizetype before, qsizetype after);
    // "Review details" in the sheet.
    Q_INVOKABLE void review();
    // The bar's back button: the top route goes.
    Q_INVOKABLE void back();
    // The case name of the route at that place of the path.
    Q_INVOKABLE QString caseAt(int index) const;

signals:
    void pathChanged();
    // A route was appended at that place of the path.
    void pushed(int index);
    // The top route went.
    void popped();
    void approvalShownChanged();

private:
    void push(const PhoneRoute& route);

    QList<PhoneRoute> path_;
    bool approvalShown_ = false;
};
