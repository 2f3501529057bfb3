// The work editor the way the program opens it: its keyed window on the
// test's own display under the walk's window manager (openbox), drawn by Qt
// Quick's OpenGL renderer with its animations running. The screen is read
// back after each of the first frames the window shows: every document row
// that is drawn is drawn with its file's icon, and with its whole name. An
// import that lists documents one after another keeps the rows already
// drawn, and the pointer's hover on one of them. A file's icon is looked
// up once per path, and again when the file changes on the disk while its
// row shows it or a document dropped anew changed there.

#include "Cuewell/settings/views/Look.h"
#include "Cuewell/works/WorkTexts.h"
#include "Cuewell/works/Works.h"
#include "Cuewell/works/views/FileIcon.h"
#include "Cuewell/works/views/WorkEditorModel.h"
#include "Cuewell/works/views/WorkWindow.h"
#include "Desktop.h"
#include "FakeWorkSession.h"
#include "HelvaneUI/foundation/Fonts.h"
#include "Platform/app/KeyedWindow.h"
#include "Platform/defaults/Defaults.h"
#include "WindowFrames.h"
#include "WorksFixture.h"
#include "support/Artefacts.h"
#include "support/EventLoop.h"
#include "support/QmlLoading.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QQuickItem>
#include <QSGRendererInterface>
#include <QSaveFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <iostream>

using namespace std::chrono_literals;
using windowframes::onScreen;

namespace {

// The items of that name in the window's visual tree, in drawing order.
void collect(QQuickItem* item, const QString& name, QList<QQuickItem*>& found) {
    if (item->objectName() == name) {
        found.append(item);
    }
    for (QQuickItem* child : item->childItems()) {
        collect(child, name, found);
    }
}

// How many pixels inside the rectangle stand out from the colour.
int standingOut(const QImage& picture, const QRect& place, QColor around) {
    int count = 0;
    for (int y = place.top(); y <= place.bottom(); ++y) {
        for (int x = place.left(); x <= place.right(); ++x) {
            const QColor pixel = picture.pixelColor(x, y);
            const int difference = std::abs(pixel.red() - around.red()) + std::abs(pixel.green() - around.green()) +
                                   std::abs(pixel.blue() - around.blue());
            count += difference > 60 ? 1 : 0;
        }
    }
    return count;
}

struct Frame {
    qint64 ms = 0;
    QImage screen;
};

class WorkEditorWindow : public ::testing::Test {
protected:
    // Before the first window of the run: the render tests linked here ask
    // for the software renderer at the start of the run. Once, for the
    // first of the suites that start here.
    static void SetUpTestSuite() { windowframes::drawWithOpenGL(); }

    // A work named Ferlo that lists these files, written into the folder.
    QUuid ferloWith(const QString& folder, const QStringList& names) {
        QList<QUrl> files;
        for (const QString& name : names) {
            worksfixture::write(folder + "/" + name);
            files.append(QUrl::fromLocalFile(folder + "/" + name));
        }
        const QUuid id = works.make();
        works.change(id, [](Work& work) { work.name = "Ferlo"; });
        works.add(files, id);
        return id;
    }
    // The editor's keyed window, made as the program makes it.
    std::unique_ptr<platform::KeyedWindow> windowOf(WorkEditorModel& editor) {
        auto window = std::make_unique<platform::KeyedWindow>(
            engine.get(), WorkWindow::view(), WorkWindow::properties(&editor),
            platform::KeyedWindow::Look{WorkWindow::title(), WorkWindow::size(), Look::window()});
        EXPECT_TRUE(window->loadErrors().isEmpty()) << window->loadErrors().toStdString();
        return window;
    }
    // The editor's window, opened and shown as the program opens it.
    std::unique_ptr<platform::KeyedWindow> openedWindowOf(WorkEditorModel& editor) {
        std::unique_ptr<platform::KeyedWindow> window = windowOf(editor);
        window->centre();
        window->open();
        editor.shown();
        return window;
    }

