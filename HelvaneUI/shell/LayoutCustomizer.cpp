/*
 * Applies a request to a private copy of the layout and collects the report lines along the way.
 * The keys are sorted, then handed one by one to a CustomizerApplication, which picks a handler by
 * key; the handler checks the JSON value, writes the field and adds its lines. Because the copy
 * carries over from key to key, a later key sees what an earlier one changed. The copy and the
 * lines are moved out together at the end, and the caller's layout stays as it was.
 */
#include "HelvaneUI/shell/LayoutCustomizer.h"

#include "HelvaneKit/text/Graphemes.h"
#include "HelvaneUI/foundation/JsonStringList.h"

#include <QJsonArray>

#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

constexpr qsizetype mostHomePins = 4;
// A repository pin must be shorter than this, in characters.
constexpr qsizetype repositoryPinLimit = 400;
// The slash belongs to the test: "repository:/work/app" can be a pin, "repository:app" cannot.
constexpr QStringView repositoryPinStart = u"repository:/";
constexpr QStringView elevenLabsStart = u"elevenlabs:";

// Keys in ascending order of their Unicode code points (QString compares
// code units, which puts U+E000 and above before supplementary letters).
bool keyBeforeByCodePoint(const QString& first, const QString& second) {
    const QList<uint> one = first.toUcs4();
    const QList<uint> other = second.toUcs4();
    return std::lexicographical_compare(one.begin(), one.end(), other.begin(), other.end());
}

QString pageTitles(const QList<ShellRoute>& routes) {
    QStringList names;
    for (ShellRoute route : routes) {
        names << shellroute::title(route);
    }
    return names.join(QStringLiteral(", "));
}

// Expects a choice that `dictation` has already accepted. The last return has no test of its own,
// so a new choice needs a branch here or it would be described as ElevenLabs.
QString dictationDescription(const QString& choice) {
    if (choice == u"apple") {
        return QStringLiteral("on-device speech recognition");
    }
    if (choice == u"claude") {
        return QStringLiteral("Claude Code's own voice");
    }
    if (choice == u"auto") {
        return QStringLiteral("Claude's voice when available, otherwise on-device speech recognition");
    }
    if (choice == u"whisper") {
        return QStringLiteral("Whisper speech recognition");
    }
    return QStringLiteral("ElevenLabs Scribe (key from the vault)");
}

// The working state of one request. Handlers refuse a value of the wrong JSON type before they
// touch layout_, which is what keeps a refused field at its former value.
class CustomizerApplication {
public:
    explicit CustomizerApplication(const ShellLayout& layout) : layout_(layout) {}

    void apply(const QString& key, const QJsonValue& value) {
        if (key == u"home_pins") {
            homePins(value);
        } else if (key == u"hide_assistant") {
            flag(value, u"✗ hide_assistant: true/false"_s, [&](bool on) {
                layout_.hideAssistant = on;
                return on ? QStringLiteral("✓ assistant icon hidden on Home")
                          : QStringLiteral("✓ assistant icon shown on Home");
            });
        } else if (key == u"calendar_date") {
            calendarDate(value);
        } else if (key == u"dock_hide" || key == u"dock_show") {
            dockVisibility(key, value);
        } else if (key == u"dock_order") {
            dockOrder(value);
        } else if (key == u"dictation") {
            dictation(value);
        } else if (key == u"read_aloud") {
            readAloud(value);
        } else if (key == u"presenting") {
            flag(value, u"✗ presenting: true/false"_s, [&](bool on) {
                layout_.presenting = on;
                return on ? QStringLiteral("✓ presenting: cards hide details until tapped")
                          : QStringLiteral("✓ presenting off");
            });
        } else if (bool* field = switchField(key)) {
            flag(value, u"✗ "_s + key + u": true/false"_s, [&](bool on) {
                *field = on;
                // The report reads the key as words: "quiet_notifications" set to true gives "✓
                // quiet notifications on".
                return u"✓ "_s + QString(key).replace(u'_', u' ') + (on ? u" on"_s : u" off"_s);
            });
        } else {
            lines_ << u"✗ "_s + key + u" cannot be changed by request yet"_s;
        }
    }

