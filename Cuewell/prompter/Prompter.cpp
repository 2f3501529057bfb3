#include "Cuewell/prompter/Prompter.h"

#include "Cuewell/ai/PrompterHost.h"
#include "Cuewell/hearing/PrompterLanguage.h"
#include "Cuewell/prompter/PanelMover.h"
#include "Cuewell/prompter/PanelPointer.h"
#include "Cuewell/prompter/PrompterPanel.h"
#include "Platform/clock/Clock.h"
#include "Platform/defaults/Defaults.h"
#include "Platform/log/AppLog.h"

#include <QLocale>

#include <algorithm>

Prompter::Prompter(QObject* parent) : Prompter(platform::Defaults::standard(), parent) {}

Prompter::Prompter(platform::Defaults& defaults, QObject* parent)
    : QObject(parent),
      defaults_(defaults),
      mover_(std::make_unique<PanelMover>(this)),
      pointer_(std::make_unique<PanelPointer>(*this, defaults)) {
    pinned_ = defaults_.flag(QStringLiteral("prompter.pinnedBottom"));
    whoIAm_ = defaults_.string(QStringLiteral("prompter.whoIAm"));
    mine_ = PrompterHost::languages.mine;
    other_ = PrompterHost::languages.other;
}

Prompter::~Prompter() = default;

void Prompter::setActive(bool value) {
    assign(active_, value, &Prompter::activeChanged);
}

void Prompter::setStarting(bool value) {
    assign(starting_, value, &Prompter::startingChanged);
}

void Prompter::setShown(bool value) {
    assign(shown_, value, &Prompter::shownChanged);
}

void Prompter::setStatus(const std::optional<QString>& value) {
    assign(status_, value, &Prompter::statusChanged);
}

void Prompter::setThinking(bool value) {
    assign(thinking_, value, &Prompter::thinkingChanged);
}

void Prompter::setRunning(const std::optional<PrompterModel>& value) {
    assign(running_, value, &Prompter::runningChanged);
}

void Prompter::setSignInNeeded(const std::optional<ProviderKind>& value) {
    assign(signInNeeded_, value, &Prompter::signInNeededChanged);
}

void Prompter::setLines(const QList<PrompterLine>& value) {
    assign(lines_, value, &Prompter::linesChanged);
}

void Prompter::setHeard(const QString& value) {
    assign(heard_, value, &Prompter::heardChanged);
}

void Prompter::setExplanation(const std::optional<QString>& value) {
    assign(explanation_, value, &Prompter::explanationChanged);
}

void Prompter::setExplaining(bool value) {
    assign(explaining_, value, &Prompter::explainingChanged);
}

void Prompter::setExplainsUnder(bool value) {
    assign(explainsUnder_, value, &Prompter::explainsUnderChanged);
}

void Prompter::setUnreadable(const QSet<QUrl>& value) {
    assign(unreadable_, value, &Prompter::unreadableChanged);
}

void Prompter::setFileSizes(const FileSizes& value) {
    assign(fileSizes_, value, &Prompter::fileSizesChanged);
}

void Prompter::setFilesSummary(const QString& value) {
    assign(filesSummary_, value, &Prompter::filesSummaryChanged);
}

void Prompter::setInstant(bool value) {
    assign(instant_, value, &Prompter::instantChanged);
}

void Prompter::setBrief(const QString& value) {
    assign(brief_, value, &Prompter::briefChanged);
}

void Prompter::setBriefs(const QStringList& value) {
    assign(briefs_, value, &Prompter::briefsChanged);
}

void Prompter::setTalk(const QString& value) {
    assign(talk_, value, &Prompter::talkChanged);
}

void Prompter::setCuesMine(bool value) {
    assign(cuesMine_, value, &Prompter::cuesMineChanged);
}

void Prompter::setEngine(const QString& value) {
    assign(engine_, value, &Prompter::engineChanged);
}

void Prompter::setHasElevenKey(bool value) {
    assign(hasElevenKey_, value, &Prompter::hasElevenKeyChanged);
}

void Prompter::setAnswersInTalk(bool value) {
    assign(answersInTalk_, value, &Prompter::answersInTalkChanged);
}

void Prompter::setLanguage(const QString& value) {
    assign(language_, value, &Prompter::languageChanged);
}

void Prompter::setSpoken(const QString& value) {
    assign(spoken_, value, &Prompter::spokenChanged);
}

