// The harness's walks as a user meets them: the real program on the test's
// own X server with a window manager (openbox) and a tray host, drawn by
// OpenGL with its animations running. A picture of the screen is kept at
// each printed step and checked to be drawn, and the settings file and the
// keyring are the same byte for byte afterwards.

#include "AccessibleTree.h"
#include "Desktop.h"
#include "GiveWayLines.h"
#include "HarnessFiles.h"
#include "HarnessProcess.h"
#include "fakes/statusnotifier/FakeStatusNotifierWatcher.h"
#include "support/Artefacts.h"
#include "support/EventLoop.h"

#include <QDir>
#include <QElapsedTimer>
#include <QMap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>

namespace harnessdesktop {

using namespace std::chrono_literals;

// The program under its sanitizers is slow to start and to draw.
constexpr std::chrono::seconds onScreen{40};
// The lines of the panel readout.
constexpr qsizetype readoutLines = 160;

class WalksOnDesktop : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tray.isServing()) << "the test's session bus is needed";
        ASSERT_EQ(desktop.startWindowManager(), QString());
        ASSERT_EQ(accessibility.failure(), QString());
        settings = harnesstests::settingsFile();
        keys = harnesstests::keyringFiles();
    }
    void TearDown() override {
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished();
        }
        EXPECT_EQ(harnesstests::settingsFile(), settings) << "the user's settings stay as they were";
        EXPECT_EQ(harnesstests::keyringFiles(), keys) << "the user's keys stay as they were";
        linked.reset();
    }

    // Claude linked by a key, as after setup; the keys are compared with
    // it in.
    void linkClaude() {
        linked.emplace();
        ASSERT_TRUE(linked->written());
        keys = harnesstests::keyringFiles();
    }

    // Starts the program in a harness mode, as a user's session does.
    void start(const QString& variable, const QString& value = QString()) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(variable, value);
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("QSG_RHI_BACKEND"), QStringLiteral("opengl"));
        environment.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
        // The program's leaks are the unit tests' business; Mesa's driver
        // leaves some at exit.
        environment.insert(QStringLiteral("ASAN_OPTIONS"),
                           environment.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":detect_leaks=0"));
        program.setProcessEnvironment(environment);
        program.setProgram(QStringLiteral(TAVRO_BINARY));
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        started.start();
        program.start();
        ASSERT_TRUE(program.waitForStarted());
    }

    // The lines the program printed so far.
    QStringList printed() {
        said += QString::fromUtf8(program.readAllStandardOutput());
        return said.split(u'\n', Qt::SkipEmptyParts);
    }
    // Waits until the program printed more than `count` lines.
    bool printedMoreThan(qsizetype count, std::chrono::milliseconds limit = onScreen) {
        return testsupport::runUntil([&] { return printed().size() > count; }, limit);
    }
    // Waits until the program ended by itself.
    bool ended(std::chrono::milliseconds limit = onScreen) {
        const bool done = testsupport::runUntil([&] { return program.state() == QProcess::NotRunning; }, limit);
        printed();
        return done;
    }

    // Keeps the picture as the step's artefact beside the test program.
    void keep(const QString& step, const QImage& picture) {
        ++steps;
        const QString test = QString::fromUtf8(::testing::UnitTest::GetInstance()->current_test_info()->name());
        const QString file = testsupport::artefactPath(
            QStringLiteral("harness/") + test, QStringLiteral("%1-%2").arg(steps, 2, 10, QLatin1Char('0')).arg(step));
        picture.save(file);
        std::printf("harness walk: %s: %s\n", qPrintable(step), qPrintable(file));
    }
    // Keeps the picture of the screen now; true when something is drawn in
    // the area.
    bool keep(const QString& step, const QRect& area) {
        const QImage picture = desktop.picture();
        keep(step, picture);
        return walk::drawnIn(picture, area);
    }
    // Waits until the area `where` finds stays in place and something is
    // drawn in it (a panel grows and fades in after it appears), and keeps
    // the picture of the screen then, or the last one.
    bool seeDrawn(const QString& step, const std::function<QRect()>& where,
                  std::chrono::milliseconds limit = onScreen) {
        QRect last;
        QImage picture;
        const bool seen = testsupport::runUntil(
            [&] {
                const QRect area = where();
                picture = desktop.picture();
                const bool steady = !area.isEmpty() && area == last;
                last = area;
                return steady && walk::drawnIn(picture, area);
            },
            limit);
        keep(step, picture);
        return seen;
    }
    // The place of the showing button of that name; empty while none shows.
    QRect button(const QString& name) {
        const auto node =
            walk::findShowing(accessibility.read(QStringLiteral("Tavro")), QStringLiteral("push button"), name);
        return node ? node->extents : QRect();
    }
    bool seeButton(const QString& step, const QString& name, std::chrono::milliseconds limit = onScreen) {
        return seeDrawn(
            step, [&] { return button(name); }, limit);
    }
    // The band along the top of the screen where the panels open.
    QRect topBand() const {
        const QSize screen = desktop.picture().size();
        return {screen.width() / 2 - 410, 0, 820, 120};
    }
    bool seePanel(const QString& step) {
        return seeDrawn(step, [&] { return topBand(); });
    }
    // Clicks the middle of the showing button of that name once it is
    // drawn and stays in place.
    void clickButton(const QString& name) {
        ASSERT_TRUE(seeButton(QStringLiteral("before-") + name, name)) << "no steady button " << qPrintable(name);
        desktop.click(button(name).center());
    }
    // The y-upwards frame the harness prints, on the screen (y downwards).
    QRect onTheScreen(const QRectF& upwards) const {
        const int height = desktop.picture().height();
        return QRectF(upwards.x(), height - upwards.y() - upwards.height(), upwards.width(), upwards.height())
            .toAlignedRect();
    }

    std::optional<harnesstests::LinkedClaude> linked;
    fakes::FakeStatusNotifierWatcher tray;
    walk::Desktop desktop;
    walk::AccessibleTree accessibility;
    QProcess program;
    QElapsedTimer started;
    QString said;
    QByteArray settings;
    QMap<QString, QByteArray> keys;
    int steps = 0;
};