    // Callable on an rvalue only, since it empties layout_ and lines_; the object is spent
    // afterwards.
    LayoutCustomizer::Result result() && { return {std::move(layout_), std::move(lines_)}; }

private:
    // The pointer leads into layout_, so writing through it changes the working copy. Null means
    // the key is no switch, and `apply` then reports it as not changeable.
    bool* switchField(const QString& key) {
        if (key == u"haptics") {
            return &layout_.haptics;
        }
        if (key == u"quiet_notifications") {
            return &layout_.quietNotifications;
        }
        if (key == u"hover_to_open") {
            return &layout_.hoverToOpen;
        }
        if (key == u"close_on_leave") {
            return &layout_.closeOnLeave;
        }
        return nullptr;
    }

    // `set` both writes the field and returns the line to report. It runs for a JSON boolean
    // alone, so 1 or "true" yields the refusal and changes nothing.
    template <typename Set>
    void flag(const QJsonValue& value, const QString& refusal, Set set) {
        lines_ << (value.isBool() ? set(value.toBool()) : refusal);
    }

    void homePins(const QJsonValue& value) {
        const std::optional<QStringList> pins = jsonStringList(value);
        if (!pins) {
            lines_ << QStringLiteral("✗ home_pins: list expected");
            return;
        }
        // Unknown pins are dropped one by one instead of refusing the list: ["clock", "weather",
        // "date"] keeps clock and date and adds a second line about the ignored pin.
        QStringList kept;
        for (const QString& pin : *pins) {
            const bool repository = pin.startsWith(repositoryPinStart) && Graphemes::count(pin) < repositoryPinLimit;
            if (LayoutCustomizer::pinKinds().contains(pin) || repository) {
                kept << pin;
            }
        }
        // The cut comes after the filter, so an unknown pin does not use up one of the four
        // places. An empty list is a valid request and leaves Home without pins.
        layout_.homePins = kept.mid(0, mostHomePins);
        lines_ << u"✓ Home shows: "_s +
                      (kept.isEmpty() ? QStringLiteral("only the assistant") : layout_.homePins.join(u", "_s));
        if (kept.size() < pins->size()) {
            lines_ << u"✗ ignored unknown pins (allowed: "_s + LayoutCustomizer::pinKinds().join(u", "_s) +
                          u", repository:<folder>)"_s;
        }
    }

    void calendarDate(const QJsonValue& value) {
        const std::optional<QStringList> parts = jsonStringList(value);
        if (!parts) {
            lines_ << QStringLiteral("✗ calendar_date: list expected");
            return;
        }
        QStringList kept;
        // Walks the fixed parts and not the request, which puts the result in display order and
        // removes duplicates: ["year", "day", "day"] becomes day, year.
        for (const QString& part : LayoutCustomizer::dateParts()) {
            if (parts->contains(part)) {
                kept << part;
            }
        }
        // A list without one known part is refused, so this handler does not store an empty date.
        if (kept.isEmpty()) {
            lines_ << QStringLiteral("✗ calendar_date: use weekday, day, month, year");
            return;
        }
        layout_.calendarDate = kept;
        lines_ << u"✓ calendar date shows "_s + kept.join(u' ');
    }

