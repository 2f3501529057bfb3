/*
 * Turns request files into approvals for the phone and writes the answers beside them. Listing and
 * answering both go through request, which checks the id, the JSON and the creation time, so they
 * agree on what counts as a request. No state is kept between calls: whether a request is answered
 * depends only on its answer file being there. The final write settles a race between two answers.
 */
#include "HelvaneKit/phonebridge/ApprovalFolder.h"

#include "HelvaneKit/link/DirectCoding.h"
#include "Platform/files/WriteOnce.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUuid>

#include <algorithm>
#include <array>

namespace {

// pending cuts this ending off a file name to get the id, and requestFile adds it back;
// "ab1.req.json" stands for "ab1".
const QString requestEnding = QStringLiteral(".req.json");
const QString answerEnding = QStringLiteral(".res.json");

// A required text, or nothing when the key is missing or not a string.
std::optional<QString> text(const QJsonObject& object, const QString& key) {
    const QJsonValue value = object.value(key);
    if (!value.isString()) {
        return std::nullopt;
    }
    return value.toString();
}

// Absent when missing or null; a value of another type fails the record.
bool optionalText(const QJsonObject& object, const QString& key, std::optional<QString>& out) {
    const QJsonValue value = object.value(key);
    if (value.isUndefined() || value.isNull()) {
        out.reset();
        return true;
    }
    if (!value.isString()) {
        return false;
    }
    out = value.toString();
    return true;
}

}  // namespace

// Checks types only: an empty text passes, unknown keys are ignored, and the creation time stays
// as text until request parses it. One bad key, even an optional one of the wrong type, rejects
// the whole record.
std::optional<ApprovalFolder::Req> ApprovalFolder::Req::fromJson(const QByteArray& bytes) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        return std::nullopt;
    }
    const QJsonObject object = document.object();
    Req req;
    const std::optional<QString> id = text(object, QStringLiteral("id"));
    const std::optional<QString> tool = text(object, QStringLiteral("tool"));
    const std::optional<QString> summary = text(object, QStringLiteral("summary"));
    const std::optional<QString> created = text(object, QStringLiteral("created"));
    const QJsonValue always = object.value(QStringLiteral("always_allowed"));
    if (!id || !tool || !summary || !created || !always.isBool() ||
        !optionalText(object, QStringLiteral("detail"), req.detail) ||
        !optionalText(object, QStringLiteral("folder"), req.folder)) {
        return std::nullopt;
    }
    req.id = *id;
    req.tool = *tool;
    req.summary = *summary;
    req.created = *created;
    req.alwaysAllowed = always.toBool();
    return req;
}

std::optional<PhoneApproval> ApprovalFolder::request(const QString& id) const {
    if (!validId(id)) {
        return std::nullopt;
    }
    QFile file(requestFile(id));
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    const std::optional<Req> req = Req::fromJson(file.readAll());
    // The id inside must match the file name. Otherwise the phone would be shown one id while the
    // file belongs to another, and the answer would land beside the wrong request.
    if (!req || req->id != id) {
        return std::nullopt;
    }
    const std::optional<QDateTime> created = parseTime(req->created);
    if (!created) {
        return std::nullopt;
    }
    PhoneApproval approval;
    approval.id = req->id;
    approval.tool = req->tool;
    approval.summary = req->summary;
    approval.detail = req->detail;
    approval.folder = req->folder;
    approval.risk = risk(req->tool, req->summary, req->alwaysAllowed);
    approval.alwaysAllowed = req->alwaysAllowed;
    approval.createdAt = *created;
    // Counted from the agent's creation time, not from when the file is first seen: created at
    // 12:00:00, it expires at 12:10:00.
    approval.expiresAt = created->addSecs(lifetime.count());
    return approval;
}

std::vector<PhoneApproval> ApprovalFolder::pending(const QDateTime& now) const {
    // A missing folder lists as empty, so the result is then simply no requests. Names with an
    // invalid id are dropped later, when request refuses them.
    const QStringList names =
        QDir(dir_).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
    std::vector<PhoneApproval> open;
    for (const QString& name : names) {
        if (!name.endsWith(requestEnding)) {
            continue;
        }
        const QString id = name.chopped(requestEnding.size());
        if (answered(id)) {
            continue;
        }
        std::optional<PhoneApproval> approval = request(id);
        // A request expiring exactly now is left out, matching answer, which calls that same
        // moment expired.
        if (approval && approval->expiresAt > now) {
            open.push_back(std::move(*approval));
        }
    }
    std::stable_sort(open.begin(), open.end(),
                     [](const PhoneApproval& a, const PhoneApproval& b) { return a.createdAt < b.createdAt; });
    return open;
}

