/*
 * Builds the map of texts, flags, fonts and sizes that a message bubble draws. The function `of`
 * picks the form, writes the three shared fields and hands the map to one of addNote, addUser and
 * addAssistant, which adds the fields of that form. The shows... functions decide which controls
 * appear, from the message, the compact flag and the host's hooks. Nothing is kept here between
 * calls; parsed replies live in the ReplyDocuments the caller passes in.
 */
#include "HelvaneUI/results/MessageBubbleLook.h"

#include "HelvaneKit/conversation/AttachmentLines.h"
#include "HelvaneUI/foundation/Fonts.h"
#include "HelvaneUI/results/ReplyDocuments.h"
#include "HelvaneUI/results/TerminalOffer.h"

#include <QVariantList>

#include <limits>

namespace {

const QString separator = QStringLiteral(" · ");
// A line limit that cuts nothing.
constexpr int noLimit = std::numeric_limits<int>::max();

QString formName(messagebubblelook::Form form) {
    switch (form) {
    case messagebubblelook::Form::systemNote:
        return QStringLiteral("systemNote");
    case messagebubblelook::Form::user:
        return QStringLiteral("user");
    case messagebubblelook::Form::assistant:
        // Leaves the switch for the shared return below, so the function returns a name on every
        // path.
        break;
    }
    return QStringLiteral("assistant");
}

std::optional<ProviderKind> answeringProvider(const ConversationMessage& message) {
    // Empty both for a message without an adapter and for an adapter name that gives no provider;
    // callers treat the two alike.
    return message.adapter ? ProviderKind::fromRawValue(*message.adapter) : std::nullopt;
}

void addNote(QVariantMap& look, const ConversationMessage& message, bool compact) {
    const QString line = message.systemNoteLine();
    // Inserting a whole map replaces equal keys, so the names added here must stay distinct from
    // "form", "key" and "compact", which are already set. The same holds for the other two forms.
    look.insert({{QStringLiteral("noteLine"), line},
                 {QStringLiteral("noteFont"), Fonts::font(compact ? 10.5 : 11.5)},
                 {QStringLiteral("noteLines"), compact ? 2 : 4},
                 {QStringLiteral("accessibleLabel"), QStringLiteral("Helvane: ") + line}});
}

void addUser(QVariantMap& look, const ConversationMessage& message, bool compact, const ConversationHooks& hooks) {
    const QString body = attachmentlines::bodyText(message);
    const QStringList attachments = attachmentlines::attachmentPaths(message);
    // The trailing dot is part of the provider text, so without a provider no stray dot stands
    // before the meta line.
    const QString provider = message.provider ? message.provider->shortName() + QStringLiteral(" ·") : QString();
    const QString meta = messagebubblelook::userMetaText(message);
    QStringList spoken;
    // Empty parts are skipped so the spoken label has no bare commas. The meta text always
    // contains the separator, so only the body and the provider can drop out.
    for (const QString& part : {body, provider, meta}) {
        if (!part.isEmpty()) {
            spoken << part;
        }
    }
    look.insert({{QStringLiteral("attachments"), attachments},
                 {QStringLiteral("attachmentsHeight"), compact ? 44 : 72},
                 {QStringLiteral("body"), body},
                 {QStringLiteral("bodyFont"), Fonts::font(compact ? 12.5 : 14)},
                 {QStringLiteral("metaFont"), Fonts::font(10)},
                 {QStringLiteral("dotFont"), Fonts::font(5)},
                 {QStringLiteral("bodyLines"), compact ? 2 : noLimit},
                 {QStringLiteral("bodyPaddingX"), compact ? 11 : 14},
                 {QStringLiteral("bodyPaddingY"), compact ? 6 : 9},
                 {QStringLiteral("bodyRadius"), compact ? 13 : 17},
                 {QStringLiteral("providerMark"), message.provider ? message.provider->rawValue() : QString()},
                 {QStringLiteral("providerName"), provider},
                 {QStringLiteral("workingDot"), message.delivery == MessageDelivery::working},
                 {QStringLiteral("metaText"), meta},
                 {QStringLiteral("showsEdit"), messagebubblelook::showsEdit(message, hooks)},
                 {QStringLiteral("editText"), QStringLiteral("Edit")},
                 {QStringLiteral("accessibleLabel"), spoken.join(QStringLiteral(", "))}});
}

void addAssistant(QVariantMap& look, const ConversationMessage& message, bool compact, const ConversationHooks& hooks,
                  ReplyDocuments& documents) {
    // The mark and the header both come from answeringProvider, so an unrecognised adapter gives
    // an empty mark together with "Your AI" in the header.
    const std::optional<ProviderKind> provider = answeringProvider(message);
    const QString header = messagebubblelook::assistantHeader(message);
    look.insert({{QStringLiteral("markProvider"), provider ? provider->rawValue() : QString()},
                 {QStringLiteral("markSize"), compact ? 16 : 20},
                 {QStringLiteral("markTop"), compact ? 1 : 2},
                 {QStringLiteral("rowSpacing"), compact ? 8 : 10},
                 // A width below zero sets no limit.
                 {QStringLiteral("maxWidth"), compact ? -1 : 560},
                 {QStringLiteral("header"), header},
                 {QStringLiteral("headerFont"), Fonts::font(compact ? 10.5 : 11)},
                 {QStringLiteral("steps"), compact ? QStringList() : message.steps},
                 {QStringLiteral("reply"), message.text},
                 {QStringLiteral("replyParagraphs"),
                  compact ? QVariantList() : documents.paragraphs(message.clientRequestId, message.text)},
                 {QStringLiteral("replyFont"), Fonts::font(compact ? 12.5 : 14.5)},
                 {QStringLiteral("headingFont"), Fonts::font(14.5, QFont::DemiBold)},
                 {QStringLiteral("codeFont"), Fonts::mono()},
                 {QStringLiteral("footerFont"), Fonts::font(11, QFont::Medium)},
                 {QStringLiteral("replyLines"), compact ? 3 : noLimit},
                 {QStringLiteral("fileRefs"), message.fileRefs},
                 {QStringLiteral("showsCopy"), messagebubblelook::showsCopy(message, compact)},
                 {QStringLiteral("showsTerminal"), messagebubblelook::showsTerminal(message, compact, hooks)},
                 {QStringLiteral("terminalText"), QStringLiteral("Open in Terminal")},
                 {QStringLiteral("terminalSymbol"), QStringLiteral("terminal")},
                 {QStringLiteral("adapter"), message.adapter.value_or(QString())},
                 {QStringLiteral("session"), message.providerSession.value_or(QString())},
                 {QStringLiteral("accessibleLabel"),
                  message.text.isEmpty() ? header : header + QStringLiteral(", ") + message.text}});
}

}  // namespace