    void dockVisibility(const QString& key, const QJsonValue& value) {
        const std::optional<QStringList> names = jsonStringList(value);
        if (!names) {
            lines_ << u"✗ "_s + key + u": list expected"_s;
            return;
        }
        // Both keys share this loop, and each name is judged alone, so an unknown page does not
        // stop the ones after it. "dock_hide" sorts before "dock_show", so a page named in both
        // ends up shown.
        const bool hide = key == u"dock_hide";
        for (const QString& name : *names) {
            const std::optional<ShellRoute> route = shellroute::fromRawValue(name);
            if (!route) {
                lines_ << u"✗ unknown page "_s + name;
            } else if (hide && shellroute::isCore(*route)) {
                lines_ << u"✗ "_s + shellroute::title(*route) + u" is a core page and stays reachable"_s;
            } else if (hide) {
                layout_.hidden.insert(*route);
                lines_ << u"✓ "_s + shellroute::title(*route) + u" hidden"_s;
            } else {
                layout_.hidden.remove(*route);
                lines_ << u"✓ "_s + shellroute::title(*route) + u" shown"_s;
            }
        }
    }

    void dockOrder(const QJsonValue& value) {
        const std::optional<QStringList> names = jsonStringList(value);
        if (!names) {
            lines_ << QStringLiteral("✗ dock_order: list expected");
            return;
        }
        // Names that match no page are left out here without a line of their own.
        QList<ShellRoute> requested;
        for (const QString& name : *names) {
            if (const std::optional<ShellRoute> route = shellroute::fromRawValue(name)) {
                requested << *route;
            }
        }
        // The requested pages lead and the others follow in their former order, so a short request
        // loses no page: with A, B, C, D in place, asking for C gives C, A, B, D.
        QList<ShellRoute> order = requested;
        for (ShellRoute route : std::as_const(layout_.order)) {
            if (!requested.contains(route)) {
                order << route;
            }
        }
        layout_.order = order;
        // Names the requested pages alone; the ellipsis stands for the rest of the order.
        lines_ << u"✓ toolbar order: "_s + pageTitles(requested) + u"…"_s;
    }

    void dictation(const QJsonValue& value) {
        static const QStringList choices{QStringLiteral("auto"), QStringLiteral("whisper"), QStringLiteral("claude"),
                                         QStringLiteral("apple")};
        const QString choice = value.toString();
        // The ElevenLabs choice carries a vault name after its prefix, so it is matched by its
        // start while the other four must match in full. The whole string is stored, prefix
        // included.
        if (!value.isString() || !(choices.contains(choice) || choice.startsWith(elevenLabsStart))) {
            lines_ << QStringLiteral("✗ dictation: auto, whisper, claude, apple or elevenlabs:<vault name>");
            return;
        }
        layout_.dictation = choice;
        lines_ << u"✓ dictation uses "_s + dictationDescription(choice);
    }

    void readAloud(const QJsonValue& value) {
        const QString choice = value.toString();
        // toString gives an empty string for other JSON types, so the type is tested as well as
        // the text.
        if (!value.isString() || (choice != u"off" && choice != u"apple")) {
            lines_ << QStringLiteral("✗ read_aloud: off or apple");
            return;
        }
        layout_.readAloud = choice;
        lines_ << u"✓ read aloud "_s + choice;
    }

    ShellLayout layout_;
    QStringList lines_;
};

}  // namespace

const QStringList& LayoutCustomizer::pinKinds() {
    static const QStringList kinds{QStringLiteral("date"), QStringLiteral("clock"), QStringLiteral("agents")};
    return kinds;
}

const QStringList& LayoutCustomizer::dateParts() {
    static const QStringList parts{QStringLiteral("weekday"), QStringLiteral("day"), QStringLiteral("month"),
                                   QStringLiteral("year")};
    return parts;
}

LayoutCustomizer::Result LayoutCustomizer::apply(const QJsonObject& request, const ShellLayout& layout) {
    QStringList keys = request.keys();
    // The order matters to the outcome and to the report, since each key works on what the
    // previous ones left and appends its lines in turn.
    std::sort(keys.begin(), keys.end(), keyBeforeByCodePoint);
    CustomizerApplication application(layout);
    for (const QString& key : std::as_const(keys)) {
        application.apply(key, request.value(key));
    }
    return std::move(application).result();
}
