/*
 * Turns a secret prompt into the texts of a card and passes the user's answers on through four
 * optional callbacks. A typed value goes out synchronously from `submitFrom`, while a dropped file
 * waits for the event loop. The only state that changes after construction is the drag highlight,
 * which also selects the drop zone's text. The looks at the end are computed on each call and hold
 * nothing.
 */
#include "HelvaneUI/bubbles/SecretCard.h"

#include "HelvaneUI/foundation/Fonts.h"
#include "HelvaneUI/foundation/LookColour.h"
#include "HelvaneUI/foundation/ShapePaths.h"

#include <QTimer>

#include <algorithm>

using namespace Qt::StringLiterals;

SecretCard::SecretCard(SecretPrompt prompt, Actions actions, QObject* parent)
    : QObject(parent), prompt_(std::move(prompt)), actions_(std::move(actions)) {}

QString SecretCard::title() const {
    return prompt_.purpose.isEmpty() ? u"Your AI needs a key"_s : prompt_.purpose;
}

QString SecretCard::vault() const {
    return u"vault:"_s + prompt_.name;
}

QString SecretCard::hint() const {
    return prompt_.hint.value_or(QString());
}

QString SecretCard::dropText() const {
    return targeted_ ? u"Drop to store it"_s : u"Or drop the .txt that holds it here — or choose a file"_s;
}

// Reads the text through the property system, so any object with a `text` property will do. A null
// field or an empty text ends here without calling the host.
void SecretCard::submitFrom(QObject* field) {
    if (!field) {
        return;
    }
    // A copy of its own, so clearing the field below does not empty what is submitted.
    const QString value = field->property("text").toString();
    if (value.isEmpty()) {
        return;
    }
    // Emptied before it is handed on: a host that removes the card at once
    // leaves no field behind to clear.
    field->setProperty("text", QString());
    if (actions_.submit) {
        actions_.submit(value);
    }
}

// One local file among the URLs is enough here, whereas `drop` looks only at the first one.
bool SecretCard::carriesFile(const QList<QUrl>& urls) {
    return std::any_of(urls.begin(), urls.end(), [](const QUrl& url) { return url.isLocalFile(); });
}

void SecretCard::setTargeted(bool targeted) {
    // Repeated drag events with the same state emit nothing, so bindings are not evaluated again
    // needlessly.
    if (targeted == targeted_) {
        return;
    }
    targeted_ = targeted;
    emit targetedChanged();
}

bool SecretCard::drop(const QList<QUrl>& urls) {
    // The drag is over whatever it carried, so the highlight goes before the empty drop is turned
    // away.
    setTargeted(false);
    if (urls.isEmpty()) {
        return false;
    }
    const QUrl first = urls.first();
    if (first.isLocalFile()) {
        // The card is the timer's context object: if it is destroyed before the event loop turns,
        // the callback is dropped and never touches a dead `this`. The URL is captured by value
        // because the caller's list may be gone by then.
        QTimer::singleShot(0, this, [this, first] {
            if (actions_.submitFile) {
                actions_.submitFile(first);
            }
        });
    }
    return true;
}

void SecretCard::choose() const {
    if (actions_.chooseFile) {
        actions_.chooseFile();
    }
}

void SecretCard::cancel() const {
    if (actions_.cancel) {
        actions_.cancel();
    }
}

QString SecretCardLooks::placeholder() {
    return u"Paste it here"_s;
}

QString SecretCardLooks::save() {
    return u"Save"_s;
}

QString SecretCardLooks::footer() {
    return u"Stored in your desktop keyring. Your AI never sees the value."_s;
}

QString SecretCardLooks::cancel() {
    return u"Cancel"_s;
}

QColor SecretCardLooks::amber() {
    // Red is already 1.0; the other channels are 8-bit values scaled to the 0 to 1 range that
    // `fromRgbF` takes.
    return QColor::fromRgbF(1.0F, 179.0F / 255, 64.0F / 255);
}

QColor SecretCardLooks::cardFill() {
    return lookcolour::white(0.07);
}

QColor SecretCardLooks::cardBorder() {
    return lookcolour::withOpacity(amber(), 0.35);
}

QColor SecretCardLooks::fieldFill() {
    return lookcolour::white(0.07);
}

QColor SecretCardLooks::dropBorder() {
    return lookcolour::white(0.18);
}

QColor SecretCardLooks::dropBorderTargeted() {
    return QColor::fromRgbF(110.0F / 255, 168.0F / 255, 254.0F / 255);
}

QFont SecretCardLooks::titleFont() {
    return Fonts::font(12.5, QFont::DemiBold);
}

QFont SecretCardLooks::keyFont() {
    return Fonts::font(12);
}

QFont SecretCardLooks::vaultFont() {
    QFont font = Fonts::mono();
    font.setPixelSize(10);
    return font;
}

QFont SecretCardLooks::hintFont() {
    return Fonts::font(11);
}

QFont SecretCardLooks::fieldFont() {
    return Fonts::font(12.5);
}

QFont SecretCardLooks::dropFont() {
    return Fonts::font(11.5);
}

QFont SecretCardLooks::footerFont() {
    return Fonts::font(10);
}

QFont SecretCardLooks::cancelFont() {
    return Fonts::font(11);
}

QString SecretCardLooks::dropOutline(double width, double height) {
    // The line is 1 wide and drawn inside the edge: its middle runs half a
    // point in.
    return ShapePaths::roundedRect(width - 1, height - 1, 9 - 0.5);
}
