// Layout change requests and the lines that report them.

#include "HelvaneUI/shell/LayoutCustomizer.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using R = ShellRoute;

// Text that does not parse fails the test but does not stop it. The object is then empty, which
// asks for no change, so the row's own checks are likely to fail as well; look at the parse
// failure first.
QJsonObject request(const char* json) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray(json), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << json;
    return document.object();
}

// Builds a pin of exactly that many characters in all, prefix included. The prefix takes 12, so
// 399 gives 387 letters after it. The length asked for must not be below 12.
QString repositoryPin(qsizetype characters) {
    const QString start = QStringLiteral("repository:/");
    return start + QString(characters - start.size(), u'a');
}

}  // namespace

TEST(LayoutCustomizer, AnEmptyRequestChangesNothingAndSaysNothing) {
    ShellLayout layout;
    // A page is hidden beforehand so that a result put back to the defaults would not pass for an
    // unchanged one.
    layout.hidden = {R::usage};
    const LayoutCustomizer::Result result = LayoutCustomizer::apply({}, layout);
    EXPECT_EQ(result.layout, layout);
    EXPECT_TRUE(result.lines.isEmpty());
}

TEST(LayoutCustomizer, EachRequestGivesItsLinesAndItsChange) {
    // A row states only the difference it expects. The change is applied to a copy of the starting
    // layout, so whatever the row sets up in before is expected to stay unless the change
    // overwrites it. Rows without a before start from the default layout.
    struct Row {
        const char* request;
        QStringList lines;
        std::function<void(ShellLayout&)> change;
        std::function<void(ShellLayout&)> before = [](ShellLayout&) {};
    };
    // Serves refused requests and also accepted ones that ask for what already holds, such as
    // turning haptics on: those still get their tick.
    const auto unchanged = [](ShellLayout&) {};
    const std::vector<Row> rows{
        {R"({"dock_hide": ["home", "files", "settings"]})",
         {"✗ Home is a core page and stays reachable", "✓ Files hidden", "✗ unknown page settings"},
         [](ShellLayout& l) { l.hidden = {R::files}; }},
        {R"({"dock_hide": ["usage", "usage"]})",
         {"✓ Usage hidden", "✓ Usage hidden"},
         [](ShellLayout& l) { l.hidden = {R::usage}; }},
        {R"({"dock_hide": "usage"})", {"✗ dock_hide: list expected"}, unchanged},
        {R"({"dock_show": ["projects"]})",
         {"✓ Projects shown"},
         [](ShellLayout& l) { l.hidden = {R::usage}; },
         [](ShellLayout& l) {
             // Two pages start hidden and one is shown again, so the test sees that the other
             // stays hidden.
             l.hidden = {R::projects, R::usage};
         }},
        {R"({"dock_show": ["todo", 7]})", {"✗ dock_show: list expected"}, unchanged},
        {R"({"dock_hide": ["todo"], "dock_show": ["todo"]})",
         {"✓ Quick To-Do hidden", "✓ Quick To-Do shown"},
         unchanged},
        {R"({"dock_order": ["files", "home"]})",
         {"✓ toolbar order: Files, Home…"},
         [](ShellLayout& l) {
             // The named pages lead, and the rest follow in the order they had. Home leaves its
             // old place for the second one, so the list still has 14 entries.
             l.order = {R::files,   R::home,    R::chat,    R::projects, R::activity, R::connections, R::map,
                        R::results, R::history, R::browser, R::todo,     R::usage,    R::calendar,    R::widgets};
         }},
        {R"({"dock_order": ["home", "home"]})",
         {"✓ toolbar order: Home, Home…"},
         [](ShellLayout& l) {
             // A page named twice is kept twice, and neither copy returns among the rest, which
             // makes 15 entries here against 14 above.
             l.order = {R::home,    R::home,    R::chat,    R::projects, R::files, R::activity, R::connections, R::map,
                        R::results, R::history, R::browser, R::todo,     R::usage, R::calendar, R::widgets};
         }},
        {R"({"dock_order": ["settings"]})", {"✓ toolbar order: …"}, unchanged},
        {R"({"dock_order": ["map", "usage"]})",
         {"✓ toolbar order: Mind map, Usage…"},
         [](ShellLayout& l) {
             // From home, usage, chat, map the request takes map and usage to the front and leaves
             // home and chat behind them. Pages absent from the starting order are not added, and
             // ordering a hidden page does not show it.
             l.order = {R::map, R::usage, R::home, R::chat};
             l.hidden = {R::usage};
         },
         [](ShellLayout& l) {
             l.order = {R::home, R::usage, R::chat, R::map};
             l.hidden = {R::usage};
         }},
        {R"({"dock_order": {"0": "home"}})", {"✗ dock_order: list expected"}, unchanged},
        {R"({"calendar_date": ["year", "day", "day"]})",
         {"✓ calendar date shows day year"},
         [](ShellLayout& l) {
             // The parts come out in the fixed order weekday, day, month, year, whatever order was
             // asked for, and each once: year, day, day becomes day, year.
             l.calendarDate = {"day", "year"};
         }},
        {R"({"calendar_date": ["month", "weekday", "moon"]})",
         {"✓ calendar date shows weekday month"},
         [](ShellLayout& l) {
             // An unknown part is dropped without a line of its own as long as a known one is
             // left. Unknown pins differ: they get a refusal line beside the accepted ones.
             l.calendarDate = {"weekday", "month"};
         }},
        {R"({"calendar_date": []})", {"✗ calendar_date: use weekday, day, month, year"}, unchanged},
        {R"({"calendar_date": "day"})", {"✗ calendar_date: list expected"}, unchanged},
        {R"({"home_pins": []})",
         {"✓ Home shows: only the assistant"},
         [](ShellLayout& l) { l.homePins = {}; },
         [](ShellLayout& l) { l.homePins = {"date"}; }},
        {R"({"home_pins": ["clock", "battery"]})",
         {"✓ Home shows: clock", "✗ ignored unknown pins (allowed: date, clock, agents, repository:<folder>)"},
         [](ShellLayout& l) { l.homePins = {"clock"}; }},
        {R"({"home_pins": ["date", "clock", "agents", "clock", "repository:/code", "date"]})",
         {"✓ Home shows: date, clock, agents, clock"},
         [](ShellLayout& l) {
             // At most four pins are kept, counted with repeats. Of the six asked for, the first
             // four stay, the second clock among them, and the repository and the last date fall
             // away. Both are allowed kinds, so no line reports them as unknown.
             l.homePins = {"date", "clock", "agents", "clock"};
         }},
        {R"({"home_pins": ["repository:code", "Clock"]})",
         {"✓ Home shows: only the assistant",
          "✗ ignored unknown pins (allowed: date, clock, agents, repository:<folder>)"},
         [](ShellLayout& l) { l.homePins = {}; }},
        {R"({"home_pins": [true]})", {"✗ home_pins: list expected"}, unchanged},
        {R"({"hide_assistant": true})",
         {"✓ assistant icon hidden on Home"},
         [](ShellLayout& l) { l.hideAssistant = true; }},
        {R"({"hide_assistant": false})",
         {"✓ assistant icon shown on Home"},
         [](ShellLayout& l) { l.hideAssistant = false; },
         [](ShellLayout& l) { l.hideAssistant = true; }},
        {R"({"hide_assistant": "true"})", {"✗ hide_assistant: true/false"}, unchanged},
        {R"({"dictation": "auto"})",
         {"✓ dictation uses Claude's voice when available, otherwise on-device speech recognition"},
         unchanged,
         [](ShellLayout& l) { l.dictation = "auto"; }},
        {R"({"dictation": "whisper"})",
         {"✓ dictation uses Whisper speech recognition"},
         [](ShellLayout& l) { l.dictation = "whisper"; }},
        {R"({"dictation": "claude"})",
         {"✓ dictation uses Claude Code's own voice"},
         [](ShellLayout& l) { l.dictation = "claude"; }},
        {R"({"dictation": "apple"})",
         {"✓ dictation uses on-device speech recognition"},
         [](ShellLayout& l) { l.dictation = "apple"; }},
        {R"({"dictation": "elevenlabs:"})",
         {"✓ dictation uses ElevenLabs Scribe (key from the vault)"},
         [](ShellLayout& l) { l.dictation = "elevenlabs:"; }},
        {R"({"dictation": "elevenlabs:scribe key"})",
         {"✓ dictation uses ElevenLabs Scribe (key from the vault)"},
         [](ShellLayout& l) { l.dictation = "elevenlabs:scribe key"; }},
        {R"({"dictation": "Auto"})",
         {"✗ dictation: auto, whisper, claude, apple or elevenlabs:<vault name>"},
         unchanged},
        {R"({"dictation": ["auto"]})",
         {"✗ dictation: auto, whisper, claude, apple or elevenlabs:<vault name>"},
         unchanged},
        {R"({"read_aloud": "apple"})", {"✓ read aloud apple"}, [](ShellLayout& l) { l.readAloud = "apple"; }},
        {R"({"read_aloud": "off"})",
         {"✓ read aloud off"},
         [](ShellLayout& l) { l.readAloud = "off"; },
         [](ShellLayout& l) { l.readAloud = "apple"; }},
        {R"({"read_aloud": "Apple"})", {"✗ read_aloud: off or apple"}, unchanged},
        {R"({"presenting": true})",
         {"✓ presenting: cards hide details until tapped"},
         [](ShellLayout& l) { l.presenting = true; }},
        {R"({"presenting": false})", {"✓ presenting off"}, unchanged},
        {R"({"presenting": 1})", {"✗ presenting: true/false"}, unchanged},
        {R"({"hover_to_open": false})", {"✓ hover to open off"}, [](ShellLayout& l) { l.hoverToOpen = false; }},
        {R"({"close_on_leave": false})", {"✓ close on leave off"}, [](ShellLayout& l) { l.closeOnLeave = false; }},
        {R"({"quiet_notifications": true})",
         {"✓ quiet notifications on"},
         [](ShellLayout& l) { l.quietNotifications = true; }},
        {R"({"haptics": true})", {"✓ haptics on"}, unchanged},
        {R"({"haptics": "yes"})", {"✗ haptics: true/false"}, unchanged},
        {R"({"dictationLanguage": "en"})", {"✗ dictationLanguage cannot be changed by request yet"}, unchanged},
        {R"({"Haptics": false})", {"✗ Haptics cannot be changed by request yet"}, unchanged},
        {R"({"show_transfers": false})", {"✗ show_transfers cannot be changed by request yet"}, unchanged},
        {R"({"presenting": true, "dock_hide": ["usage"]})",
         {"✓ Usage hidden", "✓ presenting: cards hide details until tapped"},
         [](ShellLayout& l) {
             // The request names presenting first, yet the line for dock_hide comes first: keys
             // are taken in sorted order and not as written.
             l.hidden = {R::usage};
             l.presenting = true;
         }},
    };
    for (const Row& row : rows) {
        ShellLayout before;
        row.before(before);
        ShellLayout expected = before;
        // Works on a copy of the prepared layout, so the later comparison covers the whole layout
        // and also catches a change to a field the row never mentions.
        row.change(expected);
        // Taken before the call, since the same object is handed to apply and could not otherwise
        // be checked for changes afterwards.
        const ShellLayout untouched = before;
        const LayoutCustomizer::Result result = LayoutCustomizer::apply(request(row.request), before);
        EXPECT_EQ(result.lines, row.lines) << row.request;
        EXPECT_EQ(result.layout, expected) << row.request;
        EXPECT_EQ(before, untouched) << "the layout passed in stays as it was";
        // Every line must open with its mark and a space, because the mark is what tells an
        // accepted part of a request from a refused one. No line may name macOS, the one for the
        // apple voice choice included.
        for (const QString& line : result.lines) {
            EXPECT_TRUE(line.startsWith(u"✓ ") || line.startsWith(u"✗ ")) << qPrintable(line);
            EXPECT_FALSE(line.contains(u"macOS")) << qPrintable(line);
        }
    }
}

