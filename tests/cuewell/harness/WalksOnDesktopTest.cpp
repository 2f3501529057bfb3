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
#include "Looks.h"
#include "fakes/sse/FakeSSEServer.h"
#include "fakes/statusnotifier/FakeStatusNotifierWatcher.h"
#include "support/Artefacts.h"
#include "support/EventLoop.h"

#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMap>
#include <QMimeData>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSettings>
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
        endProgram();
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

    // Starts the program in a harness mode, as a user's session does, with
    // more variables where given.
    void start(const QString& variable, const QString& value = QString(),
               const QList<std::pair<QString, QString>>& more = {}) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(variable, value);
        for (const auto& [name, setting] : more) {
            environment.insert(name, setting);
        }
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
    // Ends a program the test left running; a test whose folders the program
    // writes into calls it before they go.
    void endProgram() {
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished();
        }
    }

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
    // the picture of the screen then, or as it is when the wait ends. The
    // screen is pictured only once the area stands still.
    bool seeDrawn(const QString& step, const std::function<QRect()>& where,
                  std::chrono::milliseconds limit = onScreen) {
        QRect last;
        QImage picture;
        const bool seen = walk::lookUntil(
            [&] {
                const QRect area = where();
                const bool steady = !area.isEmpty() && area == last;
                last = area;
                if (!steady) {
                    return false;
                }
                picture = desktop.picture();
                return walk::drawnIn(picture, area);
            },
            limit);
        if (!seen) {
            picture = desktop.picture();
        }
        keep(step, picture);
        return seen;
    }
    // The pictures a mode wrote into the folder, by name, each kept as a
    // step and expected to be there, drawn, of that width (and height, when
    // one is given); a missing one is a null image.
    QMap<QString, QImage> pictures(const QString& folder, const QStringList& names, int width, int height = -1) {
        QMap<QString, QImage> found;
        for (const QString& name : names) {
            const QImage picture(QDir(folder).filePath(name + QStringLiteral(".png")));
            EXPECT_FALSE(picture.isNull()) << "no picture " << qPrintable(name);
            if (!picture.isNull()) {
                keep(name, picture);
                EXPECT_EQ(picture.width(), width) << qPrintable(name);
                if (height >= 0) {
                    EXPECT_EQ(picture.height(), height) << qPrintable(name);
                }
                EXPECT_TRUE(walk::drawnIn(picture, picture.rect())) << qPrintable(name);
            }
            found.insert(name, picture);
        }
        return found;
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
        const QSize screen = desktop.screen().size();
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
        const int height = desktop.screen().height();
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
    const QSize screen = desktop.screen().size();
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
    const QSize screen = desktop.screen().size();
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
    EXPECT_TRUE(walk::lookUntil(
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
        const QSize screen = desktop.screen().size();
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
    // The walk ends as it says its last step, so the call's strip (the panel
    // shortened to 142 points, clear below 150) is looked for while the walk
    // waits to say it.
    const qsizetype last = steps.size() - 1;
    const auto callStripDrawn = [&] {
        const QImage picture = desktop.picture();
        const QRect band = topBand();
        return walk::drawnIn(picture, band) && !walk::drawnIn(picture, QRect(band.x(), 160, band.width(), 100));
    };
    bool callStripSeen = false;
    for (qsizetype line = 0; line < steps.size(); ++line) {
        if (line == last) {
            ASSERT_TRUE(testsupport::runUntil(
                [&] {
                    callStripSeen = callStripSeen || callStripDrawn();
                    return printed().size() > line;
                },
                onScreen))
                << qPrintable(said);
        }
        ASSERT_TRUE(printedMoreThan(line)) << qPrintable(said);
        const QString text = printed()[line];
        EXPECT_TRUE(text.startsWith(steps[line] + QStringLiteral(" prompter shown: "))) << text.toStdString();
        // The panel is drawn whenever it shows. The settings window the
        // walk opens has 1.2 s and then 0.8 s to draw its first frame,
        // which the sanitizer build does not always manage, so its
        // pictures are kept to be looked at.
        const bool drawn = keep(QString(steps[line]).replace(u' ', u'-'), topBand());
        if (line == last) {
            EXPECT_TRUE(callStripSeen) << text.toStdString();
        } else if (text.contains(QStringLiteral("shown: true"))) {
            EXPECT_TRUE(drawn) << text.toStdString();
        }
    }
    ASSERT_TRUE(ended());
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_EQ(printed().size(), steps.size()) << qPrintable(said);
}

// How many pixels within `radius` of `centre` differ between two pictures of
// one size by more than a faint shade in some channel.
int differingAround(const QImage& one, const QImage& other, QPoint centre, int radius) {
    int count = 0;
    for (int y = centre.y() - radius; y <= centre.y() + radius; ++y) {
        for (int x = centre.x() - radius; x <= centre.x() + radius; ++x) {
            if (!one.rect().contains(x, y) || !other.rect().contains(x, y)) {
                continue;
            }
            const QColor a = one.pixelColor(x, y);
            const QColor b = other.pixelColor(x, y);
            const int most =
                std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue())});
            count += most > 24 ? 1 : 0;
        }
    }
    return count;
}