void Prompter::setMicLevel(float value) {
    assign(micLevel_, value, &Prompter::micLevelChanged);
}

void Prompter::setMicOn(bool value) {
    assign(micOn_, value, &Prompter::micOnChanged);
}

void Prompter::setMicVoice(bool value) {
    assign(micVoice_, value, &Prompter::micVoiceChanged);
}

void Prompter::setVoiceProblem(const std::optional<QString>& value) {
    assign(voiceProblem_, value, &Prompter::voiceProblemChanged);
}

void Prompter::setScript(const QString& value) {
    assign(script_, value, &Prompter::scriptChanged);
}

void Prompter::setScriptPart(int value) {
    assign(scriptPart_, value, &Prompter::scriptPartChanged);
}

void Prompter::setScriptPartCount(int value) {
    assign(scriptPartCount_, value, &Prompter::scriptPartCountChanged);
}

void Prompter::setBack(int value) {
    assign(back_, value, &Prompter::backChanged);
}

void Prompter::setFocusStep(int value) {
    assign(focusStep_, value, &Prompter::focusStepChanged);
}

void Prompter::setStage(const std::optional<QUuid>& value) {
    assign(stage_, value, &Prompter::stageChanged);
}

void Prompter::setWaiting(const std::optional<QUuid>& value) {
    assign(waiting_, value, &Prompter::waitingChanged);
}

void Prompter::setTalkAnswer(const std::optional<QUuid>& value) {
    assign(talkAnswer_, value, &Prompter::talkAnswerChanged);
}

void Prompter::setTop(double value) {
    assign(top_, value, &Prompter::topChanged);
}

void Prompter::setNotchWidth(double value) {
    assign(notchWidth_, value, &Prompter::notchWidthChanged);
}

void Prompter::setPlacement(const PrompterPlacement& value) {
    assign(placement_, value, &Prompter::placementChanged);
}

void Prompter::setDocked(bool value) {
    assign(docked_, value, &Prompter::dockedChanged);
}

void Prompter::setPinned(bool value) {
    assign(pinned_, value, &Prompter::pinnedChanged);
}

void Prompter::setOpen(const std::optional<Side>& value) {
    assign(open_, value, &Prompter::openChanged);
}

void Prompter::setWater(const std::optional<QPointF>& value) {
    assign(water_, value, &Prompter::waterChanged);
}

void Prompter::setModel(PrompterModel value) {
    if (model_ == value) {
        return;
    }
    model_ = value;
    emit modelChanged();
    setSignInNeeded(std::nullopt);
}

void Prompter::note(const QString& line) {
    unsent_.append(line);
    callLog_.append(line);
    constexpr qsizetype keptInCall = 60;
    constexpr qsizetype keptUnsent = 40;
    if (callLog_.size() > keptInCall) {
        callLog_.remove(0, callLog_.size() - keptInCall);
    }
    if (unsent_.size() > keptUnsent) {
        unsent_.remove(0, unsent_.size() - keptUnsent);
    }
}

void Prompter::keepBrief() {
    const QString kept = brief_.trimmed();
    if (kept.isEmpty()) {
        return;
    }
    constexpr qsizetype keptBriefs = 12;
    QStringList earlier{kept};
    for (const QString& old : std::as_const(briefs_)) {
        if (old.trimmed() != kept) {
            earlier.append(old);
        }
    }
    setBriefs(earlier.mid(0, keptBriefs));
}

QString Prompter::briefAsks() const {
    if (work_) {
        return QStringLiteral("What's this one for? Who's there and what you want out of it. ") + work_->name +
               QStringLiteral(" it already knows.");
    }
    if (!whoIAm_.isEmpty()) {
        return QStringLiteral("Brief it: who you're meeting and why, what you want out of it, how to answer (prices, "
                              "limits, tone). Who you are it already knows.");
    }
    return QStringLiteral("Brief it: who you are, who you're meeting and why, what you want out of it, how to answer "
                          "(prices, limits, tone). It's kept for next time.");
}

std::optional<Prompter::Line> Prompter::shownLine() const {
    if (!stage_) {
        return std::nullopt;
    }
    const auto onStage =
        std::find_if(lines_.cbegin(), lines_.cend(), [&](const Line& line) { return line.id == *stage_; });
    if (onStage == lines_.cend()) {
        return std::nullopt;
    }
    const qsizetype index = std::max<qsizetype>(0, (onStage - lines_.cbegin()) - back_);
    return lines_.at(index);
}

