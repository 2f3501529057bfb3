/*
 * Turns JSON objects of the platform server into the account's records, and two of the records
 * back into JSON. The readers take their values from a ReplyFields, which notes a failure instead
 * of stopping; readReplyRecord looks at that note once the reader has returned and then drops the
 * record. A reader therefore needs no error handling of its own, but what it returns must not be
 * used before that check. The writers use the same keys as the readers, so a key has to be changed
 * in both places.
 */
#include "HelvaneKit/account/AccountRecords.h"

namespace {

WireValue recordText(const QString& value) {
    return WireValue::string(value);
}

// A date as the account session writes one: RFC 3339 in UTC with
// milliseconds, which the reply reader reads back to the same instant.
WireValue recordInstant(const QDateTime& value) {
    // 14:30 at two hours ahead of UTC is written as 12:30:00.000Z. An invalid date gives an empty
    // text.
    return WireValue::string(value.toUTC().toString(Qt::ISODateWithMs));
}

}  // namespace

WireValue InviteCreated::toWire() const {
    return WireValue::object({{QStringLiteral("invite_id"), recordText(inviteId)},
                              {QStringLiteral("token"), recordText(token)},
                              {QStringLiteral("expires_at"), recordInstant(expiresAt)},
                              {QStringLiteral("role"), recordText(role)}});
}

WireValue AccountProject::toWire() const {
    // Built as a list first, because the last member depends on whether there is a role.
    std::vector<WireValue::Member> members{{QStringLiteral("id"), recordText(id)},
                                           {QStringLiteral("alias"), recordText(alias)},
                                           {QStringLiteral("kind"), recordText(kind)}};
    // Without a role the key is left out, not written as empty, so that reading the object gives
    // no role again. A role that is present but empty is still written.
    if (role) {
        members.emplace_back(QStringLiteral("role"), recordText(*role));
    }
    return WireValue::object(std::move(members));
}

// All four fields are required: an invite without its token or expiry is refused as a whole.
InviteCreated RecordReading<InviteCreated>::read(ReplyFields& fields) {
    InviteCreated invite;
    invite.inviteId = fields.string(u"invite_id");
    invite.token = fields.string(u"token");
    invite.expiresAt = fields.date(u"expires_at");
    invite.role = fields.string(u"role");
    return invite;
}

AccountProject RecordReading<AccountProject>::read(ReplyFields& fields) {
    AccountProject project;
    project.id = fields.string(u"id");
    project.alias = fields.string(u"alias");
    project.kind = fields.string(u"kind");
    // The one field that may be missing; a project without it is still a valid record.
    project.role = fields.optionalString(u"role");
    return project;
}

// Role and display name are both required here, whereas AccountProject may lack the role and
// AccountMe the display name.
AccountProjectMember RecordReading<AccountProjectMember>::read(ReplyFields& fields) {
    AccountProjectMember member;
    member.userId = fields.string(u"user_id");
    member.displayName = fields.string(u"display_name");
    member.role = fields.string(u"role");
    return member;
}

AccountMe RecordReading<AccountMe>::read(ReplyFields& fields) {
    AccountMe me;
    me.userId = fields.string(u"user_id");
    me.displayName = fields.optionalString(u"display_name");
    me.personalProjectId = fields.optionalString(u"personal_project_id");
    me.onboardingState = fields.optionalString(u"onboarding_state");
    return me;
}

// The two acceptance fields are optional independently of each other, and the state is the
// server's own text, not worked out from them or from the expiry.
AccountInviteState RecordReading<AccountInviteState>::read(ReplyFields& fields) {
    AccountInviteState invite;
    invite.id = fields.string(u"id");
    invite.role = fields.string(u"role");
    invite.createdAt = fields.date(u"created_at");
    invite.expiresAt = fields.date(u"expires_at");
    invite.acceptedAt = fields.optionalDate(u"accepted_at");
    invite.acceptedBy = fields.optionalString(u"accepted_by");
    invite.state = fields.string(u"state");
    return invite;
}

AccountNotification RecordReading<AccountNotification>::read(ReplyFields& fields) {
    AccountNotification notification;
    notification.id = fields.string(u"id");
    notification.kind = fields.string(u"kind");
    notification.projectId = fields.optionalString(u"project_id");
    notification.projectAlias = fields.optionalString(u"project_alias");
    notification.from = fields.optionalString(u"from");
    return notification;
}

AccountTaskInfo RecordReading<AccountTaskInfo>::read(ReplyFields& fields) {
    AccountTaskInfo task;
    task.id = fields.string(u"id");
    task.state = fields.string(u"state");
    // Read as text and not through optionalDate, so its format is not checked here.
    task.updatedAt = fields.optionalString(u"updated_at");
    task.assignedRunner = fields.optionalString(u"assigned_runner");
    return task;
}

// The body is parsed only to learn whether it is JSON; the document is then dropped, whatever its
// kind.
platform::Result<AnyJsonReply, DecodingError> ReplyReading<AnyJsonReply>::read(QByteArrayView body) {
    const platform::Result<WireValue, DecodingError> document = replyDocument(body);
    if (!document) {
        return document.error();
    }
    return AnyJsonReply{};
}
