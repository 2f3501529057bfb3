// The Today widget: the host's list loaded whole each time the widget comes
// on screen, its first six rows with their markers and time labels, the
// empty text, the wait broken off with the widget, and the widget drawn.

#include "OffscreenWindow.h"

#include "HelvaneUI/widgets/TodayModel.h"
#include "support/Artefacts.h"
#include "support/EventLoop.h"
#include "support/FakeClock.h"

#include <QQuickItem>

#include <gtest/gtest.h>

#include <coroutine>
#include <memory>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// A host's `today` loader that answers at once, or holds its answer until
// the test gives it.
struct TodayHost {
    // The answer to one load and the coroutine waiting for it. The value is empty until the answer
    // is there. The host's state and the suspended call share it, so it lasts as long as either
    // needs it.
    struct Held {
        std::optional<QList<TodayItem>> value;
        std::coroutine_handle<> waiting;
    };
    // Works through a pointer, so a copy the compiler makes of it parks the
    // same handle.
    struct Gate {
        std::shared_ptr<Held> held;
        // With the value already there the coroutine does not suspend, which lets a host that
        // holds nothing back answer within the call itself.
        bool await_ready() const noexcept { return held->value.has_value(); }
        void await_suspend(std::coroutine_handle<> handle) noexcept { held->waiting = handle; }
        // The value is set whenever this runs: it was there before the wait, or answer() stored it
        // before resuming.
        QList<TodayItem> await_resume() { return *held->value; }
    };
    // Kept apart from the host and shared with the loader and the running calls, so those can
    // still use it after the host is gone.
    struct State {
        QList<TodayItem> items;
        bool holds = false;
        int calls = 0;
        std::shared_ptr<Held> held;
        // Weak on purpose: it expires with the last copy of the loader, which holds the strong
        // token. A strong one here would keep it alive for good.
        std::weak_ptr<int> token;
    };
    std::shared_ptr<State> state = std::make_shared<State>();

    // Finishes a call that is still waiting, with an empty list, so its coroutine does not stay
    // suspended for ever.
    ~TodayHost() { answer({}); }

    // Static, and given the state by value, so the coroutine's frame owns its share. Captures of a
    // lambda or a host's `this` could be gone by the time the coroutine is resumed.
    static QCoro::Task<QList<TodayItem>> call(std::shared_ptr<State> state) {
        ++state->calls;
        // Each call has a Held of its own, but the state remembers one. With `holds` set, a load
        // has to be answered before the next is started, or the newer one takes its place.
        auto held = std::make_shared<Held>();
        if (state->holds) {
            state->held = held;
        } else {
            held->value = state->items;
        }
        Gate gate{held};
        co_return co_await gate;
    }
    CanvasProvider provider() {
        CanvasProvider provider;
        // Once this method returns, the loader's captures are the one place with a strong hold on
        // the token.
        auto token = std::make_shared<int>(0);
        state->token = token;
        provider.today = [state = state, token] { return call(state); };
        return provider;
    }
    void answer(QList<TodayItem> items) {
        // The load is taken out of the state before it is answered. A second answer then does
        // nothing, and a load begun during the resume is kept for the next answer.
        if (const std::shared_ptr<Held> held = std::exchange(state->held, {})) {
            held->value = std::move(items);
            // The value has to be stored before the resume, since await_resume reads it at once.
            // Clearing the handle first means it cannot be resumed twice.
            if (auto handle = std::exchange(held->waiting, {})) {
                handle.resume();
            }
        }
    }
};

// The numbers start at 0, and no item has a time or a colour: numbered(2) gives "Item 0" and "Item
// 1".
QList<TodayItem> numbered(int count) {
    QList<TodayItem> items;
    for (int i = 0; i < count; ++i) {
        items.append({u"id%1"_s.arg(i), std::nullopt, u"Item %1"_s.arg(i), u"event"_s, std::nullopt});
    }
    return items;
}

QStringList titlesOf(const TodayModel& model) {
    QStringList titles;
    for (const QVariant& row : model.rows()) {
        titles.append(row.toMap().value(u"title"_s).toString());
    }
    return titles;
}

}  // namespace

