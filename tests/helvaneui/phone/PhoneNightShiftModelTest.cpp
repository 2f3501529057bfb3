// What the phone's night shift screen shows of today's items and the
// overnight setting: the counts, the rows in their order, the window line
// and the switch's picture.

#include "HelvaneUI/phone/PhoneNightShiftModel.h"
#include "HelvaneUI/phone/PhoneMoreLooks.h"
#include "RowFields.h"

#include "HelvaneUI/foundation/HexColor.h"
#include "HelvaneUI/foundation/Palette.h"

#include <gtest/gtest.h>

TEST(PhoneNightShiftModel, CountsOrderAndHairlines) {
    struct Case {
        QList<PhoneTodo> todos;
        const char* subtitle;
        const char* window;
        QList<bool> hairlines;
    };
    const PhoneTodo done{QStringLiteral("Send the deck"), true};
    const PhoneTodo open{QStringLiteral("Check the invoices"), false};
    const Case cases[] = {
        {{}, "0 open · 0 done", "22:00–06:00 · 0 eligible", {}},
        {{done, done, done}, "0 open · 3 done", "22:00–06:00 · 0 eligible", {true, true, false}},
        {{done, open}, "1 open · 1 done", "22:00–06:00 · 1 eligible", {true, false}},
        {{open}, "1 open · 0 done", "22:00–06:00 · 1 eligible", {false}},
    };
    for (const Case& given : cases) {
        PhoneNightShiftModel model;
        model.setWindow(QStringLiteral("22:00–06:00"));
        model.setTodos(given.todos);
        // The expected texts hold a middle dot and an en dash, which are not Latin-1 or ASCII
        // throughout, so they are read as UTF-8.
        EXPECT_EQ(model.subtitle(), QString::fromUtf8(given.subtitle));
        EXPECT_EQ(model.windowLine(), QString::fromUtf8(given.window));
        const QVariantList rows = model.todoRows();
        EXPECT_EQ(rowfields::flags(rows, "separator"), given.hairlines) << given.subtitle;
        ASSERT_EQ(rows.size(), given.todos.size());
        for (qsizetype at = 0; at < rows.size(); ++at) {
            const QVariantMap row = rows.at(at).toMap();
            EXPECT_EQ(row.value(QStringLiteral("title")).toString(), given.todos.at(at).title) << "order kept";
            EXPECT_EQ(row.value(QStringLiteral("done")).toBool(), given.todos.at(at).done);
            EXPECT_EQ(row.value(QStringLiteral("symbol")).toString(),
                      given.todos.at(at).done ? QStringLiteral("checkmark.circle.fill") : QStringLiteral("circle"));
        }
    }
}

TEST(PhoneNightShiftModel, TheWindowLineKeepsTheWindowAsWritten) {
    // A marker in the host's text must survive. Built with chained arg calls, "%1 · %2 eligible"
    // would first take in "after %1 tonight", and the count would then replace the window's own
    // %1, giving "after 2 tonight".
    const std::pair<const char*, const char*> cases[] = {
        {"", " · 2 eligible"},
        {"after %1 tonight", "after %1 tonight · 2 eligible"},
    };
    for (const auto& [window, line] : cases) {
        PhoneNightShiftModel model;
        model.setTodos({{QStringLiteral("a"), false}, {QStringLiteral("b"), false}});
        model.setWindow(QString::fromUtf8(window));
        EXPECT_EQ(model.windowLine(), QString::fromUtf8(line));
    }
}

TEST(PhoneNightShiftModel, TheSwitchMirrorsTheSettingBothWays) {
    PhoneNightShiftModel model;
    model.setEnabled(true);
    EXPECT_TRUE(model.enabled());
    EXPECT_EQ(model.switchLabel(), QStringLiteral("On"));
    EXPECT_EQ(PhoneMoreLooks::switchTrack(true), hexColor(0x30D158, 1));
    // Turned off after having been on, so a label that kept its first value would be caught.
    model.setEnabled(false);
    EXPECT_EQ(model.switchLabel(), QStringLiteral("Off"));
    // The track's colour comes from a function of the flag alone, so it is checked without the
    // model.
    EXPECT_EQ(PhoneMoreLooks::switchTrack(false), hexColor(0x39393D, 1));
}

TEST(PhoneNightShiftModel, MarksAndTitlesTakeTheirColoursFromTheState) {
    const Palette palette = Palette::dark();
    EXPECT_EQ(PhoneMoreLooks::todoMarkColour(true, palette), palette.success);
    EXPECT_EQ(PhoneMoreLooks::todoMarkColour(false, palette), hexColor(0xFFFFFF, 0.35));
    EXPECT_EQ(PhoneMoreLooks::todoTitleColour(true, palette), palette.secondary);
    EXPECT_EQ(PhoneMoreLooks::todoTitleColour(false, palette), palette.primary);
    EXPECT_EQ(PhoneNightShiftModel::title(), QStringLiteral("Today"));
    EXPECT_EQ(PhoneNightShiftModel::back(), QStringLiteral("Home"));
    EXPECT_EQ(PhoneNightShiftModel::texts().value(QStringLiteral("header")).toString(), QStringLiteral("Night Shift"));
}