namespace messagebubblelook {

Form formOf(const ConversationMessage& message) {
    // This test must come before the author is looked at, because a note has an author too: the
    // one made in blank() is a user's.
    if (message.isSystemNote()) {
        return Form::systemNote;
    }
    return message.author == ConversationMessage::Author::assistant ? Form::assistant : Form::user;
}

QString assistantHeader(const ConversationMessage& message) {
    const std::optional<ProviderKind> provider = answeringProvider(message);
    return message.scope.label() + separator + (provider ? provider->shortName() : QStringLiteral("Your AI"));
}

QString userMetaText(const ConversationMessage& message) {
    return message.scope.label() + separator + message.delivery.label();
}

bool showsEdit(const ConversationMessage& message, const ConversationHooks& hooks) {
    // Both conditions are needed: the message must still wait in the outbox, and the host must
    // have set the editQueued hook.
    return message.delivery == MessageDelivery::draftOutbox && bool(hooks.editQueued);
}

bool showsCopy(const ConversationMessage& message, bool compact) {
    return !compact && !message.text.isEmpty() && message.delivery != MessageDelivery::working;
}

bool showsTerminal(const ConversationMessage& message, bool compact, const ConversationHooks& hooks) {
    // The compact flag and the hook are checked first; terminaloffer then decides from the adapter
    // and session, which are also handed to the view in the map.
    return !compact && bool(hooks.openTerminal) && terminaloffer::allows(message.adapter, message.providerSession);
}

QVariantMap of(const ConversationMessage& message, bool compact, const ConversationHooks& hooks,
               ReplyDocuments& documents) {
    const Form form = formOf(message);
    // These three fields exist in every form. The view can choose its layout by `form` before it
    // reads any field that only one form has.
    QVariantMap look{{QStringLiteral("form"), formName(form)},
                     {QStringLiteral("key"), message.clientRequestId},
                     {QStringLiteral("compact"), compact}};
    switch (form) {
    case Form::systemNote:
        addNote(look, message, compact);
        break;
    case Form::user:
        addUser(look, message, compact, hooks);
        break;
    case Form::assistant:
        addAssistant(look, message, compact, hooks, documents);
        break;
    }
    return look;
}

QVariantMap blank() {
    // The text is just the note prefix, which is what makes this a system note although its author
    // is the user.
    const ConversationMessage note = ConversationMessage::make(
        {}, ConversationMessage::Author::user, ConversationMessage::notePrefix, {}, MessageDelivery::accepted, {});
    // A local set of documents is enough, since the note form never uses it and the returned map
    // holds no reference to it.
    ReplyDocuments none;
    return of(note, false, {}, none);
}

}  // namespace messagebubblelook
