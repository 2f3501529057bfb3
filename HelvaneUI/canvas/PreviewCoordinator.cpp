/*
 * Takes a preview page through its steps. start loads the address, and each finished load injects
 * a runner script for the steps from the cursor on; the page posts messages back that move the
 * cursor, ask for another page, report the end or a failure, or ask leave to run a script. The
 * generation and random token made by start tie messages to their run. What the user sees goes
 * into the status object, and a script awaiting leave is kept here. A view must be attached before
 * start, or the load goes nowhere.
 */
#include "HelvaneUI/canvas/PreviewCoordinator.h"

#include "HelvaneKit/canvas/CanvasPreviewStep.h"
#include "HelvaneKit/text/Graphemes.h"
#include "HelvaneUI/canvas/PreviewStatus.h"
#include "HelvaneUI/canvas/PreviewStepScript.h"
#include "Platform/workspace/Workspace.h"

#include <QRandomGenerator>
#include <QStringDecoder>

#include <array>
#include <cmath>
#include <cstdio>

namespace {

constexpr qsizetype mostReasonCharacters = 120;

// A whole number the page sent (the channel carries numbers as doubles).
std::optional<int> wholeNumber(const QVariant& value) {
    // Only number types count, so the text "3" gives none. 3.0 gives 3, while 2.5, NaN and 1e9
    // give none; the bound is tested before the cast because casting a double beyond int's range
    // is undefined.
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return value.toInt();
    case QMetaType::Double: {
        const double number = value.toDouble();
        if (std::isfinite(number) && std::floor(number) == number && std::abs(number) < 1e9) {
            return int(number);
        }
        return std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

// Strict about the type: toString alone would also turn a number or a boolean into text.
std::optional<QString> text(const QVariant& value) {
    if (value.typeId() == QMetaType::QString) {
        return value.toString();
    }
    return std::nullopt;
}

QString randomToken() {
    std::array<quint32, 4> words{};
    QRandomGenerator::system()->fillRange(words.data(), words.size());
    QString token;
    for (quint32 word : words) {
        // Each word is padded to eight hex digits, 255 becoming "000000ff", so the token is 32
        // characters long whatever is drawn.
        token += QStringLiteral("%1").arg(word, 8, 16, QLatin1Char('0'));
    }
    return token;
}

bool madeInPage(const QString& address) {
    return address.startsWith(QLatin1String("about:")) || address.startsWith(QLatin1String("blob:")) ||
           address.startsWith(QLatin1String("data:"));
}

bool isWebAddress(const QUrl& address) {
    return address.scheme() == QLatin1String("http") || address.scheme() == QLatin1String("https");
}

}  // namespace

PreviewCoordinator::PreviewCoordinator(PreviewStatus* status, QObject* parent) : QObject(parent), status_(status) {}

PreviewCoordinator::Navigation PreviewCoordinator::navigationVerdict(const platform::PageNavigation& navigation) {
    if (navigation.address.isEmpty() || !navigation.address.isValid()) {
        return Navigation::cancel;
    }
    const QString address = navigation.address.toString(QUrl::FullyEncoded);
    // Allowed addresses stay in the view whatever began the move.
    if (madeInPage(address) || CanvasPreview::allowed(address)) {
        return Navigation::allow;
    }
    // Going out to the browser takes a link, a user's own action, the main frame and a web address
    // together. A page that redirects itself to an outside site is just stopped.
    if (navigation.kind == platform::PageNavigation::Kind::link && navigation.userActivated && navigation.mainFrame &&
        isWebAddress(navigation.address)) {
        return Navigation::openOutside;
    }
    return Navigation::cancel;
}

// Unlike navigationVerdict, this makes no exception for about:, blob: and data: addresses.
bool PreviewCoordinator::loadsInPlace(const QUrl& address) {
    return address.isValid() && CanvasPreview::allowed(address.toString(QUrl::FullyEncoded));
}

std::optional<QString> PreviewCoordinator::failureText(platform::LoadFailure failure, const QString& description,
                                                       const QString& previewAddress) {
    // Any other failure gives no text, and loadFailed then leaves the status as it is.
    if (failure != platform::LoadFailure::beforeResponse) {
        return std::nullopt;
    }
    // Judged by the preview's own address, not by the page that failed.
    if (CanvasPreview::isLoopback(previewAddress)) {
        return QStringLiteral("Couldn't reach your local dev server \u2014 it isn't running or is on another port.");
    }
    return QStringLiteral("Couldn't open the page (%1)").arg(description);
}

QString PreviewCoordinator::stepFailure(int cursor, const QString& reason) {
    // The cursor counts from 0 and the reader from 1, so cursor 2 says "Step 3". The reason comes
    // from the page and can be of any length, hence the cut.
    return QStringLiteral("Step %1 didn't work: ").arg(cursor + 1) + Graphemes::left(reason, mostReasonCharacters);
}

QString PreviewCoordinator::probeLine(const QString& tag, const QUrl& address, const QVariant& pageText) {
    const QString shown = address.isEmpty() ? QStringLiteral("-") : address.toString(QUrl::FullyEncoded);
    QString page = pageText.typeId() == QMetaType::QString ? pageText.toString() : QStringLiteral("-");
    // Line breaks are replaced so that one probe stays one line of output.
    page.replace(u'\n', QStringLiteral(" | "));
    return QStringLiteral("preview ") + tag + QStringLiteral(" at ") + shown + QStringLiteral(": ") + page;
}

void PreviewCoordinator::attach(platform::PreviewView* view) {
    web_ = view;
    // Opening the browser happens inside the decision, and the view is then told no, so the
    // preview stays on its page. The callback captures nothing and does not depend on the
    // coordinator's lifetime.
    view->decide = [](const platform::PageNavigation& navigation) {
        const Navigation verdict = navigationVerdict(navigation);
        if (verdict == Navigation::openOutside) {
            platform::Workspace::open(navigation.address);
        }
        return verdict == Navigation::allow;
    };
    connect(view, &platform::PreviewView::loadFinished, this, &PreviewCoordinator::loadFinished);
    connect(view, &platform::PreviewView::loadFailed, this,
            [this](const QUrl&, platform::LoadFailure failure, const QString& description) {
                loadFailed(failure, description);
            });
    connect(view, &platform::PreviewView::windowAsked, this, &PreviewCoordinator::windowAsked);
    connect(view, &platform::PreviewView::posted, this, [this](const QVariant& body) {
        if (web_) {
            // The address is read as the message arrives, so the loopback test is made on the page
            // shown now.
            message(body, web_->address());
        }
    });
}

int PreviewCoordinator::total() const {
    return preview_ ? int(preview_->steps.size()) : 0;
}

void PreviewCoordinator::start(const CanvasPreview& preview) {
    preview_ = preview;
    cursor_ = 0;
    // With a new number and token, late messages from the run before no longer match and are
    // dropped.
    ++generation_;
    token_ = randomToken();
    setWaitingScript(std::nullopt);
    if (!status_) {
        return;
    }
    status_->reset();
    // With no steps there is nothing to wait for, so the preview counts as done before its page
    // has loaded.
    if (preview.steps.empty()) {
        status_->setDone(true);
    }
    const QUrl address(preview.url, QUrl::StrictMode);
    if (!address.isValid() || address.scheme().isEmpty()) {
        status_->setError(QStringLiteral("Bad address"));
        return;
    }
    load(address);
}

void PreviewCoordinator::load(const QUrl& address) {
    if (web_) {
        web_->load(address);
    }
}

// One message may carry several fields. next and goto are applied first and let the rest be read;
// done, error and ask each end the handling, in that order, so a message with both done and error
// counts as done.
PreviewCoordinator::Effect PreviewCoordinator::message(const QVariant& body, const QUrl& shown) {
    if (body.typeId() != QMetaType::QVariantMap || !preview_ || !status_) {
        return Effect::ignored;
    }
    const QVariantMap fields = body.toMap();
    // A missing or wrongly typed field reads as none, which equals no generation or token, so such
    // a message is ignored.
    if (wholeNumber(fields.value(QStringLiteral("gen"))) != generation_ ||
        text(fields.value(QStringLiteral("token"))) != token_ ||
        !CanvasPreview::isLoopback(shown.toString(QUrl::FullyEncoded))) {
        return Effect::ignored;
    }
    Effect effect = Effect::ignored;
    const std::optional<int> next = wholeNumber(fields.value(QStringLiteral("next")));
    // next may equal the total, meaning that no step is left, while ask must name a real step:
    // with 3 steps, next runs from 0 to 3 and ask from 0 to 2.
    if (next && *next >= 0 && *next <= total()) {
        cursor_ = *next;
        status_->setStep(*next);
        effect = Effect::next;
    }
    if (const std::optional<QString> target = text(fields.value(QStringLiteral("goto"))); target && !shown.isEmpty()) {
        const QUrl resolved = shown.resolved(QUrl(*target));
        if (resolved.isValid() && !resolved.isRelative()) {
            load(resolved);
            effect = Effect::navigate;
        }
    }
    if (const QVariant done = fields.value(QStringLiteral("done")); done.typeId() == QMetaType::Bool && done.toBool()) {
        // The cursor goes to the end so that a page loaded later does not repeat the steps.
        cursor_ = total();
        status_->setStep(total());
        status_->setDone(true);
        status_->setRunning(false);
        probe(QStringLiteral("done (%1 steps)").arg(total()));
        return Effect::done;
    }
    if (const std::optional<QString> reason = text(fields.value(QStringLiteral("error")))) {
        // The cursor stays on the failed step, so a later load begins there again.
        status_->setError(stepFailure(cursor_, *reason));
        status_->setRunning(false);
        probe(QStringLiteral("error: ") + *reason);
        return Effect::failed;
    }
    const std::optional<int> ask = wholeNumber(fields.value(QStringLiteral("ask")));
    // The page names only a position; the script itself is taken from the preview's own steps, and
    // a step without one cannot be asked for.
    if (ask && *ask >= 0 && *ask < total() && preview_->steps[size_t(*ask)].eval) {
        cursor_ = *ask;
        status_->setStep(*ask);
        status_->setError(QStringLiteral("Step %1 runs a script \u2014 press Run to allow it").arg(*ask + 1));
        status_->setRunning(false);
        setWaitingScript(preview_->steps[size_t(*ask)].eval);
        return Effect::askedToRun;
    }
    return effect;
}

void PreviewCoordinator::runWaitingScript() {
    if (!waitingScript_ || !web_ || !status_) {
        return;
    }
    // Copied first, as the next line clears the member.
    const QString body = *waitingScript_;
    setWaitingScript(std::nullopt);
    status_->setError(std::nullopt);
    status_->setRunning(true);
    // Passing the cursor lets this one step run its script. If no runner could be injected, the
    // script is not run either.
    if (!runSteps(cursor_)) {
        return;
    }
    const QPointer<platform::PreviewView> web = web_;
    const QString token = token_;
    web_->run(PreviewStepScript::pageScript(body, token), platform::PreviewView::World::page,
              [web, token](const QVariant& result) {
                  if (web && result.toString() != QLatin1String("started")) {
                      web->run(PreviewStepScript::pageScriptUnreadable(token), platform::PreviewView::World::host);
                  }
              });
}

void PreviewCoordinator::loadFinished(const QUrl& address) {
    if (!status_) {
        return;
    }
    status_->setLoading(false);
    status_->setCurrentURL(address.isEmpty() ? std::nullopt
                                             : std::optional<QString>(address.toString(QUrl::FullyEncoded)));
    // This is how a run crosses pages: if step 2 of 5 leads to a new page with the cursor at 2,
    // that page gets the last three steps. -1 matches no step, so a load by itself permits no
    // script.
    runSteps(-1);
}

// True only when a runner was handed to the view.
bool PreviewCoordinator::runSteps(int allowed) {
    if (!preview_ || !status_) {
        return false;
    }
    // Tested before the address, so a run that ended on an outside page shows as done and not as
    // stopped.
    if (cursor_ >= total()) {
        status_->setDone(true);
        status_->setRunning(false);
        return false;
    }
    if (!web_) {
        return false;
    }
    // Looks at the page now in the view, since a link or redirect may have led away from the
    // preview's own address.
    if (!CanvasPreview::isLoopback(web_->address().toString(QUrl::FullyEncoded))) {
        status_->setError(QStringLiteral("Step %1 stopped: steps only run on local pages").arg(cursor_ + 1));
        status_->setRunning(false);
        return false;
    }
    const std::vector<CanvasPreviewStep> remaining(preview_->steps.begin() + cursor_, preview_->steps.end());
    const platform::Result<QByteArray> encoded = CanvasPreviewStep::encodeList(remaining);
    if (!encoded.ok()) {
        return false;
    }
    auto decode = QStringDecoder(QStringDecoder::Utf8);
    // Decoding takes place in this assignment, so hasError can be asked only afterwards.
    const QString steps = decode(*encoded);
    if (decode.hasError()) {
        return false;
    }
    // The runner gets only the remaining steps, and the cursor with them, because its messages are
    // checked against positions in the whole list.
    web_->run(PreviewStepScript::runner(steps, cursor_, generation_, token_, allowed),
              platform::PreviewView::World::host);
    return true;
}

void PreviewCoordinator::loadFailed(platform::LoadFailure failure, const QString& description) {
    if (!preview_ || !status_) {
        return;
    }
    const std::optional<QString> failed = failureText(failure, description, preview_->url);
    if (!failed) {
        return;
    }
    status_->setLoading(false);
    status_->setRunning(false);
    status_->setError(failed);
}

void PreviewCoordinator::windowAsked(const QUrl& address) {
    // A page that asks for a new window gets its address loaded in this same view; an address that
    // is not allowed is dropped, not sent to the browser.
    if (loadsInPlace(address)) {
        load(address);
    }
}

void PreviewCoordinator::setWaitingScript(const std::optional<QString>& script) {
    if (waitingScript_ != script) {
        waitingScript_ = script;
        emit waitingScriptChanged();
    }
}

void PreviewCoordinator::probe(const QString& tag) {
    // The variable need only be set; even an empty value turns the probe on.
    if (!qEnvironmentVariableIsSet("HELVANE_MOTION_PROBE") || !web_) {
        return;
    }
    const QPointer<platform::PreviewView> web = web_;
    web_->run(PreviewStepScript::probeText(), platform::PreviewView::World::host, [web, tag](const QVariant& page) {
        // If the view has gone by the time the text arrives, the line shows "-" for the address.
        const QString line = probeLine(tag, web ? web->address() : QUrl(), page);
        std::fprintf(stderr, "%s\n", line.toUtf8().constData());
        std::fflush(stderr);
    });
}