// The order of the checks decides what the caller hears: an answered request reports
// alreadyAnswered even if it has since expired or its request file is gone. The early answered
// check is not the last word; an answer that appears after it is caught by writeOnce.
ApprovalFolder::AnswerResult ApprovalFolder::answer(const QString& id, bool allow, bool always,
                                                    const QDateTime& now) const {
    if (!validId(id)) {
        return AnswerResult::invalidId;
    }
    if (answered(id)) {
        return AnswerResult::alreadyAnswered;
    }
    const std::optional<PhoneApproval> approval = request(id);
    if (!approval) {
        return AnswerResult::notFound;
    }
    if (approval->expiresAt <= now) {
        return AnswerResult::expired;
    }
    QJsonObject answer;
    answer.insert(QStringLiteral("allow"), allow);
    // All three must hold: a denial with always set is written as always false, as is an allow on
    // a request that does not offer it.
    answer.insert(QStringLiteral("always"), always && allow && approval->alwaysAllowed);
    return writeOnce(QJsonDocument(answer).toJson(QJsonDocument::Compact), answerFile(id));
}

bool ApprovalFolder::validId(QStringView id) {
    if (id.isEmpty() || id.size() > 100) {
        return false;
    }
    // Compares against ASCII ranges, since Unicode letter tests would admit far more. Dots and
    // slashes fail, which rules out "..".
    return std::all_of(id.begin(), id.end(), [](QChar c) {
        const char16_t unit = c.unicode();
        return (unit >= u'a' && unit <= u'z') || (unit >= u'A' && unit <= u'Z') || (unit >= u'0' && unit <= u'9') ||
               unit == u'_' || unit == u'-';
    });
}

// Takes the fraction out, parses the rest as a whole-second time, then adds the milliseconds back.
// "2024-05-01T10:00:00.1234567+02:00" is parsed as "2024-05-01T10:00:00+02:00" and gains 123 ms.
// Text without a dot, or with no zone after it, goes to parseDate unchanged.
std::optional<QDateTime> ApprovalFolder::parseTime(QStringView text) {
    const qsizetype dot = text.indexOf(u'.');
    if (dot < 0) {
        return DirectCoding::parseDate(text);
    }
    qsizetype zone = dot + 1;
    while (zone < text.size() && text[zone] != u'Z' && text[zone] != u'+' && text[zone] != u'-') {
        ++zone;
    }
    if (zone == text.size()) {
        return DirectCoding::parseDate(text);
    }
    const QStringView fraction = text.sliced(dot + 1, zone - dot - 1);
    const bool digits = std::all_of(fraction.begin(), fraction.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    const std::optional<QDateTime> whole =
        DirectCoding::parseDate(text.first(dot).toString() + text.sliced(zone).toString());
    if (!whole) {
        return std::nullopt;
    }
    // Milliseconds, the finest a time holds here; further digits are cut.
    const int milliseconds = digits ? (fraction.toString() + QStringLiteral("000")).left(3).toInt() : 0;
    return whole->addMSecs(milliseconds);
}

// The first match wins, from high down: "git reset --hard" under bash is high because the summary
// is looked at before the tool, while "ls" under bash is medium.
QString ApprovalFolder::risk(const QString& tool, const QString& summary, bool alwaysAllowed) {
    if (!alwaysAllowed) {
        return QStringLiteral("high");
    }
    // Entries must be in lower case, because only the summary is lowered before the search. The
    // space after "sudo" keeps words such as "sudoku" from matching.
    static const std::array<QString, 10> dangerous = {
        QStringLiteral("sudo "),      QStringLiteral("rm -rf"),
        QStringLiteral("rm -fr"),     QStringLiteral("--force"),
        QStringLiteral("push -f"),    QStringLiteral("reset --hard"),
        QStringLiteral("drop table"), QStringLiteral("terraform destroy"),
        QStringLiteral("purchase"),   QStringLiteral("payment"),
    };
    const QString lowered = summary.toLower();
    if (std::any_of(dangerous.cbegin(), dangerous.cend(),
                    [&](const QString& word) { return lowered.contains(word); })) {
        return QStringLiteral("high");
    }
    const QString loweredTool = tool.toLower();
    if (loweredTool == u"bash" || loweredTool == u"shell") {
        return QStringLiteral("medium");
    }
    return QStringLiteral("low");
}

ApprovalFolder::AnswerResult ApprovalFolder::writeOnce(const QByteArray& bytes, const QString& file) {
    // The temporary file sits in the same folder because a hard link cannot cross filesystems. A
    // fresh UUID keeps two writers apart, and the .tmp ending keeps pending from taking it for a
    // request.
    const QString temporary = QFileInfo(file).absolutePath() + QStringLiteral("/.") +
                              QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper() + QStringLiteral(".tmp");
    switch (platform::writeOnce(file, temporary, bytes)) {
    case platform::WriteOnceResult::written:
        return AnswerResult::written;
    case platform::WriteOnceResult::alreadyThere:
        return AnswerResult::alreadyAnswered;
    case platform::WriteOnceResult::failed:
        return AnswerResult::notFound;
    }
    return AnswerResult::notFound;
}

QString ApprovalFolder::requestFile(const QString& id) const {
    return dir_ + u'/' + id + requestEnding;
}

QString ApprovalFolder::answerFile(const QString& id) const {
    return dir_ + u'/' + id + answerEnding;
}

bool ApprovalFolder::answered(const QString& id) const {
    const QFileInfo answer(answerFile(id));
    // exists follows links and is false for a dangling one, yet the name is still taken; the
    // second test makes such a request count as answered.
    return answer.exists() || answer.isSymLink();
}