TEST(LayoutCustomizer, ARepositoryPinMustBeShorterThanFourHundredCharacters) {
    const QString kept = repositoryPin(399);
    const QString dropped = repositoryPin(400);
    // Both pins travel in one request, so the test also shows that a pin that is too long is
    // dropped alone and the valid one beside it is still applied.
    const LayoutCustomizer::Result result =
        LayoutCustomizer::apply(QJsonObject{{"home_pins", QJsonArray{kept, dropped}}}, ShellLayout());
    EXPECT_EQ(result.layout.homePins, QStringList{kept});
    EXPECT_EQ(result.lines,
              (QStringList{"✓ Home shows: " + kept,
                           "✗ ignored unknown pins (allowed: date, clock, agents, repository:<folder>)"}));
    // Counted in characters: a folder named in emoji is no longer for its
    // code units.
    const QString emoji = QStringLiteral("repository:/") + QString(QStringLiteral("📁")).repeated(387);
    // The prefix's 12 characters and 387 emoji make 399, just under the limit. Each emoji takes
    // two UTF-16 units, so a count by QString's size would give 786 and drop the pin.
    EXPECT_EQ(LayoutCustomizer::apply(QJsonObject{{"home_pins", QJsonArray{emoji}}}, ShellLayout()).layout.homePins,
              QStringList{emoji});
}