TEST_F(WalksOnDesktop, TheSeeThroughFilmPicturesTheSpotComingGlidingAndClearing) {
    QTemporaryDir folder;
    // A folder ending in a separator still takes the pictures.
    start(QStringLiteral("CUEWELL_WATER"), folder.path() + u'/');
    ASSERT_TRUE(ended()) << qPrintable(said);
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_EQ(said, QString());
    const QStringList names{"0", "1", "2", "3", "4"};
    const QMap<QString, QImage> shots = pictures(folder.path(), names, 820);
    // The strip is centred in the film window, its see-through spot in the
    // strip's own points.
    const QImage& before = shots.value(QStringLiteral("0"));
    const QPoint spot(200, 62);
    EXPECT_GT(differingAround(before, shots.value(QStringLiteral("1")), spot, 24), 200)
        << "picture 1 shows the see-through spot where 0 has none";
    EXPECT_GT(differingAround(before, shots.value(QStringLiteral("3")), QPoint(520, 92), 24), 200)
        << "picture 3 shows the spot where the glide took it";
    EXPECT_LT(differingAround(before, shots.value(QStringLiteral("4")), spot, 24), 20) << "picture 4 is clear again";
}

TEST_F(WalksOnDesktop, TheSeeThroughFilmIsNarrowWithTheReadAlongFocusOn) {
    // The program's settings, where the harness seeds its own copy from,
    // with the read-along focus on.
    QTemporaryDir config;
    {
        QSettings settings(config.filePath(QStringLiteral("Tavro dev/Tavro dev.conf")), QSettings::IniFormat);
        settings.setValue(QStringLiteral("prompter.focus"), true);
    }
    QTemporaryDir folder;
    start(QStringLiteral("CUEWELL_WATER"), folder.path(), {{QStringLiteral("XDG_CONFIG_HOME"), config.path()}});
    ASSERT_TRUE(ended()) << qPrintable(said);
    EXPECT_EQ(program.exitCode(), 0);
    pictures(folder.path(), {QStringLiteral("0"), QStringLiteral("4")}, 380);
}

// A Gemini that refuses every key, as its API says so, and the variable
// that sends the program to it.
void refuseEveryKey(fakes::FakeSSEServer& gemini) {
    gemini.replyTo = [](const fakes::FakeSSEServer::Request&) {
        return fakes::FakeSSEServer::Reply{
            400,
            "application/json",
            {R"({"error":{"code":400,"message":"API key not valid. Please pass a valid API key.",)"
             R"("status":"INVALID_ARGUMENT"}})"}};
    };
}
std::pair<QString, QString> geminiAt(const fakes::FakeSSEServer& gemini) {
    return {QStringLiteral("TAVRO_GEMINI_BASE_URL"), gemini.url().toString()};
}

TEST_F(WalksOnDesktop, ConnectShotsPictureABadPasteAndARefusedKeyWithoutKeepingIt) {
    QTemporaryDir folder;
    fakes::FakeSSEServer gemini;
    refuseEveryKey(gemini);
    QList<std::pair<QString, QString>> more{geminiAt(gemini)};
    more.append({QStringLiteral("CUEWELL_BARE"), QString()});
    more.append({QStringLiteral("CUEWELL_OPEN"), QStringLiteral("gemini")});
    start(QStringLiteral("CUEWELL_CONNECT"), folder.path(), more);
    ASSERT_TRUE(ended()) << qPrintable(said);
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_EQ(printed(), QStringList({QStringLiteral("kept: false | Gemini refused this key. Copy it again, or make "
                                                     "a new one.")}));
    ASSERT_FALSE(gemini.requests().isEmpty()) << "the key was tried against the provider";
    const QStringList names{"connect", "notakey", "wrongkey"};
    const QMap<QString, QImage> shots = pictures(folder.path(), names, 620, 640);
    EXPECT_NE(shots.value(QStringLiteral("connect")), shots.value(QStringLiteral("notakey")))
        << "the Gemini card says the paste is no key";
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 3);
}

