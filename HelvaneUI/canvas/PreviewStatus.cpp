/*
 * Keeps the state behind a preview's header and words its status line. The setters compare before
 * they write, so a notify signal goes out just on a real change and QML bindings are not woken for
 * nothing. The line is picked from a few fields in a fixed order, and the busy flag and the
 * current address play no part in it.
 */
#include "HelvaneUI/canvas/PreviewStatus.h"

#include <algorithm>

namespace {

// No text becomes an invalid QVariant, which QML reads as undefined; an empty string stays a
// string.
QVariant optionalText(const std::optional<QString>& text) {
    return text ? QVariant(*text) : QVariant();
}

}  // namespace

QVariant PreviewStatus::errorValue() const {
    return optionalText(fields_.error);
}

QVariant PreviewStatus::currentURLValue() const {
    return optionalText(currentURL_);
}

void PreviewStatus::setLoading(bool loading) {
    if (fields_.loading != loading) {
        fields_.loading = loading;
        emit loadingChanged();
    }
}

void PreviewStatus::setStep(int step) {
    if (fields_.step != step) {
        fields_.step = step;
        emit stepChanged();
    }
}

void PreviewStatus::setRunning(bool running) {
    if (running_ != running) {
        running_ = running;
        emit runningChanged();
    }
}

void PreviewStatus::setDone(bool done) {
    if (fields_.done != done) {
        fields_.done = done;
        emit doneChanged();
    }
}

// An absent error and an empty one count as different here, and `line` returns even an empty error
// as the whole status.
void PreviewStatus::setError(const std::optional<QString>& error) {
    if (fields_.error != error) {
        fields_.error = error;
        emit errorChanged();
    }
}

void PreviewStatus::setCurrentURL(const std::optional<QString>& address) {
    if (currentURL_ != address) {
        currentURL_ = address;
        emit currentURLChanged();
    }
}

// The error is cleared last, so a handler of the earlier signals can still read the previous run's
// error.
void PreviewStatus::reset() {
    setLoading(true);
    setStep(0);
    setRunning(true);
    setDone(false);
    setError(std::nullopt);
}

QString PreviewStatus::line(const QString& host, int total) const {
    return line(fields_, host, total);
}

// The order of the checks is the rule: an error hides everything else, and "Opening" shows just
// before the first step, so a page load later in the run keeps the step count on show.
QString PreviewStatus::line(const Fields& fields, const QString& host, int total) {
    if (fields.error) {
        return *fields.error;
    }
    if (fields.loading && fields.step == 0) {
        return QStringLiteral("Opening %1\u2026").arg(host);
    }
    // `step` counts finished steps, so with 3 steps and 1 finished it reads 2/3. After the third,
    // before the run is done, the cap keeps it at 3/3 rather than 4/3. A preview without steps
    // goes straight to "Live".
    if (total >= 1 && !fields.done) {
        return QStringLiteral("Bringing it to that state \u00b7 %1/%2")
            .arg(std::min(fields.step + 1, total))
            .arg(total);
    }
    return QStringLiteral("Live \u00b7 %1 \u00b7 you can click and type in it").arg(host);
}