    QTemporaryDir dir;
    platform::Defaults defaults{dir.filePath("defaults.conf")};
    FakeWorkSession session;
    Works works{defaults, session, nullptr};
    std::unique_ptr<QQmlEngine> engine = testsupport::makeQmlEngine();
};

}  // namespace

TEST_F(WorkEditorWindow, EveryDocumentRowShowsItsIconFromTheFirstFrameItIsDrawnIn) {
    walk::Desktop desktop;
    const QString managed = desktop.startWindowManager();
    ASSERT_TRUE(managed.isEmpty()) << managed.toStdString();
    ASSERT_TRUE(Fonts::loadBundledFamily().ok());
    const QUuid id = ferloWith(worksfixture::freshFolder("editor-window"),
                               {"Offer 2026.pdf", "Contract.docx", "Prices.xlsx", "Notes.txt"});
    WorkEditorModel editor(works, id, [] {});

    // The first frames the window shows, each read from the screen once it
    // is on it.
    const std::unique_ptr<platform::KeyedWindow> shown = windowOf(editor);
    platform::KeyedWindow& window = *shown;
    QList<Frame> frames;
    QElapsedTimer opened;
    QObject context;
    QObject::connect(
        &window, &QQuickWindow::frameSwapped, &context,
        [&] {
            if (frames.size() < 12) {
                frames.append({opened.elapsed(), desktop.picture()});
                window.update();
            }
        },
        Qt::QueuedConnection);
    window.centre();
    opened.start();
    window.open();
    editor.shown();
    ASSERT_TRUE(testsupport::runUntil([&] { return frames.size() >= 12; }, 20s));
    ASSERT_EQ(window.rendererInterface()->graphicsApi(), QSGRendererInterface::OpenGL);

    QList<QQuickItem*> icons;
    QList<QQuickItem*> names;
    collect(window.contentItem(), QStringLiteral("fileIcon"), icons);
    collect(window.contentItem(), QStringLiteral("fileName"), names);
    ASSERT_EQ(icons.size(), 4);
    ASSERT_EQ(names.size(), 4);
    int framesWithRows = 0;
    for (qsizetype i = 0; i < frames.size(); ++i) {
        const Frame& frame = frames.at(i);
        frame.screen.save(testsupport::artefactPath(QStringLiteral("works"),
                                                    QStringLiteral("editor-frame-%1").arg(i, 2, 10, QChar(u'0'))));
        for (qsizetype row = 0; row < names.size(); ++row) {
            // The row's own fill, in its padding before the icon.
            const QRect icon = onScreen(icons.at(row));
            const QColor rowFill = frame.screen.pixelColor(icon.left() - 4, icon.center().y());
            // A row counts as drawn once its name is.
            if (standingOut(frame.screen, onScreen(names.at(row)), rowFill) < 10) {
                continue;
            }
            ++framesWithRows;
            EXPECT_GT(standingOut(frame.screen, icon, rowFill), 20)
                << "frame " << i << " at " << frame.ms << " ms: row " << row << " is drawn without its icon";
        }
    }
    // Each name is whole where the row has room for it.
    for (const QQuickItem* name : std::as_const(names)) {
        EXPECT_FALSE(name->property("truncated").toBool()) << name->property("text").toString().toStdString();
    }
    std::cout << "frames read: " << frames.size() << ", the last at " << frames.last().ms << " ms" << std::endl;
    EXPECT_GT(framesWithRows, 0) << "the rows were never drawn";
}

