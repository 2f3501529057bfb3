/*
 * Builds the card for a block that cannot be drawn, then joins the parts that are present, one per
 * line, into the spoken name.
 */
#include "UnsupportedBlockLook.h"

#include "HelvaneKit/results/PresentationValidator.h"
#include "HelvaneKit/text/Graphemes.h"
#include "HelvaneUI/foundation/SymbolName.h"

#include <QCoreApplication>
#include <QStringList>

UnsupportedBlockLook UnsupportedBlockLook::of(const QString& kind, const QString& text,
                                              const std::optional<QString>& reason) {
    UnsupportedBlockLook look;
    look.symbol = symbolName("questionmark.square.dashed");
    look.heading =
        QCoreApplication::translate("ResultBlocks", "Unsupported · %1").arg(Graphemes::left(kind, kindLimit));
    look.reason = reason;
    // Empty text leaves the optional unset, so the spoken name gets no line for it.
    if (!text.isEmpty()) {
        look.text = shownText(text);
    }
    QStringList spoken{look.heading};
    // Tests presence, not content: an empty reason still adds an empty line.
    if (look.reason) {
        spoken << *look.reason;
    }
    // Reads the text after shownText, so what is spoken matches what is drawn.
    if (look.text) {
        spoken << *look.text;
    }
    look.accessibleName = spoken.join(u'\n');
    return look;
}

QString UnsupportedBlockLook::shownText(const QString& text) {
    if (!PresentationValidator::looksActive(text)) {
        return text;
    }
    QString shown = text;
    shown.replace(u'<', QChar(0x2039));
    return shown;
}
