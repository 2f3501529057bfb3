// The secret card: its title, vault label and hint, a value handed on once
// exactly as typed and the field emptied, drops of files (only the first,
// on the next turn of the event loop), the drop zone's two looks, both
// looks drawn, and in a real window a click anywhere in the zone and a
// typed value that reaches the host and never the log.

#include "Desktop.h"
#include "FocusWalk.h"
#include "OffscreenWindow.h"

#include "HelvaneUI/bubbles/SecretCard.h"
#include "Platform/log/AppLog.h"
#include "support/Artefacts.h"
#include "support/EventLoop.h"
#include "support/QmlLoading.h"
#include "support/SceneStill.h"
#include "support/WarningGuard.h"

#include <QFile>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Id and key name are fixed, so a test varies only the purpose and the hint. The name is what the
// card shows after "vault:".
SecretPrompt promptOf(QString purpose, std::optional<QString> hint = std::nullopt) {
    return {u"p1"_s, u"STRIPE_KEY"_s, std::move(purpose), std::move(hint)};
}

// What the host was handed.
struct Handed {
    QStringList values;
    QList<QUrl> files;
    int chosen = 0;
    int cancelled = 0;

    // The four functions hold a pointer to this object, so a Handed has to stay where it is and
    // outlive the cards given its actions.
    SecretCard::Actions actions() {
        return {[this](const QString& value) { values.append(value); },
                [this](const QUrl& file) { files.append(file); }, [this] { ++chosen; }, [this] { ++cancelled; }};
    }
};

// A stand-in for the view's field: an object with a text.
class Field : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString text MEMBER text)

public:
    // The property and this member are one storage, so a test can set the text directly and see
    // the card's clearing of it. Q_OBJECT in a .cpp file also needs the .moc include at its end.
    QString text;
};

}  // namespace

TEST(SecretCard, TitleVaultAndHint) {
    Handed handed;
    EXPECT_EQ(SecretCard(promptOf({}), handed.actions()).title(), u"Your AI needs a key");
    const SecretCard card(promptOf(u"To take payments in the shop"_s, u"It starts with sk_"_s), handed.actions());
    EXPECT_EQ(card.title(), u"To take payments in the shop");
    EXPECT_EQ(card.vault(), u"vault:STRIPE_KEY");
    EXPECT_EQ(card.hint(), u"It starts with sk_");
    // An empty hint and no hint at all read the same from outside, so a view need test only for
    // emptiness.
    EXPECT_TRUE(SecretCard(promptOf({}, u""_s), handed.actions()).hint().isEmpty());
    EXPECT_TRUE(SecretCard(promptOf({}), handed.actions()).hint().isEmpty());
    EXPECT_EQ(SecretCardLooks::footer(), u"Stored in your desktop keyring. Your AI never sees the value.");
}

TEST(SecretCard, AValueIsHandedOnOnceAsTypedAndTheFieldEmptied) {
    Handed handed;
    SecretCard card(promptOf({}), handed.actions());
    Field field;
    card.submitFrom(&field);
    EXPECT_TRUE(handed.values.isEmpty()) << "an empty field hands nothing on";

    field.text = u"   "_s;
    // Three spaces are a value like any other; only an empty text is refused.
    card.submitFrom(&field);
    EXPECT_EQ(handed.values, QStringList{u"   "_s}) << "not trimmed";
    EXPECT_TRUE(field.text.isEmpty());
    // The submit before this one emptied the field, so this one meets the empty case and the count
    // stays at 1.
    card.submitFrom(&field);
    EXPECT_EQ(handed.values.size(), 1);

    field.text = u"sk_live_1"_s;
    // cancel() is not passed the field: the host is told and the text stays put.
    card.cancel();
    EXPECT_EQ(handed.cancelled, 1);
    EXPECT_EQ(field.text, u"sk_live_1") << "Cancel leaves the value";
}

