// The notch shell's whole stored layout: its fields, its two moves and the
// stored JSON form read back tolerantly, field by field.

#include "HelvaneUI/foundation/ShellLayout.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

namespace {

using R = ShellRoute;

QJsonObject layoutJson(const char* json) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray(json), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << json;
    return document.object();
}

ShellLayout decoded(const char* json) {
    const std::optional<ShellLayout> layout = ShellLayout::fromJson(layoutJson(json));
    EXPECT_TRUE(layout.has_value()) << json;
    return layout.value_or(ShellLayout());
}

class RetiredPagesLeftEmpty : public ::testing::Test {
protected:
    void TearDown() override { ShellLayout::retired().clear(); }
};

}  // namespace

TEST(ShellLayoutStoredForm, EveryFieldStartsAtItsDefault) {
    const ShellLayout layout;
    EXPECT_EQ(layout.order, ShellLayout::defaultOrder());
    EXPECT_TRUE(layout.hidden.isEmpty());
    EXPECT_TRUE(layout.hoverToOpen);
    EXPECT_TRUE(layout.closeOnLeave);
    EXPECT_FALSE(layout.quietNotifications);
    EXPECT_TRUE(layout.compactIndicators);
    EXPECT_TRUE(layout.virtualNotch);
    EXPECT_EQ(layout.notchScreen, "notch");
    EXPECT_TRUE(layout.haptics);
    EXPECT_TRUE(layout.showTransfers);
    EXPECT_EQ(layout.lastRoute, R::home);
    EXPECT_TRUE(layout.homePins.isEmpty());
    EXPECT_FALSE(layout.hideAssistant);
    EXPECT_EQ(layout.calendarDate, (QStringList{"weekday", "month", "day"}));
    EXPECT_EQ(layout.dictation, "auto");
    EXPECT_EQ(layout.dictationLanguage, "auto");
    EXPECT_EQ(layout.readAloud, "off");
    EXPECT_FALSE(layout.presenting);
}

TEST(ShellLayoutStoredForm, DecodingKeepsEachFieldsDefaultWhenItsValueDoesNotRead) {
    const QList<ShellRoute> defaults = ShellLayout::defaultOrder();
    EXPECT_EQ(decoded("{}"), ShellLayout());
    EXPECT_EQ(decoded(R"({"order": ["history", "home"]})").order,
              (QList<ShellRoute>{R::history, R::chat, R::projects, R::files, R::activity, R::connections, R::map,
                                 R::results, R::home, R::browser, R::todo, R::usage, R::calendar, R::widgets}));
    EXPECT_EQ(decoded(R"({"order": ["chat", "settings"]})").order, defaults);
    EXPECT_EQ(decoded(R"({"order": ["chat", 3]})").order, defaults);
    EXPECT_EQ(decoded(R"({"order": "chat"})").order, defaults);
    EXPECT_EQ(decoded(R"({"order": ["customize"]})").order, defaults + QList<ShellRoute>{R::customize});
    EXPECT_EQ(decoded(R"({"order": []})").order, defaults);

    const ShellLayout twice = decoded(R"({"order": ["chat", "home", "chat"]})");
    EXPECT_EQ(twice.order, (QList<ShellRoute>{R::chat, R::home, R::projects, R::files, R::activity, R::connections,
                                              R::map, R::results, R::history, R::browser, R::todo, R::usage,
                                              R::calendar, R::widgets, R::chat}));
    EXPECT_EQ(twice.dock().count(R::chat), 2);

    const ShellLayout hiddenHome = decoded(R"({"hidden": ["home"]})");
    EXPECT_EQ(hiddenHome.hidden, (QSet<ShellRoute>{R::home}));
    EXPECT_FALSE(hiddenHome.dock().contains(R::home));
    EXPECT_TRUE(decoded(R"({"hidden": ["home", "nowhere"]})").hidden.isEmpty());

    EXPECT_EQ(decoded(R"({"lastRoute": "settings"})").lastRoute, R::home);
    EXPECT_EQ(decoded(R"({"lastRoute": "Chat"})").lastRoute, R::home);
    EXPECT_EQ(decoded(R"({"lastRoute": "map"})").lastRoute, R::map);
    EXPECT_EQ(decoded(R"({"notchScreen": 5})").notchScreen, "notch");
    EXPECT_FALSE(decoded(R"({"drawnNotch": false})").virtualNotch);
    EXPECT_TRUE(decoded(R"({"virtualNotch": false})").virtualNotch);
    EXPECT_TRUE(decoded(R"({"haptics": "false"})").haptics);
    EXPECT_EQ(decoded(R"({"calendarDate": ["day", 1]})").calendarDate, ShellLayout().calendarDate);
    EXPECT_EQ(decoded(R"({"homePins": ["clock", "anything"]})").homePins, (QStringList{"clock", "anything"}));

    EXPECT_EQ(ShellLayout::fromJson(QJsonArray{}), std::nullopt);
    EXPECT_EQ(ShellLayout::fromJson(QJsonValue(QStringLiteral("{}"))), std::nullopt);
    EXPECT_EQ(ShellLayout::fromJson(QJsonValue()), std::nullopt);
}

