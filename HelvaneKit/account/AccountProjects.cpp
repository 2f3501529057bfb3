// The account operations of the session: the signed-in user, notifications,
// projects, invites, members, tasks and runner grants, each one request.

#include "HelvaneKit/account/AccountSession.h"

namespace {

// A body of one text member.
WireValue oneMember(const QString& key, QString value) {
    // The text goes in as a JSON string value, so it needs no percent-encoding, unlike an id that
    // goes into a path.
    return WireValue::object({{key, WireValue::string(std::move(value))}});
}

}  // namespace

// Encodes all but the unreserved characters, the slash included, so an id stays one segment: "a/b"
// becomes "a%2Fb" and cannot reach another route.
QString AccountSession::pathSegment(const QString& id) {
    // Percent-encoded output is pure ASCII, so reading it as Latin-1 loses nothing.
    return QString::fromLatin1(QUrl::toPercentEncoding(id));
}

// Only the id is encoded here. The suffix is appended as it stands, so it must begin with a slash
// and be valid in a URL already: "p 1" with "/tasks" gives "/v1/projects/p%201/tasks".
QString AccountSession::projectPath(const QString& projectId, QStringView suffix) {
    return QStringLiteral("/v1/projects/") + pathSegment(projectId) + suffix.toString();
}

QCoro::Task<AccountResult<AccountSession::Me>> AccountSession::me() {
    co_return co_await send<Me>(QStringLiteral("GET"), QStringLiteral("/v1/me"), std::nullopt, deviceOrUser());
}

QCoro::Task<AccountResult<std::vector<AccountSession::Notification>>> AccountSession::notifications() {
    co_return co_await send<std::vector<Notification>>(QStringLiteral("GET"), QStringLiteral("/v1/me/notifications"),
                                                       std::nullopt, AccountAuth::device);
}

QCoro::Task<AccountResult<std::vector<AccountProject>>> AccountSession::projects() {
    co_return co_await send<std::vector<AccountProject>>(QStringLiteral("GET"), QStringLiteral("/v1/projects"),
                                                         std::nullopt, deviceOrUser());
}

QCoro::Task<AccountResult<AccountProject>> AccountSession::createProject(QString alias) {
    co_return co_await call<AccountProject>(QStringLiteral("POST"), QStringLiteral("/v1/projects"),
                                            oneMember(QStringLiteral("alias"), std::move(alias)), AccountAuth::device);
}

// The id and the role are taken by value, so the coroutine owns them while the request is under
// way, even if the caller's strings are gone.
QCoro::Task<AccountResult<InviteCreated>> AccountSession::createInvite(QString projectId, QString role) {
    co_return co_await call<InviteCreated>(QStringLiteral("POST"), projectPath(projectId, u"/invites"),
                                           oneMember(QStringLiteral("role"), std::move(role)), AccountAuth::device);
}

QCoro::Task<AccountResult<std::vector<AccountSession::InviteState>>> AccountSession::invites(QString projectId) {
    co_return co_await send<std::vector<InviteState>>(QStringLiteral("GET"), projectPath(projectId, u"/invites"),
                                                      std::nullopt, AccountAuth::device);
}

// The token is the one from InviteCreated. It travels in the body, not in the path, and the answer
// is a single project record.
QCoro::Task<AccountResult<AccountProject>> AccountSession::acceptInvite(QString token) {
    co_return co_await call<AccountProject>(QStringLiteral("POST"), QStringLiteral("/v1/invites/accept"),
                                            oneMember(QStringLiteral("token"), std::move(token)), AccountAuth::device);
}

// Asks for the project's snapshot but takes only the list under "members", the list key of
// AccountProjectMember.
QCoro::Task<AccountResult<std::vector<AccountProjectMember>>> AccountSession::projectMembers(QString projectId) {
    co_return co_await send<std::vector<AccountProjectMember>>(
        QStringLiteral("GET"), projectPath(projectId, u"/snapshot"), std::nullopt, AccountAuth::device);
}

QCoro::Task<AccountResult<std::vector<AccountSession::TaskInfo>>> AccountSession::tasks(QString projectId) {
    co_return co_await send<std::vector<TaskInfo>>(QStringLiteral("GET"), projectPath(projectId, u"/tasks"),
                                                   std::nullopt, AccountAuth::device);
}

// The grant names the device as the resource and always asks for the one scope written here.
QCoro::Task<AccountResult<AnyJsonReply>> AccountSession::grantRunner(QString projectId, QString deviceId) {
    const WireValue grant =
        WireValue::object({{QStringLiteral("resource_id"), WireValue::string(std::move(deviceId))},
                           {QStringLiteral("scope"), WireValue::string(QStringLiteral("task_execution"))}});
    // AnyJsonReply still needs a JSON document: a success status with an empty body ends in a
    // decoding error, where EmptyReply would accept it.
    co_return co_await callJson<AnyJsonReply>(QStringLiteral("POST"), projectPath(projectId, u"/grants"), grant,
                                              AccountAuth::device);
}