TEST(Today, TheFirstSixInTheLoadersOrder) {
    TodayHost host;
    // More items than the widget shows. None has a time, so the loader's order alone decides which
    // six stay.
    host.state->items = numbered(10);
    TodayModel model;
    model.setContext(CanvasContext(host.provider(), {}, {}));
    // Coming on screen starts the load, and this host answers within the call, so the rows can be
    // read on the next line without running events.
    model.setShown(true);
    EXPECT_EQ(titlesOf(model),
              (QStringList{u"Item 0"_s, u"Item 1"_s, u"Item 2"_s, u"Item 3"_s, u"Item 4"_s, u"Item 5"_s}));
    EXPECT_FALSE(model.empty());

    // Changing the host's list does not tell the model anything; it finds out by leaving the
    // screen and coming back.
    host.state->items = {};
    model.setShown(false);
    model.setShown(true);
    EXPECT_EQ(host.state->calls, 2) << "loaded again when it comes on screen again";
    EXPECT_TRUE(model.empty());
    EXPECT_EQ(TodayModel::emptyText(), u"Nothing scheduled today");

    testsupport::FakeClock clock;
    clock.advance(1h);
    EXPECT_EQ(host.state->calls, 2) << "no periodic refresh";

    // With no context there is no loader to ask, and the model simply stays empty.
    TodayModel without;
    without.setShown(true);
    EXPECT_TRUE(without.empty());
}

TEST(Today, MarkersAndTimeLabels) {
    const QLocale english(u"en_US"_s);
    const QDateTime nineThirty(QDate(2026, 3, 5), QTime(9, 30));
    const struct {
        const char* name;
        TodayItem item;
        const char16_t* time;
        QColor marker;
    } rows[] = {
        {"a to-do without time",
         {u"a"_s, std::nullopt, u"Buy milk"_s, u"todo"_s, std::nullopt},
         u"To-do",
         QColor(0xFF, 0xB3, 0x40)},
        {"a to-do with a time",
         {u"b"_s, nineThirty, u"Call"_s, u"todo"_s, std::nullopt},
         u"9:30 AM",
         QColor(0xFF, 0xB3, 0x40)},
        {"Todo with a capital",
         {u"c"_s, std::nullopt, u"Plan"_s, u"Todo"_s, std::nullopt},
         u"All day",
         QColor(0x6E, 0xA8, 0xFE)},
        {"an event in red", {u"d"_s, std::nullopt, u"Fair"_s, u"todo"_s, 0xFF0000u}, u"To-do", QColor(255, 0, 0)},
        {"bits in the top byte",
         {u"e"_s, nineThirty, u"Run"_s, u"event"_s, 0xAB00FF00u},
         u"9:30 AM",
         QColor(0, 255, 0)},
    };
    for (const auto& row : rows) {
        const TodayModel::Row drawn = TodayModel::rowOf(row.item, english);
        EXPECT_EQ(drawn.time, QString::fromUtf16(row.time)) << row.name;
        EXPECT_EQ(drawn.marker, row.marker) << row.name;
        EXPECT_EQ(drawn.marker.alphaF(), 1.0) << row.name;
    }
    // The pattern comes from the locale handed in: German uses the 24-hour clock with a leading
    // zero.
    EXPECT_EQ(TodayModel::rowOf({u"f"_s, nineThirty, u"x"_s, u"event"_s, std::nullopt}, QLocale(u"de_DE"_s)).time,
              u"09:30");
}

TEST(Today, NoLoadOutlivesTheWidget) {
    TodayHost host;
    host.state->holds = true;
    auto model = std::make_unique<TodayModel>();
    model->setContext(CanvasContext(host.provider(), {}, {}));
    model->setShown(true);
    ASSERT_EQ(host.state->calls, 1);
    // Leaving the screen does not end the host's coroutine. The answer still resumes it, but its
    // two items must not reach the model.
    model->setShown(false);
    host.answer(numbered(2));
    EXPECT_TRUE(model->empty()) << "an answer after the widget left the screen is dropped";
    // A second load, and this time the model is destroyed while it waits. The answer then resumes
    // a call whose caller is gone.
    model->setShown(true);
    model.reset();
    host.answer(numbered(3));
    // The context inside the model held the loader. An expired token shows that no copy of it
    // outlived the model.
    EXPECT_TRUE(host.state->token.expired()) << "nothing of the load is left";
}