TEST(ShellLayoutStoredForm, ALayoutAnOlderBuildWroteReadsBackWithEveryOtherFieldAtItsDefault) {
    ShellLayout expected;
    expected.order = {R::chat,    R::home,    R::projects, R::files, R::activity, R::connections, R::map,
                      R::results, R::history, R::browser,  R::todo,  R::usage,    R::calendar,    R::widgets};
    expected.hidden = {R::usage, R::browser};
    EXPECT_EQ(decoded(R"({"order": ["chat", "home"], "hidden": ["usage", "browser"]})"), expected);
}

TEST(ShellLayoutStoredForm, EncodingWritesAllEighteenKeysAndReadsBackEveryChangedField) {
    ShellLayout layout;
    layout.order = {R::customize, R::widgets, R::home, R::home};
    layout.hidden = {R::widgets, R::chat, R::todo};
    layout.hoverToOpen = false;
    layout.closeOnLeave = false;
    layout.quietNotifications = true;
    layout.compactIndicators = false;
    layout.virtualNotch = false;
    layout.notchScreen = QStringLiteral("DP-1");
    layout.haptics = false;
    layout.showTransfers = false;
    layout.lastRoute = R::history;
    layout.homePins = {QStringLiteral("clock"), QStringLiteral("repository:/home/me/code")};
    layout.hideAssistant = true;
    layout.calendarDate = {QStringLiteral("year")};
    layout.dictation = QStringLiteral("elevenlabs:scribe");
    layout.dictationLanguage = QStringLiteral("tr");
    layout.readAloud = QStringLiteral("apple");
    layout.presenting = true;

    const QJsonObject stored = layout.toJson();
    EXPECT_EQ(stored.keys(),
              (QStringList{"calendarDate", "closeOnLeave", "compactIndicators", "dictation", "dictationLanguage",
                           "drawnNotch", "haptics", "hidden", "hideAssistant", "homePins", "hoverToOpen", "lastRoute",
                           "notchScreen", "order", "presenting", "quietNotifications", "readAloud", "showTransfers"}));
    EXPECT_EQ(stored.value(u"hidden").toArray(), (QJsonArray{"chat", "todo", "widgets"}));
    EXPECT_EQ(stored.value(u"lastRoute"), QJsonValue(QStringLiteral("history")));
    EXPECT_EQ(stored.value(u"drawnNotch"), QJsonValue(false));

    // Customize comes first and the default pages it lacks join as repaired.
    ShellLayout expected = layout;
    expected.order = decoded(R"({"order": ["customize", "widgets", "home", "home"]})").order;
    const QByteArray text = QJsonDocument(stored).toJson();
    EXPECT_EQ(ShellLayout::fromJson(QJsonDocument::fromJson(text).object()), expected);
    EXPECT_EQ(ShellLayout().toJson().size(), 18);
    EXPECT_EQ(ShellLayout::fromJson(ShellLayout().toJson()), ShellLayout());
}