TEST(LayoutCustomizer, ARequestOfAllThirteenKeysIsAppliedInTheOrderOfItsKeys) {
    // The keys are written in exactly the reverse of their sorted order, so lines given in the
    // order of writing would come out back to front. Some values are refused on purpose, to show
    // that a refusal does not stop the keys after it.
    const LayoutCustomizer::Result result = LayoutCustomizer::apply(request(R"({
        "read_aloud": "Apple",
        "quiet_notifications": true,
        "presenting": true,
        "hover_to_open": false,
        "home_pins": ["clock", "battery"],
        "hide_assistant": true,
        "haptics": "yes",
        "dock_show": ["files"],
        "dock_order": ["files", "home"],
        "dock_hide": ["home", "files", "settings"],
        "dictation": "apple",
        "close_on_leave": false,
        "calendar_date": ["year", "day", "day"]
    })"),
                                                                    ShellLayout());
    // Thirteen keys give sixteen lines, since dock_hide answers for each of its three names and
    // home_pins adds a line for the pin it ignored.
    EXPECT_EQ(result.lines, (QStringList{
                                "✓ calendar date shows day year",
                                "✓ close on leave off",
                                "✓ dictation uses on-device speech recognition",
                                "✗ Home is a core page and stays reachable",
                                "✓ Files hidden",
                                "✗ unknown page settings",
                                "✓ toolbar order: Files, Home…",
                                "✓ Files shown",
                                "✗ haptics: true/false",
                                "✓ assistant icon hidden on Home",
                                "✓ Home shows: clock",
                                "✗ ignored unknown pins (allowed: date, clock, agents, repository:<folder>)",
                                "✓ hover to open off",
                                "✓ presenting: cards hide details until tapped",
                                "✓ quiet notifications on",
                                "✗ read_aloud: off or apple",
                            }));
    // Nothing is expected in hidden: dock_hide hides Files, and dock_show, which sorts after it,
    // shows it again. In the other order Files would end up hidden. Haptics and read aloud keep
    // their defaults because their values were refused.
    ShellLayout expected;
    expected.calendarDate = {"day", "year"};
    expected.closeOnLeave = false;
    expected.dictation = "apple";
    expected.order = {R::files,   R::home,    R::chat,    R::projects, R::activity, R::connections, R::map,
                      R::results, R::history, R::browser, R::todo,     R::usage,    R::calendar,    R::widgets};
    expected.hideAssistant = true;
    expected.homePins = {"clock"};
    expected.hoverToOpen = false;
    expected.presenting = true;
    expected.quietNotifications = true;
    EXPECT_EQ(result.layout, expected);
}

TEST(LayoutCustomizer, KeysAreSortedByCodePointNotByCodeUnit) {
    // U+FFFD sorts before U+1F600 by code point, after it by UTF-16 unit.
    const QJsonObject keys{{QStringLiteral("😀"), 1}, {QStringLiteral("\uFFFD"), 1}, {"haptics", false}};
    // The emoji is stored as a surrogate pair starting with D83D, which is below FFFD, so plain
    // QString comparison would put it before the other key. The ASCII key comes first either way.
    EXPECT_EQ(LayoutCustomizer::apply(keys, ShellLayout()).lines,
              (QStringList{"✓ haptics off", "✗ \uFFFD cannot be changed by request yet",
                           "✗ 😀 cannot be changed by request yet"}));
}

// The comparison covers order as well as content. The order of the date parts is the one
// calendar_date results are put in, and repository pins are accepted by their prefix without being
// listed among the kinds.
TEST(LayoutCustomizer, TheConstantLists) {
    EXPECT_EQ(LayoutCustomizer::pinKinds(), (QStringList{"date", "clock", "agents"}));
    EXPECT_EQ(LayoutCustomizer::dateParts(), (QStringList{"weekday", "day", "month", "year"}));
}
