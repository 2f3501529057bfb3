// The screen pictures against the app as a user meets it: the connect page
// of the setup and the settings' General tab drawn by the picture mode
// (offscreen, at two pixels per point) show the same controls at the same
// places as the same views in the real program's windows, drawn by OpenGL
// on the walk's desktop.

#include "ProgramWalk.h"
#include "support/Artefacts.h"
#include "support/Await.h"

#include <QDir>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <cstdio>

namespace {

class ScreenPicturesWalk : public walk::ProgramWalk {
protected:
    // Runs the picture mode into `folder`, as a packager does, without the
    // walk's display.
    void drawPictures(const QString& folder) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* gone : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
            environment.remove(QString::fromLatin1(gone));
        }
        environment.insert(QStringLiteral("CUEWELL_SNAPSHOT"), folder);
        environment.insert(QStringLiteral("ASAN_OPTIONS"),
                           environment.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":detect_leaks=0"));
        QProcess pictures;
        pictures.setProcessEnvironment(environment);
        pictures.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        pictures.start(QStringLiteral(TAVRO_BINARY), {});
        ASSERT_TRUE(pictures.waitForStarted());
        ASSERT_TRUE(
            testsupport::runUntil([&] { return pictures.state() == QProcess::NotRunning; }, std::chrono::minutes(4)));
        ASSERT_EQ(pictures.exitCode(), 0);
    }

    // The window of that title as the screen shows it.
    QImage windowPicture(const QString& title) {
        QRect place;
        EXPECT_TRUE(
            testsupport::runUntil([&] { return !(place = desktop.windowPlace(title)).isEmpty(); }, walk::onScreen));
        return desktop.picture().copy(place).convertToFormat(QImage::Format_RGB32);
    }
};

// The share of 8 × 8 point blocks of `area` whose mean grey differs by more
// than a few steps between the two pictures, both at one pixel per point.
double differingShare(const QImage& window, const QImage& picture, const QRect& area) {
    constexpr int block = 8;
    int blocks = 0;
    int differing = 0;
    for (int top = area.top(); top + block <= area.bottom() + 1; top += block) {
        for (int left = area.left(); left + block <= area.right() + 1; left += block) {
            double a = 0;
            double b = 0;
            for (int y = top; y < top + block; ++y) {
                for (int x = left; x < left + block; ++x) {
                    a += qGray(window.pixel(x, y));
                    b += qGray(picture.pixel(x, y));
                }
            }
            ++blocks;
            differing += std::abs(a - b) / (block * block) > 12 ? 1 : 0;
        }
    }
    return blocks == 0 ? 1 : double(differing) / blocks;
}

// The differing share between a window and a picture file, over `area`.
double differenceTo(const QImage& window, const QString& file, const QRect& area) {
    const QImage drawn(file);
    EXPECT_FALSE(drawn.isNull()) << qPrintable(file);
    const QImage picture = drawn.scaled(drawn.size() / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                               .convertToFormat(QImage::Format_RGB32);
    if (window.width() <= area.right() || window.height() <= area.bottom() || picture.width() <= area.right() ||
        picture.height() <= area.bottom()) {
        ADD_FAILURE() << qPrintable(file) << " or the window is smaller than the area compared";
        return 1;
    }
    return differingShare(window, picture, area);
}

// The window matches its picture and differs from the picture of another
// page, which shows that the comparison sees the controls.
void compare(const QImage& window, const QString& folder, const QString& name, const QString& other,
             const QRect& area) {
    window.save(testsupport::artefactPath(QStringLiteral("screen-pictures-walk"), name + QStringLiteral("-window")));
    const double same = differenceTo(window, QDir(folder).filePath(name + QStringLiteral(".png")), area);
    const double another = differenceTo(window, QDir(folder).filePath(other + QStringLiteral(".png")), area);
    std::printf("%s: %.3f of the blocks differ from its picture, %.3f from %s\n", qPrintable(name), same, another,
                qPrintable(other));
    EXPECT_LT(same, 0.03) << qPrintable(name);
    EXPECT_GT(another, 0.1) << qPrintable(other);
}

}  // namespace

TEST_F(ScreenPicturesWalk, TheConnectPageAndTheGeneralTabMatchTheRealWindows) {
    home.emplace();
    const QTemporaryDir out;
    drawPictures(out.path());

    // Claude linked by a key, as in the pictures, with the setup not done.
    platform::Defaults settings(
        QDir(qEnvironmentVariable("XDG_CONFIG_HOME")).filePath(QStringLiteral("Tavro dev/Tavro dev.conf")));
    settings.set(QStringLiteral("cuewell.link.claude"), QStringLiteral("key"));
    ASSERT_TRUE(settings.flush());
    ASSERT_EQ(walk::keepClaudeKey(), QString());
    platform::SecretServiceKeyStore keychain;
    // The keyring outlives the test's home: the key goes with the test.
    const auto keyGone = qScopeGuard([&keychain] {
        EXPECT_TRUE(
            testsupport::await(keychain.remove(QStringLiteral("app.cuewell.keys"), QStringLiteral("claude"))).ok());
    });
    start();
    const QString button = QStringLiteral("push button");
    const QString label = QStringLiteral("label");
    see(QStringLiteral("welcome"), {{button, QStringLiteral("Get started")}});
    click(button, QStringLiteral("Get started"));
    see(QStringLiteral("connect"), {{label, QStringLiteral("Connect your AI")}, {label, QStringLiteral("Connected")}});
    // The whole page, its footer too.
    compare(windowPicture(QStringLiteral("Welcome to Tavro")), out.path(), QStringLiteral("setup-1-connect"),
            QStringLiteral("setup-2-permissions"), QRect(0, 0, 640, 620));
    settings.set(QStringLiteral("cuewell.onboarded"), true);

    choose(QStringLiteral("Settings…"));
    see(QStringLiteral("settings"), {{label, QStringLiteral("General")}});
    click(label, QStringLiteral("General"));
    see(QStringLiteral("general"), {{label, QStringLiteral("When you reach for what's under it")}});
    // The sidebar, the title and the two placement cards; the updates card
    // below them tells this run's own state.
    compare(windowPicture(QStringLiteral("Tavro Settings")), out.path(), QStringLiteral("settings-general"),
            QStringLiteral("settings-privacy"), QRect(0, 0, 720, 360));
}
