/*
 * Keeps the state of the control that invites someone to a project and publishes it to the view as
 * one map. User actions change the fields and end in `refresh`, which rebuilds the map and emits
 * `lookChanged` if it differs. `createInvite` marks the request as pending and starts the
 * coroutine `create`, which awaits the host's operation and records an invitation or an error. The
 * copy methods work from the stored invitation.
 */
#include "HelvaneUI/projects/ProjectInviteControlModel.h"

#include "HelvaneKit/account/JoinLink.h"
#include "HelvaneUI/foundation/RelativeMoment.h"
#include "HelvaneUI/projects/ProjectsTexts.h"
#include "Platform/clock/Clock.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLocale>
#include <QPointer>
#include <QVariantList>

using namespace Qt::StringLiterals;

namespace {

// The order matters: `refresh` pairs these values with its labels by position, and "roleIndex" is
// a position in this list.
const QStringList& roleValues() {
    static const QStringList values{u"member"_s, u"viewer"_s};
    return values;
}

}  // namespace

ProjectInviteControlModel::ProjectInviteControlModel(QObject* parent) : QObject(parent) {
    if (QCoreApplication* application = QCoreApplication::instance()) {
        application->installEventFilter(this);
    }
    refresh();
}

void ProjectInviteControlModel::setNow(const QDateTime& now) {
    moment_ = now;
    refresh();
}

void ProjectInviteControlModel::toggle() {
    // Closing leaves the role, the invitation and a running request as they are, so opening again
    // shows them.
    expanded_ = !expanded_;
    refresh();
}

void ProjectInviteControlModel::chooseRole(const QString& role) {
    // The role is fixed while a request runs, so the one on display stays the one that was sent.
    if (pending_ || !roleValues().contains(role)) {
        return;
    }
    role_ = role;
    refresh();
}

void ProjectInviteControlModel::createInvite() {
    if (!expanded_ || pending_ || !create_) {
        return;
    }
    // Set before the call, because a QCoro task starts running at once: an operation that finishes
    // immediately must find the flag set so that it can clear it. It also turns away a second tap.
    pending_ = true;
    error_.reset();
    refresh();
    create(role_);
}

// The role is taken by value so that it lives in the coroutine's frame across the wait.
QCoro::Task<> ProjectInviteControlModel::create(QString role) {
    const QPointer<ProjectInviteControlModel> self(this);
    // A copy, so the host may hand another operation while this one runs.
    const Create create = create_;
    const platform::Result<ProjectInvitation> made = co_await create(std::move(role));
    // The model may be destroyed during the wait, so no member may be touched before this test.
    if (!self) {
        co_return;
    }
    pending_ = false;
    if (made) {
        invite_ = *made;
        // The link is new, so the "copied" label of an earlier one must not carry over. On failure
        // the earlier invitation and its label stay.
        copied_ = false;
    } else {
        error_ = made.error().message;
    }
    refresh();
}

void ProjectInviteControlModel::copyLink() {
    if (!invite_) {
        return;
    }
    copy_(invite_->link);
    copied_ = true;
    refresh();
}

void ProjectInviteControlModel::copyCode() {
    if (invite_) {
        // The code is taken out of the link itself. `copied_` is left alone because it speaks for
        // the link's button.
        copy_(JoinLink::parseJoin(invite_->link).code);
    }
}

void ProjectInviteControlModel::refresh() {
    const QDateTime moment = moment_.value_or(platform::Clock::shared().now());
    const QStringList labels{projectstexts::memberRole(), projectstexts::viewerRole()};
    QVariantList roles;
    for (qsizetype index = 0; index < roleValues().size(); ++index) {
        roles.append(QVariantMap{{u"value"_s, roleValues().at(index)}, {u"label"_s, labels.at(index)}});
    }
    const QVariantMap look{
        {u"toggleLabel"_s, expanded_ ? projectstexts::closeInvitation() : projectstexts::inviteTeammate()},
        {u"expanded"_s, expanded_},
        {u"roleLabel"_s, projectstexts::projectRole()},
        {u"roles"_s, roles},
        {u"roleIndex"_s, int(roleValues().indexOf(role_))},
        {u"pending"_s, pending_},
        {u"createLabel"_s, pending_ ? projectstexts::creatingInvite() : projectstexts::createInvite()},
        {u"hasInvite"_s, invite_.has_value()},
        {u"copyLabel"_s, copied_ ? projectstexts::copied() : projectstexts::copyLink()},
        {u"expiry"_s, invite_ ? projectstexts::singleUseExpires(
                                    relativeMoment(invite_->expires, moment, QLocale().name(), RelativeUnits::wide))
                              : QString()},
        {u"copyCodeLabel"_s, projectstexts::copyCode()},
        {u"copyCodeHelp"_s, projectstexts::copyCodeHelp()},
        {u"error"_s, error_.value_or(QString())},
        {u"hasError"_s, error_.has_value()},
    };
    // Calls that change nothing visible, such as choosing the current role again, end here without
    // a signal.
    if (look == look_) {
        return;
    }
    look_ = look;
    emit lookChanged();
}

bool ProjectInviteControlModel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == QCoreApplication::instance() && event->type() == QEvent::LocaleChange) {
        // The texts and the relative expiry are stored as finished strings, so a new locale needs
        // them built again.
        refresh();
    }
    return QObject::eventFilter(watched, event);
}