TEST_F(WorkEditorWindow, AnImportKeepsTheRowsDrawnAndTheHoverOnThem) {
    walk::Desktop desktop;
    const QString managed = desktop.startWindowManager();
    ASSERT_TRUE(managed.isEmpty()) << managed.toStdString();
    ASSERT_TRUE(Fonts::loadBundledFamily().ok());
    const QString folder = worksfixture::freshFolder("editor-import");
    const QUuid id = ferloWith(folder, {"Offer 2026.pdf", "Contract.docx"});
    WorkEditorModel editor(works, id, [] {});
    const std::unique_ptr<platform::KeyedWindow> shown = openedWindowOf(editor);
    platform::KeyedWindow& window = *shown;
    const auto named = [&](const char* name) {
        QList<QQuickItem*> found;
        collect(window.contentItem(), QString::fromLatin1(name), found);
        return found;
    };
    ASSERT_TRUE(testsupport::runUntil([&] { return named("fileRow").size() == 2 && window.isExposed(); }, 20s));
    // A first archive leaves its line over the list, where the next ones
    // write theirs: the rows keep their places.
    editor.add({QUrl::fromLocalFile(worksfixture::archive(folder, "Minutes", {{"March.txt", "x"}}))});
    ASSERT_TRUE(testsupport::runUntil([&] { return !editor.opening() && named("fileRow").size() == 3; }, 30s));

    // The pointer rests on the first row's remove button.
    const QPointer<QQuickItem> firstRow = named("fileRow").at(0);
    const QPointer<QQuickItem> remove = named("removeFile").at(0);
    desktop.moveTo(onScreen(remove).center());
    ASSERT_TRUE(testsupport::runUntil([&] { return remove->property("containsMouse").toBool(); }, 10s));

    // A zip of three documents and two more files come in, one after another.
    QList<QUrl> imported{QUrl::fromLocalFile(
        worksfixture::archive(folder, "Offers", {{"Price list.pdf", "x"}, {"Terms.docx", "x"}, {"Pilot.xlsx", "x"}}))};
    for (const char* name : {"Notes.txt", "Minutes.md"}) {
        worksfixture::write(folder + "/" + name);
        imported.append(QUrl::fromLocalFile(folder + "/" + name));
    }
    editor.add(imported);
    ASSERT_TRUE(testsupport::runUntil([&] { return !editor.opening() && named("fileRow").size() == 8; }, 30s));
    testsupport::drainEvents();
    EXPECT_FALSE(firstRow.isNull()) << "the first row was made again";
    EXPECT_FALSE(remove.isNull());
    EXPECT_EQ(named("fileRow").at(0), firstRow.data());
    ASSERT_TRUE(remove);
    EXPECT_TRUE(remove->property("containsMouse").toBool()) << "the hover was lost";
    windowframes::drawnTwice(window);
    EXPECT_TRUE(
        desktop.picture().save(testsupport::artefactPath(QStringLiteral("works"), QStringLiteral("editor-imported"))));
}

