/*
 * Maps widget names to QML views through one constant table and builds the arguments each view is
 * created with. viewOf, readsContext and argumentsOf all look the name up there, so a new built-in
 * widget needs an entry in the table and, if it takes special arguments, a case in argumentsOf.
 */
#include "HelvaneUI/widgets/WidgetBlocks.h"

#include "HelvaneUI/foundation/LookColour.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace {

struct Choice {
    const char* view;
    bool readsContext;
};

// Built at the first call and only read afterwards. "now_playing" and "lyrics" share a view and
// differ only in the lyricsFirst argument.
const QHash<QString, Choice>& choices() {
    static const QHash<QString, Choice> table{
        {u"now_playing"_s, {"NowPlayingWidget", true}},
        {u"today"_s, {"TodayWidget", true}},
        {u"clock"_s, {"ClockWidget", false}},
        {u"battery"_s, {"BatteryWidget", false}},
        {u"notes"_s, {"NotesWidget", true}},
        {u"lyrics"_s, {"NowPlayingWidget", true}},
        {u"timer"_s, {"TimerWidget", false}},
        {u"shelf"_s, {"ShelfWidget", true}},
    };
    return table;
}

}  // namespace

QString WidgetBlocks::viewOf(const QString& name) {
    const auto choice = choices().constFind(name);
    return choice == choices().constEnd() ? QString() : QString::fromLatin1(choice->view);
}

bool WidgetBlocks::readsContext(const QString& name) {
    const auto choice = choices().constFind(name);
    return choice != choices().constEnd() && choice->readsContext;
}

QVariantMap WidgetBlocks::argumentsOf(const QString& name, const CanvasContext& context) {
    QVariantMap arguments;
    const auto choice = choices().constFind(name);
    // An unknown name gets an empty map, matching the empty view name from viewOf.
    if (choice == choices().constEnd()) {
        return arguments;
    }
    if (choice->readsContext) {
        arguments.insert(u"context"_s, QVariant::fromValue(context));
    }
    if (name == u"lyrics") {
        arguments.insert(u"lyricsFirst"_s, true);
    }
    return arguments;
}

QColor WidgetBlocks::card(bool bare) {
    return lookcolour::white(bare ? 0 : 0.05);
}
