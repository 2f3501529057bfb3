// The planning calendar's header at every width the view is placed at,
// drawn offscreen: the mode picker and the previous, Today and next
// controls keep their full size inside the view, and the month, the year
// and the selected day's line show whole, beside the controls or on a row
// of their own over them (the pictures are kept).

#include "OffscreenWindow.h"

#include "HelvaneUI/activity/CalendarModel.h"
#include "HelvaneUI/foundation/Fonts.h"

#include "support/Artefacts.h"
#include "support/EventLoop.h"
#include "support/FakeClock.h"
#include "support/HostZone.h"

#include <QLocale>
#include <QQuickItem>

#include <gtest/gtest.h>

#include "CalendarTestSupport.h"

using namespace Qt::StringLiterals;
using calendartest::local;

namespace {

class CalendarHeaderFit : public ::testing::TestWithParam<int> {
protected:
    CalendarHeaderFit() {
        QLocale::setDefault(QLocale(u"en_US"_s));
        clock.setNow(local(2025, 3, 12, 15, 0).toUTC());
    }
    ~CalendarHeaderFit() override { QLocale::setDefault(QLocale::c()); }

    testsupport::HostZone zone{"Europe/Berlin"};
    testsupport::FakeClock clock;
};

}  // namespace

TEST_P(CalendarHeaderFit, TheControlsKeepTheirSizeInsideTheViewAndTheTitleShowsWhole) {
    ASSERT_TRUE(Fonts::loadBundledFamily().ok());
    const int width = GetParam();
    // The longest month and weekday names of the year.
    CalendarModel model(local(2025, 9, 10, 9, 0), CalendarMode::month);
    model.setHeaderParts({u"weekday"_s, u"day"_s, u"month"_s});
    OffscreenWindow scene("Rectangle { anchors.fill: parent; color: Environment.palette.background }\n"
                          "CalendarMonthView { objectName: \"calendar\"; x: 12; y: 12; width: " +
                              QByteArray::number(width) + " }",
                          width + 24, 200, {});
    scene.find("calendar")->setProperty("model", QVariant::fromValue(static_cast<QObject*>(&model)));
    testsupport::drainEvents();
    auto* calendar = qobject_cast<QQuickItem*>(scene.find("calendar"));
    ASSERT_TRUE(calendar);
    auto item = [&](const char* name) { return calendartest::findItem(calendar, QString::fromLatin1(name)); };
    auto placed = [&](QQuickItem* shown) {
        return shown->mapRectToItem(calendar, QRectF(0, 0, shown->width(), shown->height()));
    };

    ASSERT_TRUE(item("calendarModePicker"));
    ASSERT_TRUE(item("calendarNext"));
    ASSERT_TRUE(item("calendarMonth"));
    // The title: the month and the year on a row above the selected day's line.
    QQuickItem* titleItem = item("calendarMonth")->parentItem()->parentItem();
    // The picker, and the row of previous, Today and next.
    for (QQuickItem* controls : {item("calendarModePicker"), item("calendarNext")->parentItem()}) {
        SCOPED_TRACE(controls->objectName().toStdString());
        EXPECT_GE(controls->width(), controls->implicitWidth()) << "the controls keep their full size";
    }
    for (const char* name : {"calendarModePicker", "calendarPrevious", "calendarToday", "calendarNext"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(item(name));
        const QRectF at = placed(item(name));
        EXPECT_GE(at.left(), 0);
        EXPECT_LE(at.right(), calendar->width()) << "runs past the view's right edge";
    }
    const QRectF title = placed(titleItem);
    EXPECT_GE(title.left(), 0);
    // Beside the controls, or on a row of its own over them.
    const QRectF picker = placed(item("calendarModePicker"));
    EXPECT_TRUE(title.right() <= picker.left() || title.bottom() <= picker.top())
        << "the title runs into the mode picker";
    for (const char* name : {"calendarMonth", "calendarYear", "calendarHeaderLine"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(item(name));
        EXPECT_LE(placed(item(name)).right(), title.right() + 0.5) << "the title runs into the controls";
        EXPECT_GE(item(name)->width(), 0);
    }
    // The title shows whole at every width the calendar takes.
    for (const char* name : {"calendarMonth", "calendarYear", "calendarHeaderLine"}) {
        EXPECT_TRUE(item(name)->isVisible()) << name;
        EXPECT_FALSE(item(name)->property("truncated").toBool()) << name;
    }
    EXPECT_TRUE(scene.grab().save(testsupport::artefactPath(
        u"helvaneui-activity"_s, u"calendar-header-%1-%2"_s.arg(width).arg(OffscreenWindow::rendererName()))));
}

INSTANTIATE_TEST_SUITE_P(Widths, CalendarHeaderFit, ::testing::Values(320, 360, 400, 420, 520),
                         [](const auto& info) { return std::to_string(info.param); });
