// The prompter's tidy setup card with the program's own work row, over a
// real session and works store, in a window on the test's own display
// under the walk's window manager (openbox), drawn by Qt Quick's OpenGL
// renderer with its animations running; the user's hand is played through
// XTest and the screen is read back. A brief typed on the card and swapped
// out by a chip is said to be kept and comes back whole; the header keeps
// its line with no status, a short and a long one.

#include "Cuewell/ai/PrompterHost.h"
#include "Cuewell/prompter/Prompter.h"
#include "Cuewell/prompter/views/PrompterViewModel.h"
#include "Cuewell/shell/PrompterWorkSession.h"
#include "Cuewell/works/WorkTexts.h"
#include "Cuewell/works/Works.h"
#include "Cuewell/works/views/WorkRowModel.h"
#include "Cuewell/works/views/WorkWindow.h"
#include "Desktop.h"
#include "HelvaneUI/foundation/Fonts.h"
#include "Platform/defaults/Defaults.h"
#include "Platform/keychain/MemoryKeyStore.h"
#include "WindowFrames.h"
#include "support/Artefacts.h"
#include "support/EventLoop.h"
#include "support/QmlLoading.h"

#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <iostream>
#include <memory>

using namespace std::chrono_literals;
using windowframes::onScreen;

namespace {

QQuickItem* firstNamed(QQuickItem* under, const QString& name) {
    for (QQuickItem* child : under->childItems()) {
        if (child->objectName() == name && child->isVisible()) {
            return child;
        }
        if (QQuickItem* found = firstNamed(child, name)) {
            return found;
        }
    }
    return nullptr;
}

double middleOf(const QQuickItem* item) {
    return item->mapToScene(QPointF(0, item->height() / 2)).y();
}

class SetupCardByHand : public ::testing::Test {
protected:
    static void SetUpTestSuite() { windowframes::drawWithOpenGL(); }

    void SetUp() override {
        const QString managed = desktop.startWindowManager();
        ASSERT_TRUE(managed.isEmpty()) << managed.toStdString();
        ASSERT_TRUE(Fonts::loadBundledFamily().ok());
        platform::KeyStore::setShared(&keys);
        // The program's hooks: the tidy card, with the works' own row.
        PrompterHost::tidy = true;
        PrompterHost::myVoice = true;
        PrompterHost::choices = [] { return QList<PrompterModel>{PrompterModel::haiku, PrompterModel::sonnet}; };
        PrompterHost::title = [](PrompterModel) { return std::nullopt; };
        PrompterHost::workRow = [this](Prompter&) { return PrompterHost::View{WorkWindow::rowView(), &row}; };
        prompter.restore();
        prompter.setLanguages(QStringLiteral("en-US"), std::nullopt);
        prompter.setShown(true);
    }
    void TearDown() override {
        window.reset();
        PrompterHost::tidy = tidy;
        PrompterHost::myVoice = myVoice;
        PrompterHost::choices = choices;
        PrompterHost::title = title;
        PrompterHost::workRow = workRow;
        platform::KeyStore::setShared(nullptr);
    }

    // The prompter's panel view in a window of its own, shown and drawn.
    void open() {
        // The pointer rests away from the card, so no tooltip of a chip
        // left under it by an earlier window shows.
        desktop.moveTo(desktop.screen().bottomRight() - QPoint(2, 2));
        window = std::make_unique<QQuickWindow>();
        window->setTitle(QStringLiteral("Setup card"));
        window->resize(900, 340);
        window->setColor(QColor(0x30, 0x30, 0x30));
        QQmlComponent component(engine.get(),
                                QUrl(QStringLiteral("qrc:/qt/qml/Cuewell/prompter/views/PrompterView.qml")),
                                QQmlComponent::PreferSynchronous);
        ASSERT_TRUE(component.isReady()) << component.errorString().toStdString();
        auto* view = qobject_cast<QQuickItem*>(
            component.createWithInitialProperties({{QStringLiteral("model"), QVariant::fromValue(&viewModel)}}));
        ASSERT_TRUE(view) << component.errorString().toStdString();
        view->setParent(window->contentItem());
        view->setParentItem(window->contentItem());
        view->setSize(QSizeF(window->size()));
        window->setPosition(40, 40);
        window->show();
        ASSERT_TRUE(testsupport::runUntil([&] { return window->isExposed() && window->isActive(); }, 20s));
        drawnTwice();
    }
    QQuickItem* named(const char* name) const { return firstNamed(window->contentItem(), QString::fromLatin1(name)); }
    void drawnTwice() { windowframes::drawnTwice(*window); }
    // Once no animation of the card runs any more.
    void settled() {
        ASSERT_TRUE(testsupport::runUntil(
            [&] {
                drawnTwice();
                const QImage one = desktop.picture();
                drawnTwice();
                return one == desktop.picture();
            },
            20s));
    }
    QString keep(const QString& name) {
        settled();
        const QString path = testsupport::artefactPath(QStringLiteral("works"), name);
        EXPECT_TRUE(desktop.picture().copy(window->geometry()).save(path));
        std::cout << "picture: " << path.toStdString() << std::endl;
        return path;
    }
    // The chip of that work's name.
    QQuickItem* chipOf(const QString& label) const {
        QList<QQuickItem*> found;
        const std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
            if (item->objectName() == QLatin1String("chip") && item->isVisible()) {
                found.append(item);
            }
            for (QQuickItem* child : item->childItems()) {
                walk(child);
            }
        };
        walk(window->contentItem());
        for (QQuickItem* chip : found) {
            if (QQuickItem* text = firstNamed(chip, QStringLiteral("chipLabel"));
                text && text->property("text").toString() == label) {
                return chip;
            }
        }
        return nullptr;
    }

