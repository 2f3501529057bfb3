/*
 * Turns a mail block into plain maps and lists that QML can read, with the colours and fonts
 * worked out here. Wording, symbols and the choice of buttons come from MailLook; this code adds
 * colours, action names and the time, body and attachments of the mail itself. A block that holds
 * no mail gives empty results.
 */
#include "MailBlockLooks.h"

#include "HelvaneUI/canvas/MailLook.h"
#include "HelvaneUI/foundation/Fonts.h"
#include "HelvaneUI/foundation/Palette.h"

namespace {

// These names are the strings MailHandoff::press compares with, so a name changed here must change
// there too. Copy leaves the switch to reach the final return, which gives the function a result
// for every value.
QString actionName(MailAction action) {
    switch (action) {
    case MailAction::send:
        return QStringLiteral("send");
    case MailAction::edit:
        return QStringLiteral("edit");
    case MailAction::reply:
        return QStringLiteral("reply");
    case MailAction::open:
        return QStringLiteral("open");
    case MailAction::copy:
        break;
    }
    return QStringLiteral("copy");
}

}  // namespace

QColor MailBlockLooks::primaryText() {
    return Palette::dark().primary;
}
QColor MailBlockLooks::bodyText() {
    QColor colour = Palette::dark().primary;
    colour.setAlphaF(colour.alphaF() * 0.92F);
    return colour;
}
QColor MailBlockLooks::secondaryText() {
    return Palette::dark().secondary;
}
QColor MailBlockLooks::mutedText() {
    return Palette::dark().muted;
}
QFont MailBlockLooks::statusFont() {
    return Fonts::font(10.5, QFont::DemiBold);
}
QFont MailBlockLooks::timeFont() {
    return Fonts::font(10.5);
}
QFont MailBlockLooks::labelFont() {
    return Fonts::font(11);
}
QFont MailBlockLooks::subjectFont() {
    return Fonts::font(15, QFont::DemiBold);
}
QFont MailBlockLooks::attachmentFont() {
    return Fonts::font(11);
}
QFont MailBlockLooks::buttonFont() {
    return Fonts::font(11.5, QFont::Medium);
}
QFont MailBlockLooks::failureFont() {
    return Fonts::font(11);
}

QVariantMap MailBlockLooks::mail(const CanvasBlockValue& block) {
    const auto* mail = block.block().as<CanvasMail>();
    if (!mail) {
        return {};
    }
    const MailLook look = MailLook::of(*mail);
    QVariantList rows;
    for (const MailAddressRow& row : look.rows) {
        rows << QVariantMap{{QStringLiteral("label"), row.label}, {QStringLiteral("addresses"), row.addresses}};
    }
    // The tint is the status colour at a fixed 7 % alpha, whatever alpha the status colour itself
    // had. `hasTime` goes along because a missing time and an empty one both arrive as an empty
    // `time`.
    QColor tint = look.statusColor;
    tint.setAlphaF(0.07F);
    return {{QStringLiteral("statusSymbol"), look.statusSymbol},
            {QStringLiteral("statusLabel"), look.statusLabel},
            {QStringLiteral("statusColor"), look.statusColor},
            {QStringLiteral("statusTint"), tint},
            {QStringLiteral("rows"), rows},
            {QStringLiteral("subject"), look.subject},
            {QStringLiteral("body"), mail->body},
            {QStringLiteral("hasTime"), mail->at.has_value()},
            {QStringLiteral("time"), mail->at.value_or(QString())},
            {QStringLiteral("attachments"), mail->attachments}};
}

// The `asked` and `copied` flags go straight to MailLook, so a new list has to be built when
// either changes. A primary button is black on nearly opaque white; the others put the light card
// text on a faint white.
QVariantList MailBlockLooks::buttons(const CanvasBlockValue& block, bool asked, bool copied) {
    QVariantList buttons;
    const auto* mail = block.block().as<CanvasMail>();
    if (!mail) {
        return buttons;
    }
    for (const MailButton& button : MailLook::buttons(*mail, asked, copied)) {
        buttons << QVariantMap{{QStringLiteral("action"), actionName(button.action)},
                               {QStringLiteral("title"), button.title},
                               {QStringLiteral("symbol"), button.symbol},
                               {QStringLiteral("primary"), button.primary},
                               {QStringLiteral("fades"), button.action == MailAction::copy},
                               {QStringLiteral("fill"),
                                button.primary ? QColor::fromRgbF(1, 1, 1, 0.92F) : QColor::fromRgbF(1, 1, 1, 0.07F)},
                               {QStringLiteral("content"), button.primary ? QColor(Qt::black) : primaryText()}};
    }
    return buttons;
}

QString MailBlockLooks::openFailedText() {
    return MailLook::openFailedText();
}