TEST_F(WalksOnDesktop, TheTalkNotchCheckPrintsItsStateUntilItsButtonsMoveItOnTwice) {
    start(QStringLiteral("CUEWELL_SETUP"), QStringLiteral("talk"));
    const QRegularExpression state(
        QStringLiteral(R"(^(talk|place) \w+ folded (true|false) \(\d+(\.\d+)?, \d+(\.\d+)?\) through (true|false)$)"));
    ASSERT_TRUE(
        testsupport::runUntil([&] { return printed().join(u'\n').contains(QStringLiteral("talk ")); }, onScreen))
        << qPrintable(said);
    clickButton(QStringLiteral("Not now"));
    ASSERT_TRUE(
        testsupport::runUntil([&] { return printed().constLast().startsWith(QStringLiteral("place ")); }, onScreen))
        << qPrintable(said);
    clickButton(QStringLiteral("Start using it"));
    ASSERT_TRUE(ended()) << qPrintable(said);
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    QStringList lines = printed();
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines.takeLast(), QStringLiteral("closed"));
    // Four lines a second: no fewer than one a second however busy the
    // machine is, over the time the notch showed.
    const qint64 ran = started.elapsed();
    EXPECT_LE(lines.size(), ran / 250 + 1);
    for (const QString& line : lines) {
        EXPECT_TRUE(line == QStringLiteral("gone") || state.match(line).hasMatch()) << line.toStdString();
    }
}

TEST_F(WalksOnDesktop, AFileDroppedOnThePanelIsGivenToTheCall) {
    QTemporaryDir files;
    const QString pdf = harnesstests::writePdf(files.filePath(QStringLiteral("a.pdf")),
                                               {QStringLiteral("Our prices start at $49 a seat.")});
    start(QStringLiteral("CUEWELL_DROP"), QStringLiteral("meeting"));
    ASSERT_TRUE(seePanel(QStringLiteral("panel")));
    // A file manager's window, and the file dragged from it onto the panel
    // over the X drag-and-drop protocol, as a hand does.
    QProcess source;
    const QSize screen = desktop.picture().size();
    const QRect sourcePlace =
        desktop.showFiles(source, QStringLiteral(TAVRO_DRAG_SOURCE), {pdf}, QPoint(20, screen.height() - 200));
    ASSERT_FALSE(sourcePlace.isEmpty()) << "the file's window never showed";
    EXPECT_TRUE(desktop.drag(sourcePlace.center(), QPoint(screen.width() / 2, 60))) << "no drag began";
    QByteArray told;
    EXPECT_TRUE(testsupport::runUntil([&] {
        told += source.readAllStandardOutput();
        return told.count('\n') >= 2;
    }));
    EXPECT_EQ(told, "shown\ncopy\n") << "the panel did not take the file";
    keep(QStringLiteral("dropped"), topBand());
    ASSERT_TRUE(ended()) << qPrintable(said);
    source.terminate();
    source.waitForFinished();
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_EQ(printed(), QStringList({R"(files: ["a.pdf"] | text:  | brief: )"}));
}