TEST(SecretCard, OnlyTheFirstDroppedFileIsHandedOnAndOnTheNextTurn) {
    Handed handed;
    SecretCard card(promptOf({}), handed.actions());
    EXPECT_FALSE(card.drop({})) << "a drop of nothing is refused";

    const QList<QUrl> three{QUrl::fromLocalFile(u"/tmp/a.png"_s), QUrl::fromLocalFile(u"/tmp/b.txt"_s),
                            QUrl::fromLocalFile(u"/tmp/c.txt"_s)};
    EXPECT_TRUE(card.carriesFile(three));
    EXPECT_TRUE(card.drop(three));
    EXPECT_TRUE(handed.files.isEmpty()) << "handed on later, not during the drop";
    // Runs the queued hand-over; until then the drop has only been accepted.
    testsupport::drainEvents();
    EXPECT_EQ(handed.files, QList<QUrl>{QUrl::fromLocalFile(u"/tmp/a.png"_s)}) << "any type, only the first, once";

    const QList<QUrl> web{QUrl(u"https://example.com/key.txt"_s)};
    EXPECT_FALSE(SecretCard::carriesFile(web));
    // The return value says that the drop was taken, not that a file will follow: a list that
    // starts with a web address is accepted, and the local file behind it is not used instead. The
    // earlier count of 1 must therefore stand.
    EXPECT_TRUE(card.drop({QUrl(u"https://example.com/key.txt"_s), QUrl::fromLocalFile(u"/tmp/b.txt"_s)}));
    testsupport::drainEvents();
    EXPECT_EQ(handed.files.size(), 1) << "a first item that is no local file hands nothing on";
}

TEST(SecretCard, TheDropZoneShowsADragThatCarriesAFile) {
    Handed handed;
    SecretCard card(promptOf({}), handed.actions());
    EXPECT_EQ(card.dropText(), u"Or drop the .txt that holds it here — or choose a file");
    card.setTargeted(true);
    EXPECT_EQ(card.dropText(), u"Drop to store it");
    card.drop({QUrl::fromLocalFile(u"/tmp/a.txt"_s)});
    EXPECT_FALSE(card.targeted()) << "the first look returns after a drop";
    // The drop's hand-over is still queued; it is run here while the card and the lists it fills
    // exist.
    testsupport::drainEvents();
}

namespace {

using Scheme = platform::DesktopAppearance::ColorScheme;

// One row of the parameter table: the name ends up in the test's name and the picture's file name,
// the other two set the window's environment.
struct SecretLook {
    const char* name;
    Scheme scheme;
    bool isStatic;
};

class EverySecretCard : public ::testing::TestWithParam<SecretLook> {};

}  // namespace

TEST_P(EverySecretCard, DrawsBothLooks) {
    Handed handed;
    SecretCard plain(promptOf({}), handed.actions());
    SecretCard hinted(promptOf(u"To take payments in the shop; the key the dashboard shows under Developers"_s,
                               u"It starts with sk_live_ and is on the API keys page"_s),
                      handed.actions());
    // One picture so covers the zone at rest and under a drag, as well as a card with a hint and
    // one without.
    hinted.setTargeted(true);
    OffscreenWindow scene("Rectangle { anchors.fill: parent; color: Environment.palette.background }\n"
                          "Column { x: 10; y: 0; spacing: 6\n"
                          "  SecretCardView { objectName: \"plain\"; width: 360 }\n"
                          "  SecretCardView { objectName: \"hinted\"; width: 360 } }",
                          380, 440, {true, GetParam().scheme, GetParam().isStatic, false});
    scene.find("plain")->setProperty("card", QVariant::fromValue(&plain));
    scene.find("hinted")->setProperty("card", QVariant::fromValue(&hinted));
    scene.grab();
    // The hint item exists in both views; an absent hint hides it instead of leaving it out, so
    // the test asks for visibility.
    EXPECT_FALSE(drawnItemsNamed(scene.find("plain"), u"secretHint"_s).value(0)->isVisible());
    EXPECT_TRUE(drawnItemsNamed(scene.find("hinted"), u"secretHint"_s).value(0)->isVisible());
    auto* save = drawnItemsNamed(scene.find("plain"), u"secretSave"_s).value(0);
    ASSERT_TRUE(save);
    EXPECT_FALSE(save->isEnabled()) << "\"Save\" waits for a value";
    EXPECT_EQ(save->opacity(), 0.45) << "and looks it";

    // The renderer is part of the file name so that a run with OpenGL and one without do not
    // overwrite each other's pictures.
    const QString renderer = OffscreenWindow::drawsWithOpenGL() ? u"opengl"_s : u"software"_s;
    EXPECT_TRUE(scene.grab().save(testsupport::artefactPath(
        u"helvaneui-bubbles"_s, u"secret-cards-%1-%2"_s.arg(QString::fromLatin1(GetParam().name), renderer))));
    // Parts the views from the cards and lets what that sets off finish while cards and window
    // still exist.
    scene.find("plain")->setProperty("card", QVariant());
    scene.find("hinted")->setProperty("card", QVariant());
    testsupport::drainEvents();
}