std::optional<Prompter::Line> Prompter::next() const {
    if (!waiting_) {
        return std::nullopt;
    }
    for (const Line& line : lines_) {
        if (line.id == *waiting_) {
            return line;
        }
    }
    return std::nullopt;
}

QStringList Prompter::pair() const {
    QStringList languages{mine_};
    if (other_) {
        languages.append(*other_);
    }
    return languages;
}

bool Prompter::isAuto() const {
    return language_ == QStringLiteral("auto") && other_.has_value();
}

QString Prompter::languageTitle() const {
    if (isAuto()) {
        QStringList codes;
        for (const QString& language : pair()) {
            codes.append(QLocale(QLocale::English).toUpper(PrompterLanguage::code(language)));
        }
        return QStringLiteral("Auto ") + codes.join(u'/');
    }
    const QString chosen = language_ == QStringLiteral("auto") ? mine_ : language_;
    return PrompterLanguage::native(chosen, false);
}

double Prompter::body() const {
    if (active_) {
        double height = focus_ ? 196 : 142;
        if (explanation_ && !explanation_->isEmpty()) {
            height += explainsUnder_ ? 96 : 40;
        }
        return height;
    }
    if (mode_ == QStringLiteral("script") && !PrompterHost::deck) {
        return 168;
    }
    return PrompterHost::tidy ? 272 : 240;
}

double Prompter::strip() const {
    if (placement_ == PrompterPlacement::island) {
        return body();
    }
    return docked_ ? body() + 6 : top_ + body();
}

double Prompter::inset() const {
    if (placement_ == PrompterPlacement::island) {
        return 14;
    }
    return docked_ ? 12 : top_ + 6;
}

double Prompter::cut() const {
    if (!open_ || docked_) {
        return 0;
    }
    const double side = (focus_ && active_) ? 190 : 410;
    const double housing = placement_ == PrompterPlacement::island ? 60 : notchWidth_ / 2 + 14 + 8;
    return std::max(0.0, side - housing);
}

QSizeF Prompter::closedSize() const {
    if (placement_ == PrompterPlacement::island) {
        return {180, 36};
    }
    return {notchWidth_ + 28, docked_ ? 8.0 : top_};
}

Prompter::Explained Prompter::explained(const QString& text) {
    Explained parts;
    const auto rest = [](const QString& line, qsizetype label) { return line.mid(label).trimmed(); };
    for (const QString& raw : text.split(u'\n')) {
        const QString line = raw.trimmed();
        if (line.isEmpty()) {
            continue;
        }
        const QString upper = line.toUpper();
        if (upper.startsWith(QStringLiteral("WANT:"))) {
            parts.want = rest(line, 5);
        } else if (upper.startsWith(QStringLiteral("WHY:"))) {
            parts.why = rest(line, 4);
        } else if (upper.startsWith(QStringLiteral("SAY:"))) {
            QString say = rest(line, 4);
            const auto isQuote = [](QChar c) { return c == u'"' || c == u'\u201C' || c == u'\u201D'; };
            while (!say.isEmpty() && isQuote(say.front())) {
                say.remove(0, 1);
            }
            while (!say.isEmpty() && isQuote(say.back())) {
                say.chop(1);
            }
            parts.say = say;
        } else if (upper.startsWith(QStringLiteral("WANT")) || upper.startsWith(QStringLiteral("WHY")) ||
                   upper.startsWith(QStringLiteral("SAY"))) {
            continue;
        } else if (parts.want.isEmpty()) {
            parts.want = line;
        } else {
            parts.why += (parts.why.isEmpty() ? QString() : QStringLiteral(" ")) + line;
        }
    }
    return parts;
}