TEST_F(WalksOnDesktop, ConnectShotsWithCompareShowTheComparisonCardAndPasteNothing) {
    QTemporaryDir folder;
    fakes::FakeSSEServer gemini;
    refuseEveryKey(gemini);
    QList<std::pair<QString, QString>> more{geminiAt(gemini)};
    more.append({QStringLiteral("CUEWELL_COMPARE"), QString()});
    start(QStringLiteral("CUEWELL_CONNECT"), folder.path(), more);
    ASSERT_TRUE(ended()) << qPrintable(said);
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_EQ(said, QString());
    EXPECT_TRUE(gemini.requests().isEmpty());
    const QStringList names{"connect", "compare"};
    const QMap<QString, QImage> shots = pictures(folder.path(), names, 620, 640);
    EXPECT_NE(shots.value(QStringLiteral("connect")), shots.value(QStringLiteral("compare")));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 2);
}

TEST_F(WalksOnDesktop, ConnectShotsAloneLeaveTheProgramToStartNormally) {
    QTemporaryDir folder;
    // A normal start keeps settings and data: in folders of this test's own.
    QTemporaryDir places;
    QList<std::pair<QString, QString>> own;
    for (const char* base : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME", "XDG_CACHE_HOME"}) {
        own.append({QString::fromLatin1(base), places.filePath(QString::fromLatin1(base))});
    }
    start(QStringLiteral("CUEWELL_CONNECT"), folder.path(), own);
    // A normal start puts its item in the tray.
    EXPECT_TRUE(testsupport::runUntil([&] { return !tray.registeredItems().isEmpty(); }, onScreen))
        << "the program did not start as the tray application";
    EXPECT_EQ(program.state(), QProcess::Running);
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
    keep(QStringLiteral("started"), desktop.picture());
    // The running program writes its settings and log into the folders.
    endProgram();
}

TEST_F(WalksOnDesktop, TheBasicInputChecksPasteDropAndReadAndPutTheClipboardBack) {
    QTemporaryDir files;
    const QString notes = harnesstests::writeFile(files.filePath(QStringLiteral("notes.txt")),
                                                  "We start at $49 a seat, and the first 14 days are free.\n");
    // The clipboard holds two formats from this program, another X client.
    const QByteArray html = "<p>Keep <b>this</b></p>";
    {
        auto* data = new QMimeData;
        data->setText(QStringLiteral("Keep this"));
        data->setHtml(QString::fromUtf8(html));
        QGuiApplication::clipboard()->setMimeData(data);
    }
    start(QStringLiteral("CUEWELL_BASICS"), notes);
    // The clipboard is back once both pastes are done, served by the program
    // while it goes on with the drops (over two seconds of pauses); this
    // program reads it as another X client does, in a few round trips.
    ASSERT_TRUE(printedMoreThan(1)) << qPrintable(said);
    QClipboard* clipboard = QGuiApplication::clipboard();
    EXPECT_FALSE(clipboard->ownsClipboard()) << "the program serves the clipboard it put back";
    const QMimeData* back = clipboard->mimeData();
    ASSERT_TRUE(back);
    EXPECT_EQ(back->data(QStringLiteral("text/html")), html);
    EXPECT_EQ(back->text(), QStringLiteral("Keep this"));
    ASSERT_TRUE(ended()) << qPrintable(said);
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_EQ(printed().join(u'\n').toStdString(),
              "Ctrl+V into a key field: ok\nCtrl+V into a text field: ok\nnotes.txt over the work window: ok\n"
              "notes.txt over how you talk: ok\nnotes.txt in meeting: ok\nnotes.txt in script: ok");
}

TEST_F(WalksOnDesktop, TheBasicInputChecksSayWhatAMissingFileLeaves) {
    QTemporaryDir files;
    start(QStringLiteral("CUEWELL_BASICS"), files.filePath(QStringLiteral("gone.txt")));
    ASSERT_TRUE(ended()) << qPrintable(said);
    EXPECT_EQ(program.exitCode(), 0);
    // The work keeps what it was given, as a file it can no longer find;
    // nothing else holds any of it.
    EXPECT_EQ(printed().join(u'\n').toStdString(),
              "Ctrl+V into a key field: ok\nCtrl+V into a text field: ok\ngone.txt over the work window: ok\n"
              "gone.txt over how you talk: NOT TAKEN\ngone.txt in meeting: NOT READ\ngone.txt in script: NOT READ");
}

}  // namespace harnessdesktop