// The names become part of the test names, so they must differ from each other and hold no spaces
// or punctuation.
INSTANTIATE_TEST_SUITE_P(Looks, EverySecretCard,
                         ::testing::Values(SecretLook{"darkLive", Scheme::dark, false},
                                           SecretLook{"darkStatic", Scheme::dark, true},
                                           SecretLook{"lightLive", Scheme::light, false},
                                           SecretLook{"lightStatic", Scheme::light, true}),
                         [](const auto& info) { return std::string(info.param.name); });

namespace {

// The card in a real window on the test's own X server under openbox.
class SecretCardWindow : public ::testing::Test {
protected:
    void SetUp() override {
        // An empty text means the window manager is running; otherwise it is the message to fail
        // with.
        const QString started = desktop.startWindowManager();
        ASSERT_TRUE(started.isEmpty()) << started.toStdString();
        ASSERT_TRUE(logFolder.isValid());
        // The log is turned to the test's own file before the card is made, so what is logged from
        // then on can be searched.
        AppLog::useFile(logFolder.filePath(u"app.log"_s));

        card = std::make_unique<SecretCard>(promptOf(u"To take payments"_s), handed.actions());
        view = std::make_unique<QQuickView>(engine.get(), nullptr);
        view->setTitle(u"Secret card"_s);
        view->resize(380, 240);
        view->setResizeMode(QQuickView::SizeRootObjectToView);
        WindowEnvironment* environment = WindowEnvironment::of(view.get());
        environment->setThemed(true);
        environment->setColorScheme(Scheme::dark);
        view->setColor(environment->palette().background);
        QQmlComponent component(engine.get());
        component.setData("import QtQuick\nimport HelvaneUI\nItem { SecretCardView { objectName: \"card\"; x: 10; "
                          "width: 360 } }\n",
                          QUrl(u"qrc:/test/SecretWindow.qml"_s));
        auto* root = qobject_cast<QQuickItem*>(component.create());
        ASSERT_TRUE(root) << qPrintable(component.errorString());
        view->setContent(QUrl(), &component, root);
        root->findChild<QObject*>(u"card"_s)->setProperty("card", QVariant::fromValue(card.get()));
        view->show();
        // Being exposed is not enough: the window manager decides where the window stands, and the
        // clicks are worked out from that place.
        ASSERT_TRUE(
            testsupport::runUntil([&] { return view->isExposed() && desktop.windowPlace(view->title()).isValid(); }));
    }
    void TearDown() override {
        // The view goes first, while the card it shows and the engine it runs on are still there.
        // The log is then turned away from logFolder before that folder is removed with the
        // fixture.
        view.reset();
        AppLog::useFile({});
    }

    QQuickItem* item(const char* name) const {
        return drawnItemsNamed(view->rootObject(), QString::fromLatin1(name)).value(0);
    }
    // From item to window and from window to screen, since the clicks are sent in screen
    // coordinates.
    QPoint onScreen(QQuickItem* of, QPointF at) const { return view->mapToGlobal(of->mapToScene(at).toPoint()); }
    // Waits until the item stands where it will be clicked.
    void waitDrawn() {
        QImage before;
        ASSERT_TRUE(testsupport::runUntil([&] {
            // Two equal pictures in a row count as at rest; the first has nothing to be compared
            // with and never passes.
            const QImage now = desktop.picture();
            const bool same = !before.isNull() && now == before;
            before = now;
            return same;
        }));
    }