TEST_F(RetiredPagesLeftEmpty, TheDockLeavesOutRetiredPagesThatTheOrderStillLists) {
    ShellLayout::retired() = {R::usage};
    const ShellLayout layout;
    EXPECT_TRUE(layout.order.contains(R::usage));
    EXPECT_FALSE(layout.dock().contains(R::usage));
    EXPECT_EQ(layout.dock().size(), 13);
}

TEST(ShellLayoutStoredForm, MovingByPlacesStopsAtEitherEnd) {
    struct Row {
        ShellRoute route;
        int places;
        QList<ShellRoute> order;
    };
    const std::vector<Row> rows{
        {R::todo,
         -100,
         {R::todo, R::home, R::chat, R::projects, R::files, R::activity, R::connections, R::map, R::results, R::history,
          R::browser, R::usage, R::calendar, R::widgets}},
        {R::todo,
         100,
         {R::home, R::chat, R::projects, R::files, R::activity, R::connections, R::map, R::results, R::history,
          R::browser, R::usage, R::calendar, R::widgets, R::todo}},
        {R::chat,
         1,
         {R::home, R::projects, R::chat, R::files, R::activity, R::connections, R::map, R::results, R::history,
          R::browser, R::todo, R::usage, R::calendar, R::widgets}},
        {R::chat, 0, ShellLayout::defaultOrder()},
        {R::customize, -3, ShellLayout::defaultOrder()},
    };
    for (const Row& row : rows) {
        ShellLayout layout;
        layout.move(row.route, row.places);
        EXPECT_EQ(layout.order, row.order) << qPrintable(shellroute::rawValue(row.route)) << " by " << row.places;
    }
    ShellLayout twice;
    twice.order = {R::chat, R::home, R::chat};
    twice.move(R::chat, 1);
    EXPECT_EQ(twice.order, (QList<ShellRoute>{R::home, R::chat, R::chat}));
}

TEST(ShellLayoutStoredForm, MovingNextToAnotherPage) {
    struct Row {
        ShellRoute route;
        ShellRoute anchor;
        bool after;
        QList<ShellRoute> start;
        QList<ShellRoute> order;
    };
    const QList<ShellRoute> defaults = ShellLayout::defaultOrder();
    const std::vector<Row> rows{
        {R::files,
         R::home,
         true,
         defaults,
         {R::home, R::files, R::chat, R::projects, R::activity, R::connections, R::map, R::results, R::history,
          R::browser, R::todo, R::usage, R::calendar, R::widgets}},
        {R::home, R::chat, false, defaults, defaults},
        {R::home,
         R::chat,
         true,
         defaults,
         {R::chat, R::home, R::projects, R::files, R::activity, R::connections, R::map, R::results, R::history,
          R::browser, R::todo, R::usage, R::calendar, R::widgets}},
        {R::widgets,
         R::home,
         false,
         defaults,
         {R::widgets, R::home, R::chat, R::projects, R::files, R::activity, R::connections, R::map, R::results,
          R::history, R::browser, R::todo, R::usage, R::calendar}},
        {R::home,
         R::widgets,
         true,
         defaults,
         {R::chat, R::projects, R::files, R::activity, R::connections, R::map, R::results, R::history, R::browser,
          R::todo, R::usage, R::calendar, R::widgets, R::home}},
        {R::chat, R::chat, true, defaults, defaults},
        {R::customize, R::home, true, defaults, defaults},
        {R::home, R::customize, false, defaults, defaults},
        {R::map, R::chat, true, {R::chat, R::home, R::map}, {R::chat, R::map, R::home}},
    };
    for (const Row& row : rows) {
        ShellLayout layout;
        layout.order = row.start;
        layout.move(row.route, row.anchor, row.after);
        EXPECT_EQ(layout.order, row.order) << qPrintable(shellroute::rawValue(row.route)) << " next to "
                                           << qPrintable(shellroute::rawValue(row.anchor));
    }
}