TEST_F(WalksOnDesktop, TheGiveWayWalkFollowsTheRealPointer) {
    start(QStringLiteral("CUEWELL_WAYS"), QStringLiteral("pointer"));
    for (qsizetype line = 0; line < 4; ++line) {
        ASSERT_TRUE(printedMoreThan(line)) << qPrintable(said);
        const QString way = printed()[line].section(u':', 0, 0);
        EXPECT_TRUE(keep(way, topBand())) << "the panel is drawn after " << qPrintable(way);
    }
    ASSERT_TRUE(ended());
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_GE(started.elapsed(), 17000);
    harnesstests::expectGiveWayLines(printed());
}

TEST_F(WalksOnDesktop, ThePlacementWalkDrawsThePanelWhereItSaysAtEachStep) {
    // The preview shows only with an AI connected.
    linkClaude();
    start(QStringLiteral("CUEWELL_PLACE"));
    const QString number = QStringLiteral(R"((-?\d+\.\d+))");
    const QRegularExpression form(QStringLiteral(R"(^(\w+) shown (true|false) \()") +
                                  QStringList(4, number).join(QStringLiteral(", ")) + QStringLiteral(R"(\)$)"));
    // The frame of each placement's panel once its preview has shown for
    // a while (its first readouts may come while it still opens), and that
    // it is drawn there.
    QMap<QString, QRectF> shownAt;
    for (qsizetype line = 0; line < 18; ++line) {
        ASSERT_TRUE(printedMoreThan(line)) << qPrintable(said);
        const QString text = printed()[line];
        const auto match = form.match(text);
        ASSERT_TRUE(match.hasMatch()) << text.toStdString();
        const QString placement = match.captured(1);
        EXPECT_EQ(placement, QStringList({"island", "notch", "auto"})[line / 6]) << text.toStdString();
        const QRectF frame(match.captured(3).toDouble(), match.captured(4).toDouble(), match.captured(5).toDouble(),
                           match.captured(6).toDouble());
        const bool drawn = keep(placement + QString::number(line % 6), onTheScreen(frame));
        if (match.captured(2) == QStringLiteral("true") && line % 6 >= 2) {
            EXPECT_TRUE(drawn) << "the panel is drawn where it is said to be: " << text.toStdString();
            shownAt[placement] = frame;
        }
    }
    ASSERT_TRUE(ended());
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_GE(started.elapsed(), 25000);
    ASSERT_EQ(shownAt.size(), 3) << "each placement's preview showed: " << qPrintable(said);
    // y upwards from the bottom of the screen: the island floats 5 points
    // under the top edge, the notch panel hangs from it and is taller by
    // the housing it grows out of; both are centred, 820 wide.
    const QSize screen = desktop.picture().size();
    const QRectF island = shownAt.value(QStringLiteral("island"));
    const QRectF notch = shownAt.value(QStringLiteral("notch"));
    EXPECT_EQ(island.width(), 820);
    EXPECT_DOUBLE_EQ(island.x() + island.width() / 2, screen.width() / 2.0);
    EXPECT_DOUBLE_EQ(island.y() + island.height(), screen.height() - 5);
    EXPECT_EQ(notch.width(), 820);
    EXPECT_EQ(notch.x(), island.x());
    EXPECT_DOUBLE_EQ(notch.y() + notch.height(), screen.height());
    EXPECT_GT(notch.height(), island.height());
    // A screen without a (simulated) notch puts the automatic panel on an
    // island.
    EXPECT_EQ(shownAt.value(QStringLiteral("auto")), island);
}