    // The order of these members matters, as they are destroyed from the last up: the view before
    // its engine, the card before the Handed its functions point to, and the desktop last of all.
    walk::Desktop desktop;
    QTemporaryDir logFolder;
    Handed handed;
    std::unique_ptr<SecretCard> card;
    std::unique_ptr<QQmlEngine> engine = testsupport::makeQmlEngine();
    std::unique_ptr<QQuickView> view;
};

}  // namespace

TEST_F(SecretCardWindow, AClickAnywhereInTheZoneChoosesAFile) {
    waitDrawn();
    QQuickItem* zone = item("secretDrop");
    ASSERT_TRUE(zone);
    // Two opposite corners, 3 in from the edges, and a point on the middle line, so a clickable
    // part smaller than the zone itself is noticed.
    const QList<QPointF> points{{3, 3}, {zone->width() - 3, zone->height() - 3}, {zone->width() / 2, 19}};
    for (const QPointF& at : points) {
        // Each click is waited for before the next, so a count that rises by one can be put down
        // to that click.
        const int before = handed.chosen;
        desktop.click(onScreen(zone, at));
        EXPECT_TRUE(testsupport::runUntil([&] { return handed.chosen == before + 1; }))
            << "a click at " << at.x() << ", " << at.y();
    }
    EXPECT_TRUE(desktop.picture().save(testsupport::artefactPath(u"helvaneui-bubbles"_s, u"secret-window"_s)));
}

TEST_F(SecretCardWindow, ATypedValueReachesTheHostAndNeverTheLog) {
    waitDrawn();
    QQuickItem* field = item("secretField");
    ASSERT_TRUE(field);
    const QString secret = u"sk-live-7Qx93Vb"_s;
    desktop.click(onScreen(field, {field->width() / 2, field->height() / 2}));
    // Keys go to whatever has the focus; typing before the click has taken effect could lose the
    // first letters.
    ASSERT_TRUE(testsupport::runUntil([&] { return field->hasActiveFocus(); }));
    QQuickItem* save = item("secretSave");
    const QRect saveOnScreen(onScreen(save, {0, 0}), save->size().toSize());
    // Taken before typing, to tell the pressable look from later.
    const QImage disabled = desktop.picture().copy(saveOnScreen);
    desktop.type(secret);
    // The keys travel through the X server and arrive one by one, so the whole text is waited for.
    ASSERT_TRUE(testsupport::runUntil([&] { return field->property("text").toString() == secret; }));
    EXPECT_TRUE(item("secretSave")->isEnabled());
    // The picture is kept once the window shows the value typed: "Save"
    // is drawn pressable then.
    QImage typed;
    EXPECT_TRUE(testsupport::runUntil([&] {
        typed = desktop.picture();
        return typed.copy(saveOnScreen) != disabled;
    }));
    desktop.key(u"Return"_s);
    ASSERT_TRUE(testsupport::runUntil([&] { return !handed.values.isEmpty(); }));
    EXPECT_EQ(handed.values, QStringList{secret});
    EXPECT_TRUE(field->property("text").toString().isEmpty());
    EXPECT_TRUE(testsupport::runUntil([&] { return !item("secretSave")->isEnabled(); }));
    EXPECT_TRUE(typed.save(testsupport::artefactPath(u"helvaneui-bubbles"_s, u"secret-typed"_s)));

    {
        // Announces the warning as expected for this block. A line known to be logged shows that
        // the file is in use; without it an empty log would pass the check for the secret.
        testsupport::ExpectWarning expected(u"a line the log must hold"_s);
        qWarning("secret card test: a line the log must hold");
    }
    // Lines may still be waiting to be written, so the file is read only after this.
    AppLog::flush();
    QFile log(logFolder.filePath(u"app.log"_s));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QByteArray written = log.readAll();
    EXPECT_TRUE(written.contains("a line the log must hold")) << "the log was written";
    EXPECT_FALSE(written.contains(secret.toUtf8()));
}