namespace {

using Scheme = platform::DesktopAppearance::ColorScheme;

struct TodayLook {
    const char* name;
    Scheme scheme;
    bool isStatic;
};

class EveryToday : public ::testing::TestWithParam<TodayLook> {};

}  // namespace

TEST_P(EveryToday, DrawsItsRowsAndItsEmptyForm) {
    // The rows' times in the user's locale; the test run's own is "C".
    const QLocale before;
    // Set before the window is built, so the widgets find it when they first format a time.
    QLocale::setDefault(QLocale(u"en_US"_s));
    TodayHost host;
    const QDateTime nineThirty(QDate(2026, 3, 5), QTime(9, 30));
    // The first title is far longer than a row 240 wide can hold, so it has to be cut. The others
    // give a to-do without a time and an item with its own colour.
    host.state->items = {
        {u"a"_s, nineThirty, u"Stand-up with the whole platform team and the guests from design"_s, u"event"_s,
         std::nullopt},
        {u"b"_s, std::nullopt, u"Buy milk"_s, u"todo"_s, std::nullopt},
        {u"c"_s, std::nullopt, u"Conference"_s, u"event"_s, 0x30D158u},
    };
    // The two widgets differ in one thing: "full" is given a context further down, while "empty"
    // has no loader and keeps to its empty text.
    OffscreenWindow scene("Rectangle { anchors.fill: parent; color: Environment.palette.surface }\n"
                          "Column { x: 12; y: 12; spacing: 20\n"
                          "  TodayWidget { objectName: \"full\"; width: 240 }\n"
                          "  TodayWidget { objectName: \"empty\"; width: 240 } }",
                          264, 200, {true, GetParam().scheme, GetParam().isStatic, false});
    scene.find("full")->setProperty("context", QVariant::fromValue(CanvasContext(host.provider(), {}, {})));
    // The host answers at once, so a round of events and one frame are enough for the rows to be
    // there.
    testsupport::drainEvents();
    scene.grab();
    const auto rows = drawnItemsNamed(scene.find("full"), u"todayRow"_s);
    ASSERT_EQ(rows.size(), 3);
    auto* title = rows.first()->findChild<QQuickItem*>(u"todayTitle"_s);
    auto* time = rows.first()->findChild<QQuickItem*>(u"todayTime"_s);
    EXPECT_EQ(time->width(), 52);
    // A title wrapped onto a second line would be about twice the height; the half line to spare
    // allows for a font larger than the time's.
    EXPECT_LE(title->height(), time->height() * 1.5) << "a long title stays on one line";
    EXPECT_TRUE(title->property("truncated").toBool());
    EXPECT_FALSE(scene.find("full")->findChild<QQuickItem*>(u"todayEmpty"_s)->isVisible());
    EXPECT_TRUE(scene.find("empty")->findChild<QQuickItem*>(u"todayEmpty"_s)->isVisible());
    const QString renderer = OffscreenWindow::drawsWithOpenGL() ? u"opengl"_s : u"software"_s;
    EXPECT_EQ(time->property("text").toString(), u"9:30 AM");
    EXPECT_TRUE(scene.grab().save(testsupport::artefactPath(
        u"helvaneui-widgets"_s, u"today-%1-%2"_s.arg(QString::fromLatin1(GetParam().name), renderer))));
    // The default locale belongs to the whole process, so tests that run later would otherwise
    // format in English.
    QLocale::setDefault(before);
}

INSTANTIATE_TEST_SUITE_P(Looks, EveryToday,
                         ::testing::Values(TodayLook{"darkLive", Scheme::dark, false},
                                           TodayLook{"darkStatic", Scheme::dark, true},
                                           TodayLook{"lightLive", Scheme::light, false},
                                           TodayLook{"lightStatic", Scheme::light, true}),
                         [](const auto& info) { return std::string(info.param.name); });