    bool tidy = PrompterHost::tidy;
    bool myVoice = PrompterHost::myVoice;
    decltype(PrompterHost::choices) choices = PrompterHost::choices;
    decltype(PrompterHost::title) title = PrompterHost::title;
    decltype(PrompterHost::workRow) workRow = PrompterHost::workRow;

    walk::Desktop desktop;
    platform::MemoryKeyStore keys;
    QTemporaryDir dir;
    platform::Defaults defaults{dir.filePath("defaults.conf")};
    Prompter prompter{defaults};
    PrompterWorkSession session{prompter};
    Works works{defaults, session, nullptr};
    WorkRowModel row{works};
    PrompterViewModel viewModel{prompter};
    std::unique_ptr<QQmlEngine> engine = testsupport::makeQmlEngine();
    std::unique_ptr<QQuickWindow> window;
};

}  // namespace

// A brief typed on the card with no work picked, then a work's chip
// clicked: the card shows the work's own (empty) brief and says, under the
// chips, that the typed one is kept and which click brings it back; that
// click brings it back word for word and the line goes.
TEST_F(SetupCardByHand, ABriefSwappedOutByAChipIsSaidToBeKeptAndComesBackWhole) {
    const QUuid ferlo = works.make();
    works.change(ferlo, [](Work& work) { work.name = "Ferlo"; });
    const QUuid harborstead = works.make();
    works.change(harborstead, [](Work& work) { work.name = "Harborstead"; });
    open();
    ASSERT_TRUE(named("briefEditor"));
    EXPECT_FALSE(named("workNote")) << "no line while nothing is put away";

    const QString typed = QStringLiteral("Pricing call with Acme: hold the price, offer a May start.");
    desktop.click(onScreen(named("briefEditor")).center());
    desktop.type(typed);
    ASSERT_TRUE(testsupport::runUntil([&] { return prompter.brief() == typed; }, 20s))
        << prompter.brief().toStdString();
    keep(QStringLiteral("setup-card-brief-typed"));

    ASSERT_TRUE(chipOf("Ferlo"));
    desktop.click(onScreen(chipOf("Ferlo")).center());
    ASSERT_TRUE(testsupport::runUntil([&] { return works.current() == ferlo; }, 20s));
    EXPECT_EQ(prompter.brief(), "");
    QQuickItem* note = nullptr;
    ASSERT_TRUE(testsupport::runUntil([&] { return (note = named("workNote")) != nullptr; }));
    EXPECT_EQ(note->property("text").toString(), WorkTexts::briefKeptPlain("Ferlo"));
    EXPECT_LE(note->property("contentWidth").toDouble(), note->width() + 0.5) << "the line is read whole";
    keep(QStringLiteral("setup-card-brief-kept"));
    EXPECT_TRUE(walk::drawnIn(desktop.picture(), onScreen(note)));
    // The line lies between the chips and the brief, inside the card.
    QQuickItem* editor = named("briefEditor");
    ASSERT_TRUE(editor);
    EXPECT_LE(onScreen(chipOf("Ferlo")).bottom(), onScreen(note).top());
    EXPECT_LE(onScreen(note).bottom(), onScreen(editor).top());
    EXPECT_LE(onScreen(named("setupBody")).bottom(), window->geometry().bottom());

    desktop.click(onScreen(chipOf("Ferlo")).center());
    ASSERT_TRUE(testsupport::runUntil([&] { return works.current() == std::nullopt; }, 20s));
    EXPECT_EQ(prompter.brief(), typed) << "the typed brief is back word for word";
    ASSERT_TRUE(testsupport::runUntil([&] { return named("workNote") == nullptr; }));
    editor = named("briefEditor");
    ASSERT_TRUE(editor);
    ASSERT_TRUE(testsupport::runUntil([&] { return editor->property("text").toString() == typed; }))
        << editor->property("text").toString().toStdString();
    keep(QStringLiteral("setup-card-brief-back"));
}