// The card worked from the keyboard alone: Tab reaches the field, the zone
// and "Cancel" in order, and "Save" once a value is typed; each button the
// keyboard is on shows its ring on the screen, the field its caret, and
// Space on "Save" hands the value over.
TEST_F(SecretCardWindow, TabReachesTheFieldSaveTheZoneAndCancelInOrderAndSaveTakesSpace) {
    waitDrawn();
    view->requestActivate();
    // Keyboard input goes to the active window, so the walk must not begin sooner.
    ASSERT_TRUE(testsupport::runUntil([&] { return view->isActive(); }));
    const QRect window(view->mapToGlobal(QPoint(0, 0)), view->size());
    // The window as drawn once it shows the last key's change (a frame
    // drawn after it came to rest, so a busy machine's late frame is not
    // missed); a caret that blinks is caught between two blinks.
    int shot = 0;
    auto picture = [&] {
        EXPECT_TRUE(testsupport::settle(*view));
        QImage before;
        QImage now;
        EXPECT_TRUE(testsupport::runUntil([&] {
            now = desktop.picture().copy(window);
            const bool same = !before.isNull() && now == before;
            before = now;
            return same;
        }));
        now.save(testsupport::artefactPath(u"helvaneui-bubbles"_s, u"secret-tab-%1"_s.arg(shot++)));
        return now;
    };
    auto pressTab = [&] { desktop.key(u"Tab"_s); };
    auto names = [](const QList<focuswalk::Stop>& stops) {
        QStringList reached;
        for (const focuswalk::Stop& stop : stops) {
            reached << stop.name;
        }
        return reached;
    };

    // Taken before the first Tab; the caret check below compares with it.
    const QImage start = picture();
    // "Save" takes no keyboard while there is nothing to save.
    const QList<focuswalk::Stop> empty = focuswalk::walk(*view, pressTab, picture);
    EXPECT_EQ(names(empty), (QStringList{u"secretField"_s, u"secretDrop"_s, u"secretCancel"_s}));
    focuswalk::expectRingsAtEveryStop(empty, {});

    // Goes back to the field, which the typing below and the order of the second walk both depend
    // on.
    QQuickItem* input = focuswalk::tabToField(*view, pressTab, u"secretField"_s);
    ASSERT_TRUE(input) << "Tab never reaches the field";
    // Uses plain crops of the screen, not picture(), so looking for a blinking caret does not wait
    // for stillness or save a file each time.
    EXPECT_TRUE(focuswalk::caretShown(
        input, [&] { return desktop.picture().copy(window); }, start));
    const QString secret = u"sk-live-7Qx93Vb"_s;
    desktop.type(secret);
    ASSERT_TRUE(testsupport::runUntil([&] { return input->property("text").toString() == secret; }));

    // From the field on: "Save", the zone, "Cancel" and the field again;
    // the walk ends on "Save", the first it reached.
    const QList<focuswalk::Stop> typed = focuswalk::walk(*view, pressTab, picture);
    EXPECT_EQ(names(typed), (QStringList{u"secretSave"_s, u"secretDrop"_s, u"secretCancel"_s, u"secretField"_s}));
    focuswalk::expectRingsAtEveryStop(typed, {});
    // Space acts on the item with the focus, so the walk's end on "Save" is made sure of first.
    ASSERT_EQ(view->activeFocusItem(), item("secretSave"));
    desktop.key(u"space"_s);
    ASSERT_TRUE(testsupport::runUntil([&] { return !handed.values.isEmpty(); }));
    EXPECT_EQ(handed.values, QStringList{secret});
    // The Tab presses went over the drop zone as well; merely passing it must not count as
    // choosing.
    EXPECT_EQ(handed.chosen, 0) << "no key chose a file";
}

#include "SecretCardTest.moc"
