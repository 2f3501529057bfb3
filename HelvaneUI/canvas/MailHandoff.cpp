/*
 * Carries out a pressed mail button: send and the drafts go to the canvas context, open and copy
 * to the platform. The flags it raises feed back into the card.
 */
#include "MailHandoff.h"

#include "HelvaneUI/canvas/MailLook.h"
#include "Platform/app/Pasteboard.h"
#include "Platform/workspace/Workspace.h"

// A block without mail or an unknown action does nothing. `asked_` is raised before the text is
// sent, and later presses send again without a second signal.
void MailHandoff::press(const QString& action, const CanvasBlockValue& block, const CanvasContext& context) {
    const auto* mail = block.block().as<CanvasMail>();
    if (!mail) {
        return;
    }
    if (action == QLatin1String("send")) {
        if (!asked_) {
            asked_ = true;
            emit askedChanged();
        }
        context.send(MailLook::sendText(*mail));
    } else if (action == QLatin1String("edit")) {
        context.draft(MailLook::changeText(*mail));
    } else if (action == QLatin1String("reply")) {
        context.draft(MailLook::replyText(*mail));
    } else if (action == QLatin1String("open")) {
        const std::optional<QUrl> address = mail->mailto();
        if (!address) {
            setOpenFailed(true);
            return;
        }
        // The answer arrives by callback; a successful opening clears an earlier failure.
        platform::Workspace::openMail(*address, this, [this](bool opened) { setOpenFailed(!opened); });
    } else if (action == QLatin1String("copy")) {
        platform::Pasteboard::setText(mail->plainText());
        if (!copied_) {
            copied_ = true;
            emit copiedChanged();
        }
    }
}

void MailHandoff::setOpenFailed(bool failed) {
    if (openFailed_ != failed) {
        openFailed_ = failed;
        emit openFailedChanged();
    }
}