void Prompter::show() {
    if (restoreOnShow_) {
        restoreOnShow_();
    }
    if (!panel_ && PrompterHost::makePanel) {
        panel_ = PrompterHost::makePanel(*this);
        if (panel_) {
            panel_->onButton = [this](PrompterPanel::Button button, QPointF at, bool onText) {
                return drag(button, at, onText);
            };
            panel_->onScroll = [this](double delta) { return scroll(delta); };
        }
    }
    if (!panel_) {
        return;
    }
    setDocked(false);
    setOpen(std::nullopt);
    panel_->setIgnoresMouseEvents(false);
    positionPanel(false);
    watchPointer();
    if (preflightOnShow_) {
        preflightOnShow_();
    }
    const bool island = placement_ == PrompterPlacement::island;
    panel_->setOpacity(island ? 0 : 1);
    panel_->orderFront();
    // The view grows from its closed outline once the panel is on screen.
    platform::Clock::shared().after(platform::Milliseconds(0), this, [this] { setShown(true); });
    if (island) {
        constexpr platform::Milliseconds fadeIn{120};
        panel_->setOpacity(1, fadeIn);
    }
}

std::optional<PanelScreen> Prompter::screen() const {
    if (!panel_) {
        return std::nullopt;
    }
    const QList<PanelScreen> screens = panel_->screens();
    for (const PanelScreen& candidate : screens) {
        if (candidate.safeAreaTop > 0) {
            return candidate;
        }
    }
    for (const PanelScreen& candidate : screens) {
        if (candidate.main) {
            return candidate;
        }
    }
    return std::nullopt;
}

double Prompter::openWidth() const {
    return focus_ && active_ ? 380 : 820;
}

QRectF Prompter::place(const QSizeF& size, const QRectF& screenFrame) const {
    const double x = screenFrame.center().x() - size.width() / 2;
    double y = screenFrame.top();
    if (placement_ == PrompterPlacement::island) {
        if (docked_) {
            y = screenFrame.bottom() - 14 - size.height();
        } else {
            const std::optional<PanelScreen> onScreen = screen();
            const double gap = onScreen && onScreen->safeAreaTop > 0 ? onScreen->safeAreaTop + 4 : 5;
            y = screenFrame.top() + gap;
        }
    } else if (docked_) {
        y = screenFrame.bottom() - size.height();
    }
    return {QPointF(x, y), size};
}

void Prompter::positionPanel(bool animated) {
    const std::optional<PanelScreen> onScreen = screen();
    if (!panel_ || !onScreen) {
        return;
    }
    setTop(PrompterPlacement::housingHeight(*onScreen));
    const QString choice = PrompterHost::placement ? PrompterHost::placement() : QString();
    const PrompterPlacement chosen = PrompterPlacement::choose(choice, *onScreen);
    setNotchWidth(PrompterPlacement::housingWidth(*onScreen));
    setPlacement(chosen);
    if (loggedPlacement_ != chosen) {
        loggedPlacement_ = chosen;
        AppLog::info(QStringLiteral("prompter: ") + chosen.rawValue() + QStringLiteral(" on ") + onScreen->name +
                     QStringLiteral(" (") + PrompterPlacement::describe(*onScreen) + QStringLiteral(")"));
    }
    const QRectF frame = place(QSizeF(openWidth(), strip()), onScreen->frame);
    mover_->move(*panel_, frame, animated, docked_, shown_);
}

void Prompter::makeRoom() {
    const std::optional<PanelScreen> onScreen = screen();
    if (!panel_ || !onScreen || !panel_->isVisible() || !shown_) {
        return;
    }
    const double room = placement_ == PrompterPlacement::island || docked_ ? 298 : top_ + 196 + 96;
    constexpr double widest = 820;
    mover_->makeRoom(*panel_, place(QSizeF(widest, std::max(strip(), room)), onScreen->frame));
}

Prompter::GiveWay Prompter::giveWay() const {
    return pointer_->giveWay();
}

void Prompter::watchPointer() {
    pointer_->watch();
}

void Prompter::stopWatchingPointer() {
    pointer_->stopWatching();
}

void Prompter::pointerMoved() {
    pointer_->tick();
}

bool Prompter::overWords(const QPointF& point, const QRectF& frame) const {
    return pointer_->overWords(point, frame);
}

void Prompter::flow() {
    pointer_->flow();
}

void Prompter::yield(std::optional<Side> side) {
    pointer_->yield(side);
}

void Prompter::dock(bool bottom) {
    pointer_->dock(bottom);
}

void Prompter::pin(bool bottom) {
    pointer_->pin(bottom);
}

bool Prompter::drag(PrompterPanel::Button button, const QPointF& at, bool onText) {
    return pointer_->drag(button, at, onText);
}

bool Prompter::scroll(double delta) {
    return pointer_->scroll(delta);
}