TEST_F(WorkEditorWindow, AFileIconLooksItsTypeUpOncePerPath) {
    // The desktop's icon theme is found on its display. A file without an
    // extension is typed by what it holds.
    const QString folder = worksfixture::freshFolder("editor-icons");
    const QString path = folder + "/offer";
    worksfixture::write(path, "%PDF-1.4\n%\xe2\xe3\xcf\xd3\n");
    const QString text = folder + "/notes";
    worksfixture::write(text, "Plain words, nothing more.\n");
    ASSERT_EQ(FileIcon::iconNames(path).constFirst(), "application-pdf");
    ASSERT_NE(FileIcon::iconNames(text).constFirst(), "application-pdf");
    const auto painted = [](FileIcon& icon) {
        QImage picture(32, 32, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        icon.paint(&painter);
        return picture;
    };
    FileIcon pdf;
    pdf.setSize({32, 32});
    pdf.setPath(path);
    FileIcon plain;
    plain.setSize({32, 32});
    plain.setPath(text);
    const QImage asPdf = painted(pdf);
    ASSERT_NE(asPdf, painted(plain)) << "the theme draws the two types apart";

    // The file changes under the same path: until the icon hears of it,
    // every paint draws the type looked up when the path was set.
    worksfixture::write(path, "Plain words, nothing more.\n");
    EXPECT_EQ(painted(pdf), asPdf);
    EXPECT_EQ(painted(pdf), asPdf);
    // Told of a new modification, it looks the type up again.
    pdf.setModified(QFileInfo(path).lastModified().addMSecs(1));
    EXPECT_EQ(painted(pdf), painted(plain));
    // A path set anew is looked up anew.
    worksfixture::write(path, "%PDF-1.4\n%\xe2\xe3\xcf\xd3\n");
    pdf.setPath(text);
    pdf.setPath(path);
    EXPECT_EQ(painted(pdf), asPdf);
}

TEST_F(WorkEditorWindow, AFileIconIsFoundThoughTheToolkitReadTheThemesBefore) {
    // A desktop that names no icon theme: Qt looks only in "hicolor". The
    // toolkit's file dialog reads the themes before any row is drawn.
    const QString theme = QIcon::themeName();
    QIcon::setThemeName(QStringLiteral("hicolor"));
    QIcon::setFallbackThemeName(QStringLiteral("hicolor"));
    QIcon::setThemeSearchPaths(QIcon::themeSearchPaths());
    ASSERT_TRUE(QIcon::fromTheme(QStringLiteral("text-x-generic")).isNull()) << "hicolor holds no icons of file types";
    const QString folder = worksfixture::freshFolder("editor-icons-read-before");
    const QString text = folder + "/pricing.txt";
    worksfixture::write(text, "Our prices.\n");
    const bool found = !FileIcon::of(text).isNull();
    QIcon::setThemeName(theme);
    EXPECT_TRUE(found) << "the system's default theme is looked in after hicolor";
}

TEST_F(WorkEditorWindow, AReImportedDocumentShowsWhatItHoldsNow) {
    walk::Desktop desktop;
    const QString managed = desktop.startWindowManager();
    ASSERT_TRUE(managed.isEmpty()) << managed.toStdString();
    ASSERT_TRUE(Fonts::loadBundledFamily().ok());
    // A document without an extension is typed by what it holds.
    const QString folder = worksfixture::freshFolder("editor-reimport");
    const QString offer = folder + "/offer";
    worksfixture::write(offer, "Plain words, nothing more.\n");
    const QUuid id = ferloWith(folder, {"Contract.docx"});
    works.add({QUrl::fromLocalFile(offer)}, id);
    WorkEditorModel editor(works, id, [] {});
    const std::unique_ptr<platform::KeyedWindow> shown = openedWindowOf(editor);
    platform::KeyedWindow& window = *shown;
    const auto rowOf = [&](const char* name) -> QQuickItem* {
        QList<QQuickItem*> rows;
        collect(window.contentItem(), QStringLiteral("fileRow"), rows);
        for (QQuickItem* row : std::as_const(rows)) {
            QList<QQuickItem*> names;
            collect(row, QStringLiteral("fileName"), names);
            if (!names.isEmpty() && names.constFirst()->property("text").toString() == QLatin1String(name)) {
                return row;
            }
        }
        return nullptr;
    };
    const auto part = [](QQuickItem* row, const char* name) {
        QList<QQuickItem*> found;
        collect(row, QString::fromLatin1(name), found);
        return found.isEmpty() ? nullptr : found.constFirst();
    };
    ASSERT_TRUE(testsupport::runUntil([&] { return rowOf("offer") && window.isExposed(); }, 20s));
    const auto* icon = qobject_cast<FileIcon*>(part(rowOf("offer"), "fileIcon"));
    ASSERT_NE(icon, nullptr);
    ASSERT_FALSE(icon->icon().isNull());
    EXPECT_EQ(icon->icon().name(), FileIcon::of(offer).name());
    const QString plainIcon = icon->icon().name();

    // The file is replaced by a PDF under the same name and dropped again.
    worksfixture::write(offer, "%PDF-1.4\n%\xe2\xe3\xcf\xd3\n");
    QFile written(offer);
    ASSERT_TRUE(written.open(QIODevice::ReadWrite));
    ASSERT_TRUE(written.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
    written.close();
    const QString pdfIcon = FileIcon::of(offer).name();
    ASSERT_NE(pdfIcon, plainIcon) << "the theme names the two types apart";
    editor.add({QUrl::fromLocalFile(offer)});
    ASSERT_TRUE(testsupport::runUntil([&] { return icon->icon().name() == pdfIcon; }, 10s))
        << icon->icon().name().toStdString();
    EXPECT_EQ(part(rowOf("offer"), "fileIcon"), icon) << "the row was made again";

    // A document taken off the disk is marked; put back and dropped again,
    // it reads as any other.
    const QString contract = folder + "/Contract.docx";
    const QByteArray kept = [&] {
        QFile file(contract);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    ASSERT_TRUE(QFile::remove(contract));
    editor.add({QUrl::fromLocalFile(offer)});
    const auto note = [&] {
        QQuickItem* row = rowOf("Contract.docx");
        QQuickItem* shownNote = row ? part(row, "fileNote") : nullptr;
        return shownNote && shownNote->isVisible() ? shownNote->property("text").toString() : QString();
    };
    ASSERT_TRUE(testsupport::runUntil([&] { return !note().isEmpty(); }, 10s));
    worksfixture::write(contract, kept);
    editor.add({QUrl::fromLocalFile(contract)});
    EXPECT_TRUE(testsupport::runUntil([&] { return note().isEmpty(); }, 10s)) << note().toStdString();
}

namespace {

// The editor in its window as the program opens it for a work: closing the
// window, whichever way, runs the editor's closing, and its Done closes the
// window. The user's hand is played through XTest.
class WorkWindowByHand : public WorkEditorWindow {
protected:
    void SetUp() override {
        const QString managed = desktop.startWindowManager();
        ASSERT_TRUE(managed.isEmpty()) << managed.toStdString();
        ASSERT_TRUE(Fonts::loadBundledFamily().ok());
    }
    // Opens the editor of that work and waits until the window is drawn.
    void open(QUuid id) {
        editor = std::make_unique<WorkEditorModel>(works, id, [this] {
            if (window) {
                window->close();
            }
        });
        window = openedWindowOf(*editor);
        QObject::connect(window.get(), &platform::KeyedWindow::aboutToClose, editor.get(), &WorkEditorModel::closed);
        ASSERT_TRUE(testsupport::runUntil([&] { return window->isExposed() && window->isActive(); }, 20s));
        drawnTwice();
    }
    QQuickItem* named(const char* name) const {
        QList<QQuickItem*> found;
        collect(window->contentItem(), QString::fromLatin1(name), found);
        return found.isEmpty() ? nullptr : found.constFirst();
    }
    void drawnTwice() { windowframes::drawnTwice(*window); }
    void keep(const char* name) {
        drawnTwice();
        EXPECT_TRUE(
            desktop.picture().save(testsupport::artefactPath(QStringLiteral("works"), QString::fromLatin1(name))));
    }
    // The line beside Done says this, and shows it on the screen.
    void says(const QString& note) {
        QQuickItem* line = named("doneNote");
        ASSERT_TRUE(line);
        ASSERT_TRUE(testsupport::runUntil([&] { return line->property("text").toString() == note; }))
            << line->property("text").toString().toStdString();
        EXPECT_TRUE(line->isVisible());
        EXPECT_LE(line->property("contentWidth").toDouble(), line->width() + 0.5);
        drawnTwice();
        EXPECT_TRUE(walk::drawnIn(desktop.picture(), onScreen(line)));
    }
    void clickOn(const char* name) { desktop.click(onScreen(named(name)).center()); }
    bool closed() const { return !window->isVisible(); }

    walk::Desktop desktop;
    std::unique_ptr<WorkEditorModel> editor;
    std::unique_ptr<platform::KeyedWindow> window;
};

}  // namespace

// A new work typed in and closed with the title bar's ✕: the window said
// beforehand that only Done picks it, and closing picks nothing. The name
// typed stays in the work and the brief being written stays on the card.
TEST_F(WorkWindowByHand, ClosedWithTheCrossItKeepsWhatWasTypedAndPicksNothing) {
    session.said = "Ask about the May start";
    const QUuid id = works.make();
    open(id);
    says(WorkTexts::keptOnlyFilled());
    desktop.type(QStringLiteral("Acme"));
    ASSERT_TRUE(testsupport::runUntil([&] { return works.find(id) && works.find(id)->name == "Acme"; }));
    says(WorkTexts::doneForCalls() + " " + WorkTexts::briefStaysPlain());
    keep("editor-before-closing");

    // openbox's title bar ends in its close button, in the middle of the
    // bar's height.
    const QRect client = window->geometry();
    const QMargins frame = window->frameMargins();
    ASSERT_GT(frame.top(), 10) << "the window manager gave the window a title bar";
    desktop.click(QPoint(client.right() - 8, client.top() - frame.top() / 2));
    ASSERT_TRUE(testsupport::runUntil([&] { return closed(); })) << "the cross closes the window";
    EXPECT_EQ(works.current(), std::nullopt) << "closing picks nothing";
    ASSERT_TRUE(works.find(id)) << "a work with a name stays when its window closes";
    EXPECT_EQ(works.find(id)->name, "Acme");
    EXPECT_EQ(session.said, "Ask about the May start");
}

// Done pressed during a call: the window says that the call keeps its work
// and Done picks this one for the next call; the press closes the window,
// the call's own work then names the one waiting, and that one becomes
// current as the call ends.
TEST_F(WorkWindowByHand, DoneDuringACallSaysAndPicksTheWorkForTheNextCall) {
    const QUuid harborstead = works.make();
    works.change(harborstead, [](Work& work) { work.name = "Harborstead"; });
    works.pick(harborstead);
    const QUuid ferlo = works.make();
    works.change(ferlo, [](Work& work) { work.name = "Ferlo"; });
    session.running = true;
    works.followCall();
    open(ferlo);
    says(WorkTexts::doneForNextCall());
    keep("editor-done-during-a-call");
    clickOn("doneButton");
    ASSERT_TRUE(testsupport::runUntil([&] { return closed(); })) << "Done closes the window";
    EXPECT_EQ(works.current(), harborstead) << "the running call keeps its work";
    EXPECT_EQ(works.next(), ferlo);

    // Opened again during the same call, it says the pick is waiting.
    window.reset();
    open(ferlo);
    says(WorkTexts::usedByNextCall());
    keep("editor-picked-for-the-next-call");
    // The call's own work, as the tray's "Work…" opens it during the call,
    // names the work that waits.
    window.reset();
    open(harborstead);
    says(WorkTexts::usedByThisCallNextBy("Ferlo"));
    keep("editor-call-work-with-the-next-waiting");
    window.reset();
    open(ferlo);
    session.running = false;
    works.followCall();
    EXPECT_EQ(works.current(), ferlo);
    says(WorkTexts::usedByCalls());
}

// A brief written with no work picked, then a work picked with Done: the
// window said where the brief goes; the card then holds the work's own brief
// and the one written comes back when no work is picked.
TEST_F(WorkWindowByHand, ABriefWrittenBeforeAWorkIsPickedIsKeptAndComesBack) {
    const QUuid ferlo = works.make();
    works.change(ferlo, [](Work& work) {
        work.name = "Ferlo";
        work.brief = "Close the pilot";
    });
    session.said = "Ask about the May start";
    open(ferlo);
    says(WorkTexts::doneForCalls() + " " + WorkTexts::briefStaysPlain());
    clickOn("doneButton");
    ASSERT_TRUE(testsupport::runUntil([&] { return closed(); }));
    EXPECT_EQ(works.current(), ferlo);
    EXPECT_EQ(session.said, "Close the pilot") << "the work's own brief is on the card";
    works.pick(std::nullopt);
    EXPECT_EQ(session.said, "Ask about the May start") << "the brief written comes back";
}

// A document changed on the disk while the window shows it is drawn by what
// it holds now, without being dropped again: written in place as a PDF, its
// row shows the PDF icon; saved over as text by an editor (a new file moved
// over it), the text icon again.
TEST_F(WorkWindowByHand, ADocumentChangedOnTheDiskShowsWhatItHoldsNow) {
    const QString folder = worksfixture::freshFolder("editor-changed-on-disk");
    const QString offer = folder + "/offer";
    const QUuid ferlo = ferloWith(folder, {"offer"});
    const QByteArray plain = "Plain words, nothing more.\n";
    worksfixture::write(offer, plain);
    const QString plainIcon = FileIcon::of(offer).name();
    open(ferlo);
    auto* icon = qobject_cast<FileIcon*>(named("fileIcon"));
    ASSERT_NE(icon, nullptr);
    ASSERT_EQ(icon->icon().name(), plainIcon);
    const QRect place = onScreen(icon);
    const auto screenNow = [&](const char* name) {
        drawnTwice();
        const QImage screen = desktop.picture();
        EXPECT_TRUE(screen.save(testsupport::artefactPath(QStringLiteral("works"), QString::fromLatin1(name))));
        return screen.copy(place);
    };
    const QImage asPlain = screenNow("editor-document-as-text");
    ASSERT_TRUE(walk::drawnIn(asPlain, asPlain.rect())) << "the text icon is not drawn";

    worksfixture::write(offer, "%PDF-1.4\n%\xe2\xe3\xcf\xd3\n");
    const QString pdfIcon = FileIcon::of(offer).name();
    ASSERT_NE(pdfIcon, plainIcon) << "the theme names the two types apart";
    EXPECT_TRUE(testsupport::runUntil([&] { return icon->icon().name() == pdfIcon; }, 20s))
        << "written in place, the row still shows " << icon->icon().name().toStdString();
    const QImage asPdf = screenNow("editor-document-written-as-pdf");
    EXPECT_TRUE(asPdf != asPlain) << "the screen still shows the text icon";
    EXPECT_TRUE(walk::drawnIn(asPdf, asPdf.rect())) << "the PDF icon is not drawn";

    QSaveFile saved(offer);
    ASSERT_TRUE(saved.open(QIODevice::WriteOnly));
    ASSERT_EQ(saved.write(plain), plain.size());
    ASSERT_TRUE(saved.commit());
    EXPECT_TRUE(testsupport::runUntil([&] { return icon->icon().name() == plainIcon; }, 20s))
        << "saved over, the row still shows " << icon->icon().name().toStdString();
    EXPECT_TRUE(screenNow("editor-document-saved-over-as-text") == asPlain) << "the screen does not show the text icon";
}

// A document taken off the disk while the window shows it is marked at once,
// without being dropped again, and the mark goes when the file is put back.
TEST_F(WorkWindowByHand, ADocumentTakenOffTheDiskIsMarkedWhileTheWindowShowsIt) {
    const QString folder = worksfixture::freshFolder("editor-taken-off-disk");
    const QString notes = folder + "/Notes.txt";
    const QUuid ferlo = ferloWith(folder, {"Notes.txt"});
    open(ferlo);
    QQuickItem* note = named("fileNote");
    ASSERT_NE(note, nullptr);
    ASSERT_FALSE(note->isVisible()) << note->property("text").toString().toStdString();

    ASSERT_TRUE(QFile::remove(notes));
    EXPECT_TRUE(testsupport::runUntil([&] { return note->property("text").toString() == WorkTexts::gone(); }, 20s))
        << "the row says \"" << note->property("text").toString().toStdString() << "\"";
    drawnTwice();
    const QImage screen = desktop.picture();
    EXPECT_TRUE(screen.save(testsupport::artefactPath(QStringLiteral("works"), "editor-document-taken-off-disk")));
    EXPECT_TRUE(note->isVisible());
    EXPECT_TRUE(walk::drawnIn(screen, onScreen(note))) << "the mark is not drawn";

    worksfixture::write(notes, "Back on the disk.\n");
    EXPECT_TRUE(testsupport::runUntil([&] { return !note->isVisible(); }, 20s))
        << "put back, the row still says \"" << note->property("text").toString().toStdString() << "\"";
}

// Documents whose folder is removed and made again, with the files put back
// into it, are followed all along: a row is marked once the folder goes and
// the mark goes once its file is back, another row's icon shows what its
// file holds now, and a file taken off the folder made anew is marked again.
TEST_F(WorkWindowByHand, DocumentsWhoseFolderIsMadeAgainAreFollowedWhileTheWindowShowsThem) {
    const QString folder = worksfixture::freshFolder("editor-folder-made-again") + "/Ferlo";
    const QString notes = folder + "/Notes.txt";
    const QString offer = folder + "/offer";
    const QUuid ferlo = ferloWith(folder, {"Notes.txt", "offer"});
    worksfixture::write(offer, "Plain words, nothing more.\n");
    const QString plainIcon = FileIcon::of(offer).name();
    open(ferlo);
    // The rows as the work lists the files.
    const auto partOf = [&](int row, const char* name) -> QQuickItem* {
        QList<QQuickItem*> found;
        collect(window->contentItem(), QString::fromLatin1(name), found);
        return row < found.size() ? found.at(row) : nullptr;
    };
    ASSERT_NE(partOf(1, "fileName"), nullptr);
    ASSERT_EQ(partOf(0, "fileName")->property("text").toString(), "Notes.txt");
    ASSERT_EQ(partOf(1, "fileName")->property("text").toString(), "offer");
    QQuickItem* note = partOf(0, "fileNote");
    auto* icon = qobject_cast<FileIcon*>(partOf(1, "fileIcon"));
    ASSERT_NE(note, nullptr);
    ASSERT_NE(icon, nullptr);
    ASSERT_FALSE(note->isVisible()) << note->property("text").toString().toStdString();
    ASSERT_EQ(icon->icon().name(), plainIcon);
    const auto marked = [&] { return note->isVisible() && note->property("text").toString() == WorkTexts::gone(); };

    ASSERT_TRUE(QDir(folder).removeRecursively());
    EXPECT_TRUE(testsupport::runUntil(marked, 20s))
        << "the row says \"" << note->property("text").toString().toStdString() << "\"";
    keep("editor-documents-folder-removed");

    ASSERT_TRUE(QDir().mkpath(folder));
    worksfixture::write(offer, "%PDF-1.4\n%\xe2\xe3\xcf\xd3\n");
    worksfixture::write(notes, "Back on the disk.\n");
    const QString pdfIcon = FileIcon::of(offer).name();
    ASSERT_NE(pdfIcon, plainIcon) << "the theme names the two types apart";
    EXPECT_TRUE(testsupport::runUntil([&] { return !note->isVisible(); }, 20s))
        << "put back, the row still says \"" << note->property("text").toString().toStdString() << "\"";
    EXPECT_TRUE(testsupport::runUntil([&] { return icon->icon().name() == pdfIcon; }, 20s))
        << "put back as a PDF, the row still shows " << icon->icon().name().toStdString();
    keep("editor-documents-back-in-their-folder");

    ASSERT_TRUE(QFile::remove(notes));
    EXPECT_TRUE(testsupport::runUntil(marked, 20s)) << "taken off the folder made anew, the row is not marked";
}
