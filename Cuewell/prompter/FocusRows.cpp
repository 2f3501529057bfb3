#include "Cuewell/prompter/FocusRows.h"

#include "HelvaneKit/following/PrompterText.h"
#include "Platform/clock/Clock.h"

#include <algorithm>

namespace {

QString idOf(const PrompterLine& line) {
    return line.id.toString(QUuid::WithoutBraces);
}

// The rows of every group of a line that carry no progress.
void appendPlain(QList<PrompterFocusRow>& rows, const PrompterLine& line, const QString& separator) {
    const QStringList tokens = PrompterText::tokens(line.text);
    const QList<PrompterText::Range> groups = PrompterText::groups(tokens);
    for (qsizetype g = 0; g < groups.size() && rows.size() < FocusRows::mostRows; ++g) {
        const PrompterText::Range& group = groups.at(g);
        rows.append({.id = idOf(line) + separator + QString::number(g),
                     .words = tokens.mid(group.lower, group.upper - group.lower),
                     .said = 0,
                     .voice = 0,
                     .next = true});
    }
}

}  // namespace

QList<PrompterFocusRow> FocusRows::of(const std::optional<PrompterLine>& staged,
                                      const std::optional<PrompterLine>& next, int focusStep) {
    QList<PrompterFocusRow> rows;
    if (!staged) {
        return rows;
    }
    const QStringList tokens = PrompterText::tokens(staged->text);
    const int said = PrompterText::saidTokens(tokens, staged->read);
    const int voice = std::max(said, PrompterText::saidTokens(tokens, staged->heardTo));
    const QList<PrompterText::Range> groups = PrompterText::groups(tokens);
    for (int g = std::max(focusStep, 0); g < groups.size() && rows.size() < mostRows; ++g) {
        const PrompterText::Range& group = groups.at(g);
        const int size = group.upper - group.lower;
        rows.append({.id = idOf(*staged) + u'-' + QString::number(g),
                     .words = tokens.mid(group.lower, size),
                     .said = std::clamp(said - group.lower, 0, size),
                     .voice = std::clamp(voice - group.lower, 0, size),
                     .next = false});
    }
    if (next) {
        appendPlain(rows, *next, QStringLiteral("-"));
    }
    return rows;
}

QList<PrompterFocusRow> FocusRows::lookingBack(const PrompterLine& line) {
    QList<PrompterFocusRow> rows;
    appendPlain(rows, line, QStringLiteral("-back-"));
    return rows;
}

std::optional<int> FocusRows::stepped(const PrompterLine& staged, int focusStep, const Moment& moment) {
    const QStringList tokens = PrompterText::tokens(staged.text);
    const QList<PrompterText::Range> groups = PrompterText::groups(tokens);
    if (groups.isEmpty()) {
        return std::nullopt;
    }
    const int count = int(groups.size());
    const int reached = std::max(staged.read, staged.heardTo);
    if (moment.micOn && reached >= 1) {
        const int said = PrompterText::saidTokens(tokens, reached);
        int target = focusStep;
        if (said >= tokens.size()) {
            target = count - 1;
        } else {
            const auto holding = std::find_if(groups.cbegin(), groups.cend(), [&](const PrompterText::Range& group) {
                return group.lower <= said && said < group.upper;
            });
            if (holding != groups.cend()) {
                target = int(holding - groups.cbegin());
            }
        }
        if (focusStep < target) {
            return target;
        }
    }
    if (focusStep >= count - 1 || focusStep < 0) {
        return std::nullopt;
    }
    const double onGroup = std::chrono::duration<double>(moment.onGroup).count();
    const auto& current = groups.at(focusStep);
    const double tokensShown = current.upper - current.lower;
    if (moment.micOn && moment.wordsRecent) {
        if (onGroup > 0.45 * tokensShown + 0.6) {
            return focusStep + 1;
        }
        return std::nullopt;
    }
    if (moment.micOn && staged.kind == PrompterKind::say) {
        return std::nullopt;
    }
    if (focusStep < count - mostRows && onGroup > 0.3 * tokensShown + 0.4) {
        return focusStep + 1;
    }
    return std::nullopt;
}

QList<PrompterFocusRow> FocusRows::rows() const {
    if (facts_.back() > 0) {
        if (const std::optional<PrompterLine> shown = facts_.shownLine()) {
            return lookingBack(*shown);
        }
    }
    return of(facts_.onStage(), facts_.next(), facts_.focusStep());
}

void FocusRows::step() {
    const std::optional<PrompterLine> staged = facts_.onStage();
    if (!staged) {
        return;
    }
    const QDateTime now = platform::Clock::shared().now();
    const auto since = [&](const QDateTime& at) {
        return at.isValid() ? std::chrono::milliseconds(at.msecsTo(now)) : std::chrono::milliseconds::max();
    };
    const Moment moment{.micOn = facts_.micOn(),
                        .wordsRecent = since(facts_.voiceAt()) < wordsFresh,
                        .onGroup = since(facts_.focusStepAt())};
    if (const std::optional<int> target = stepped(*staged, facts_.focusStep(), moment)) {
        setStep(*target);
    }
}

void FocusRows::advance() {
    const std::optional<PrompterLine> staged = facts_.onStage();
    if (!staged) {
        return;
    }
    const int groups = int(PrompterText::groups(PrompterText::tokens(staged->text)).size());
    if (facts_.focusStep() < groups - 1) {
        setStep(facts_.focusStep() + 1);
    } else if (facts_.waiting()) {
        calls_.showNext();
    }
}

void FocusRows::setStep(int step) {
    calls_.setFocusStep(step);
}
