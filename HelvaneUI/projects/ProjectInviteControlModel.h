#pragma once

#include "HelvaneUI/shell/ProjectsRouteActions.h"
#include "Platform/result/Result.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

// The control with which a member who may invite creates a single-use
// invite for a role ("member" unless the user picks "viewer") and copies
// its link or its code. Its panel opens and closes without losing what it
// shows; one create runs at a time, on the GUI thread, and a failure is
// shown under the panel while an earlier invite stays. "Copied" stays until
// the next invite is made.
class ProjectInviteControlModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantMap look READ look NOTIFY lookChanged)

public:
    using Create = std::function<QCoro::Task<platform::Result<ProjectInvitation>>(QString role)>;
    using Copy = std::function<void(const QString& text)>;

    explicit ProjectInviteControlModel(QObject* parent = nullptr);

    void setCreate(Create create) { create_ = std::move(create); }
    void setCopy(Copy copy) { copy_ = std::move(copy); }
    // The moment the expiry is counted from; the shared clock's now unless
    // set.
    void setNow(const QDateTime& now);

    bool expanded() const { return expanded_; }
    const QString& role() const { return role_; }
    bool pending() const { return pending_; }
    const std::optional<ProjectInvitation>& invite() const { return invite_; }
    const std::optional<QString>& error() const { return error_; }
    bool copied() const { return copied_; }

    // "toggleLabel", "expanded", "roleLabel", "roles" (each "value" and
    // "label"), "roleIndex", "pending", "createLabel", "hasInvite",
    // "copyLabel", "expiry", "copyCodeLabel", "copyCodeHelp" and "error".
    QVariantMap look() const { return look_; }

    Q_INVOKABLE void toggle();
    Q_INVOKABLE void chooseRole(const QString& role);
    Q_INVOKABLE void createInvite();
    Q_INVOKABLE void copyLink();
    Q_INVOKABLE void copyCode();

signals:
    void lookChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QCoro::Task<> create(QString role);
    void refresh();

    Create create_;
    Copy copy_ = [](const QString&) {};
    std::optional<QDateTime> moment_;
    bool expanded_ = false;
    QString role_ = QStringLiteral("member");
    bool pending_ = false;
    std::optional<ProjectInvitation> invite_;
    std::optional<QString> error_;
    bool copied_ = false;
    QVariantMap look_;
};