// The tidy card's header with no status, a short one and one to three
// sentences: Start and close keep their size and their line, the header
// never grows, so the choices column keeps its place and "More settings"
// stays whole inside the card, and every status is read whole: on Start's
// line where it fits on one, else at the top of the left column.
TEST_F(SetupCardByHand, AStatusNeverStretchesTheHeaderOrPushesTheChoicesPastTheCard) {
    const QUuid ferlo = works.make();
    works.change(ferlo, [](Work& work) { work.name = "Ferlo"; });
    open();
    const QString sentence = QStringLiteral("Couldn't start the prompter's AI: Claude Code isn't signed in.");
    const struct {
        const char* name;
        QString status;
        bool beside;
    } cases[] = {
        {"none", QString(), true},
        {"short", QStringLiteral("Starting…"), true},
        {"one-sentence", sentence, true},
        {"two-sentences", sentence + u' ' + sentence, false},
        {"three-sentences", sentence + u' ' + sentence + u' ' + sentence, false},
    };
    std::optional<double> startAt;
    std::optional<double> bodyAt;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        prompter.setStatus(c.status.isEmpty() ? std::nullopt : std::optional<QString>(c.status));
        keep(QStringLiteral("setup-card-status-%1").arg(QString::fromLatin1(c.name)));
        QQuickItem* start = named("start");
        QQuickItem* close = named("close");
        QQuickItem* body = named("setupBody");
        QQuickItem* more = named("moreSettings");
        ASSERT_TRUE(start && close && body && more);
        EXPECT_GE(start->width(), start->implicitWidth() - 0.5) << "Start is squeezed";
        EXPECT_GE(close->width(), close->implicitWidth() - 0.5) << "close is squeezed";
        EXPECT_LE(onScreen(close).right(), window->geometry().right());
        const double bodyTop = body->mapToScene(QPointF(0, 0)).y();
        std::cout << c.name << ": Start's middle " << middleOf(start) << ", the body's top " << bodyTop << std::endl;
        if (!startAt) {
            startAt = middleOf(start);
            bodyAt = bodyTop;
        }
        EXPECT_NEAR(middleOf(start), *startAt, 0.5) << "the status moved Start";
        EXPECT_NEAR(bodyTop, *bodyAt, 0.5) << "the status stretched the header";
        EXPECT_LE(more->mapToScene(QPointF(0, more->height())).y(), bodyTop + body->height() + 0.5)
            << "More settings is cut by the card's end";
        if (!c.status.isEmpty()) {
            QQuickItem* said = named("status");
            ASSERT_TRUE(said);
            EXPECT_EQ(said->property("text").toString(), c.status);
            EXPECT_FALSE(said->property("truncated").toBool()) << "the status is cut";
            EXPECT_LE(said->property("contentWidth").toDouble(), said->width() + 0.5);
            EXPECT_LE(said->property("contentHeight").toDouble(), said->height() + 0.5);
            EXPECT_TRUE(walk::drawnIn(desktop.picture(), onScreen(said)));
            const int lines = said->property("lineCount").toInt();
            std::cout << c.name << ": the status in " << lines << " line(s), " << said->width() << " wide" << std::endl;
            if (c.beside) {
                EXPECT_EQ(lines, 1);
                EXPECT_NEAR(middleOf(said), middleOf(start), 1.5) << "a status that fits stays on Start's line";
            } else {
                QQuickItem* workRow = named("workRow");
                ASSERT_TRUE(workRow);
                EXPECT_GE(said->mapToScene(QPointF(0, 0)).y(), bodyTop - 0.5);
                EXPECT_LE(said->mapToScene(QPointF(0, said->height())).y(), workRow->mapToScene(QPointF(0, 0)).y())
                    << "the status lies over the work row";
            }
        }
    }
}
