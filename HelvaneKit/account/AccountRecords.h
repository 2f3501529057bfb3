#pragma once

#include "HelvaneKit/account/AccountReplies.h"
#include "HelvaneKit/contracts/WireValue.h"

#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

// The account's own records as the platform server answers them: the
// signed-in user, notifications, projects, invites, members and tasks. The
// server's texts for kinds, roles and states are carried as it sends them.

// The answer to making an invite: its token is what the invited person
// accepts.
struct InviteCreated {
    QString inviteId;
    QString token;
    QDateTime expiresAt;
    QString role;
    bool operator==(const InviteCreated&) const = default;
    // The record as the server sends it ("invite_id", "token", "expires_at",
    // "role").
    WireValue toWire() const;
};

// A project of the account.
struct AccountProject {
    QString id;
    QString alias;
    QString kind;
    std::optional<QString> role;
    bool operator==(const AccountProject&) const = default;
    // The record as the server sends it; "role" only when there is one.
    WireValue toWire() const;
};

// One person of a project, known by their user id.
struct AccountProjectMember {
    QString userId;
    QString displayName;
    QString role;
    const QString& id() const { return userId; }
    bool operator==(const AccountProjectMember&) const = default;
};

// The signed-in user.
struct AccountMe {
    QString userId;
    std::optional<QString> displayName;
    std::optional<QString> personalProjectId;
    std::optional<QString> onboardingState;
};

// One invite of a project as the server lists it.
struct AccountInviteState {
    QString id;
    QString role;
    QDateTime createdAt;
    QDateTime expiresAt;
    std::optional<QDateTime> acceptedAt;
    std::optional<QString> acceptedBy;
    QString state;
    bool operator==(const AccountInviteState&) const = default;
};

// Something that happened in the account for the user to see.
struct AccountNotification {
    QString id;
    QString kind;
    std::optional<QString> projectId;
    std::optional<QString> projectAlias;
    std::optional<QString> from;
    bool operator==(const AccountNotification&) const = default;
};

// A task of a project as the server lists it; its time of change stays the
// server's text.
struct AccountTaskInfo {
    QString id;
    QString state;
    std::optional<QString> updatedAt;
    std::optional<QString> assignedRunner;
    bool operator==(const AccountTaskInfo&) const = default;
};

// The answer of a request that carries nothing but must be JSON: any JSON
// document is accepted and nothing of it is read; an empty body is not JSON.
struct AnyJsonReply {
    bool operator==(const AnyJsonReply&) const = default;
};

// How one record is read from its JSON object: `name` for failures, `read`
// from the object's fields and, for a record the server lists, `listKey`,
// the key of the list in its answer.
template <typename Record>
struct RecordReading;

template <>
struct RecordReading<InviteCreated> {
    static QString name() { return QStringLiteral("invite"); }
    static InviteCreated read(ReplyFields& fields);
};

template <>
struct RecordReading<AccountProject> {
    static constexpr QStringView listKey = u"projects";
    static QString name() { return QStringLiteral("project"); }
    static AccountProject read(ReplyFields& fields);
};

template <>
struct RecordReading<AccountProjectMember> {
    static constexpr QStringView listKey = u"members";
    static QString name() { return QStringLiteral("project member"); }
    static AccountProjectMember read(ReplyFields& fields);
};

template <>
struct RecordReading<AccountMe> {
    static QString name() { return QStringLiteral("user"); }
    static AccountMe read(ReplyFields& fields);
};

template <>
struct RecordReading<AccountInviteState> {
    static constexpr QStringView listKey = u"invites";
    static QString name() { return QStringLiteral("invite state"); }
    static AccountInviteState read(ReplyFields& fields);
};

template <>
struct RecordReading<AccountNotification> {
    static constexpr QStringView listKey = u"notifications";
    static QString name() { return QStringLiteral("notification"); }
    static AccountNotification read(ReplyFields& fields);
};

template <>
struct RecordReading<AccountTaskInfo> {
    static constexpr QStringView listKey = u"tasks";
    static QString name() { return QStringLiteral("task"); }
    static AccountTaskInfo read(ReplyFields& fields);
};

// A reply that is the record itself.
template <typename Record>
struct RecordReply {
    static platform::Result<Record, DecodingError> read(QByteArrayView body) {
        return readReplyRecord<Record>(body, RecordReading<Record>::name(), &RecordReading<Record>::read);
    }
};

template <>
struct ReplyReading<InviteCreated> : RecordReply<InviteCreated> {};
template <>
struct ReplyReading<AccountProject> : RecordReply<AccountProject> {};
template <>
struct ReplyReading<AccountMe> : RecordReply<AccountMe> {};

// A reply that wraps a list of records under the records' list key, read
// whole or not at all, in the server's order.
template <typename Record>
struct ReplyReading<std::vector<Record>> {
    static platform::Result<std::vector<Record>, DecodingError> read(QByteArrayView body) {
        const QString name = RecordReading<Record>::name();
        return readReplyRecord<std::vector<Record>>(body, name + QStringLiteral(" list"), [&](ReplyFields& fields) {
            return fields.list<Record>(RecordReading<Record>::listKey, name, &RecordReading<Record>::read);
        });
    }
};

template <>
struct ReplyReading<AnyJsonReply> {
    static platform::Result<AnyJsonReply, DecodingError> read(QByteArrayView body);
};