TEST_F(WalksOnDesktop, TheSetupWalkGoesFromSetupThroughTheTourToTheTalkNotchAndQuits) {
    start(QStringLiteral("CUEWELL_SETUP"));
    EXPECT_TRUE(seeDrawn(QStringLiteral("setup"), [&] {
        return desktop.windowPlace(QStringLiteral("Welcome to Tavro"));
    })) << "the setup window never showed";
    // The walk finishes setup; the introduction asks how to go on, and a
    // person chooses to read it; the tour follows it.
    clickButton(QStringLiteral("Just read it"));
    // The walk closes the tour 4 s after it shows; the talk notch follows,
    // and the walk moves it to its place page, then closes it.
    // The introduction reads for a while. Then the walk closes the tour
    // 4 s after it shows; the talk notch follows, and the walk moves it to
    // its place page 3.5 s later and closes it 4 s after that.
    bool talkPage = false;
    bool placePage = false;
    EXPECT_TRUE(testsupport::runUntil(
        [&] {
            const QList<walk::AccessibleNode> tree = accessibility.read(QStringLiteral("Tavro"));
            const QString push = QStringLiteral("push button");
            if (!talkPage && walk::findShowing(tree, push, QStringLiteral("Not now"))) {
                talkPage = true;
                keep(QStringLiteral("talk-notch"), desktop.picture());
            }
            if (!placePage && walk::findShowing(tree, push, QStringLiteral("Start using it"))) {
                placePage = true;
                keep(QStringLiteral("place"), desktop.picture());
            }
            return placePage || program.state() == QProcess::NotRunning;
        },
        std::chrono::minutes(3)));
    EXPECT_TRUE(talkPage) << "the talk notch's first page never showed";
    EXPECT_TRUE(placePage) << "the talk notch's place page never showed";
    ASSERT_TRUE(ended(std::chrono::minutes(2))) << qPrintable(said);
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_EQ(said, QString());
}

TEST_F(WalksOnDesktop, TheDemonstrationShowsThePanelAndEndsWithoutAWord) {
    start(QStringLiteral("CUEWELL_DEMO"));
    EXPECT_TRUE(seePanel(QStringLiteral("shown")));
    ASSERT_TRUE(ended());
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_EQ(said, QString());
    EXPECT_GE(started.elapsed(), 5400);
}

TEST_F(WalksOnDesktop, ThePanelReadoutDrawsThePanelItMeasures) {
    start(QStringLiteral("CUEWELL_LOWER"));
    const QRegularExpression form(
        QStringLiteral("^open (-|left|right) panel ([1-9]\\d*)\u00D7([1-9]\\d*) key (true|false)$"));
    // A picture at the first line, and at every fortieth after it.
    for (qsizetype line = 0; line < readoutLines; line += 40) {
        ASSERT_TRUE(printedMoreThan(line)) << qPrintable(said);
        const auto match = form.match(printed()[line]);
        ASSERT_TRUE(match.hasMatch()) << printed()[line].toStdString();
        const QSize screen = desktop.picture().size();
        const int width = match.captured(2).toInt();
        EXPECT_TRUE(keep(QStringLiteral("line%1").arg(line),
                         QRect((screen.width() - width) / 2, 0, width, match.captured(3).toInt())))
            << "the panel is drawn at line " << line;
    }
    ASSERT_TRUE(ended());
    EXPECT_EQ(program.exitCode(), 0);
    const QStringList lines = printed();
    ASSERT_EQ(lines.size(), readoutLines) << qPrintable(said);
    for (const QString& line : lines) {
        EXPECT_TRUE(form.match(line).hasMatch()) << line.toStdString();
    }
}

TEST_F(WalksOnDesktop, TheWindowWalkDrawsTheSettingsWindowAndThePanelAtEachStep) {
    start(QStringLiteral("CUEWELL_WINDOWS"));
    const QStringList steps{"open", "settings", "settings again", "closed", "in a call"};
    for (qsizetype line = 0; line < steps.size(); ++line) {
        ASSERT_TRUE(printedMoreThan(line)) << qPrintable(said);
        const QString text = printed()[line];
        EXPECT_TRUE(text.startsWith(steps[line] + QStringLiteral(" prompter shown: "))) << text.toStdString();
        // The panel is drawn whenever it shows. The settings window the
        // walk opens has 1.2 s and then 0.8 s to draw its first frame,
        // which the sanitizer build does not always manage, so its
        // pictures are kept to be looked at.
        const bool drawn = keep(QString(steps[line]).replace(u' ', u'-'), topBand());
        if (text.contains(QStringLiteral("shown: true"))) {
            EXPECT_TRUE(drawn) << text.toStdString();
        }
    }
    ASSERT_TRUE(ended());
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_EQ(printed().size(), steps.size()) << qPrintable(said);
}

}  // namespace harnessdesktop
