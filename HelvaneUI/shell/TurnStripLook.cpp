/*
 * Decides what the strip shows from the turn in flight, the latest reply and the given time, then
 * packs it into a map for QML. The outcome is a hidden strip, a thinking row or an answer row, and
 * the file chip can join either row.
 */
#include "HelvaneUI/shell/TurnStripLook.h"

#include "HelvaneKit/following/ProviderKind.h"
#include "HelvaneUI/foundation/SymbolName.h"
#include "HelvaneUI/shell/ShellTexts.h"

using namespace Qt::StringLiterals;

TurnStripLook TurnStripLook::of(const std::optional<ConversationMessage>& turnInFlight,
                                const std::optional<ConversationMessage>& latestReply,
                                const std::optional<QString>& liveStatus, bool canShowFiles, const QDateTime& now) {
    TurnStripLook look;
    const bool streaming = latestReply && latestReply->delivery == MessageDelivery::working;
    // A finished reply shows at 89 seconds and is gone at 90; a streaming one shows at whatever
    // age.
    const bool recent = latestReply && (latestReply->createdAt.secsTo(now) < answerShown.count() || streaming);
    look.visible = turnInFlight.has_value() || recent;
    if (!look.visible) {
        return look;
    }
    // A streaming reply wins over the turn in flight. The other branch may read `latestReply`
    // unchecked: there it is either streaming or, with no turn in flight, the reason the strip is
    // visible.
    look.thinking = turnInFlight.has_value() && !streaming;
    if (look.thinking) {
        look.thinkingText = liveStatus.value_or(shelltexts::thinking());
    } else {
        look.status = streaming ? liveStatus.value_or(QString()) : QString();
        look.answer = latestReply->text;
        look.provider = latestReply->provider ? latestReply->provider->rawValue() : QString();
    }
    if (latestReply && !latestReply->fileRefs.isEmpty() && canShowFiles) {
        look.fileChip = true;
        look.fileRefs = latestReply->fileRefs;
        look.fileChipText = shelltexts::showInFiles(latestReply->fileRefs.size());
    }
    return look;
}

QVariantMap TurnStripLook::values() const {
    return {{u"visible"_s, visible},
            {u"thinking"_s, thinking},
            {u"thinkingText"_s, thinkingText},
            {u"status"_s, status},
            {u"answer"_s, answer},
            {u"provider"_s, provider},
            {u"fileChip"_s, fileChip},
            {u"fileChipText"_s, fileChipText},
            {u"fileChipSymbol"_s, symbolName("folder.fill")},
            {u"fileRefs"_s, fileRefs},
            {u"expandSymbol"_s, symbolName("arrow.up.left.and.arrow.down.right")}};
}
