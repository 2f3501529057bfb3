// The speaking-style and languages sections drawn in real windows: each
// way and phase, live and still, with no QML warning; a click on the
// picker slides its pill, and a search typed into a language list picks
// with Return.

#include "SetupScene.h"
#include "TalkFixture.h"

#include "Cuewell/settings/views/Look.h"
#include "Cuewell/style/views/LanguagesModel.h"
#include "Cuewell/style/views/StyleSizes.h"
#include "Cuewell/style/views/TalkViewModel.h"
#include "HelvaneUI/foundation/SymbolInk.h"

#include <QFont>
#include <QTest>

#include <algorithm>

using styletests::TalkFixture;
using namespace std::chrono_literals;

namespace {

// Pixels drawn in the look's text colour.
int litPixels(const QImage& picture) {
    int lit = 0;
    // Looks at every second pixel in both directions, about a quarter of the picture, so a count
    // of 20 stands for roughly 80 pixels of text.
    for (int y = 0; y < picture.height(); y += 2) {
        for (int x = 0; x < picture.width(); x += 2) {
            lit += nearColour(picture.pixelColor(x, y), Look::text(), 24) ? 1 : 0;
        }
    }
    return lit;
}

// Types a text into the focused item of a window, key by key.
void typeInto(QWindow* window, const QString& text) {
    for (const QChar c : text) {
        // toLatin1 gives 0 for a character outside Latin-1, so the texts passed in must stay
        // within it.
        QTest::keyClick(window, c.toLatin1());
    }
    // Lets pending events run, so the caller's next check sees the result of the last key.
    testsupport::drainEvents();
}

}  // namespace

TEST_F(TalkFixture, EveryWayAndPhaseDrawsLiveAndStill) {
    struct Case {
        const char* name;
        // Runs before the page and its window are built, so the view has to draw the state from
        // its first frame and not only react to a change.
        std::function<void(TalkFixture&)> state;
        const char* shown;
    };
    const Case cases[] = {
        {"say-idle", [](TalkFixture&) {}, "topic"},
        {"say-recording",
         [](TalkFixture& f) {
             f.recording();
             // Sound is played before the clock moves on: five seconds without any would change
             // the status to the one about a silent microphone.
             f.plays(0.05F, 4);
             f.hears(QStringLiteral("so I was saying that the week went well and the launch is on track"));
             f.advance(7s);
         },
         "heard"},
        {"say-writing",
         [](TalkFixture& f) {
             f.linked = {PrompterModel::haiku};
             f.recording();
             // 30 words are past the 25 at which the card says the speaker may stop, so finish()
             // has enough text to work on.
             f.hears(f.wordsOf(30));
             f.model->finish();
         },
         "sayCard"},
        {"ask", [](TalkFixture& f) { f.model->setWay(TalkModel::Way::Ask); }, "question"},
        {"write",
         [](TalkFixture& f) {
             f.model->setWay(TalkModel::Way::Write);
             f.model->setTalk(QStringLiteral("Short sentences\nNo buzzwords"));
         },
         "writeSection"},
        {"result",
         [](TalkFixture& f) {
             // The long unbroken word gives the result something that can't wrap at a space, and
             // the last line is that of a suggested change. The way stays at Say: text alone
             // brings up the result.
             f.model->setTalk(QString(40, u'w') + QStringLiteral(" I talk plainly.\n") +
                              TalkChange(TalkChange::warmer).line());
         },
         "result"},
    };
    for (const bool still : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (still ? " still" : " live"));
            // All cases share one model, so each starts by undoing the last: a recording or
            // writing still going is cancelled first, then the way and the text are reset.
            model->cancel();
            model->setWay(TalkModel::Way::Say);
            model->setTalk(QString());
            c.state(*this);
            // The scene receives only a pointer to the page. The page is declared first so that it
            // is destroyed last, after the window that reads from it.
            TalkViewModel page(*model);
            SetupScene scene("TalkView { width: 560; talk: page }", {{"page", QVariant::fromValue(&page)}},
                             QSize(600, 560), SceneLook{platform::DesktopAppearance::ColorScheme::dark, still});
            QQuickItem* shown = scene.find(c.shown);
            ASSERT_TRUE(shown);
            EXPECT_TRUE(shown->isVisible());
            const QImage picture = scene.grab();
            SetupScene::keep(picture, QStringLiteral("talk-") + c.name + (still ? "-still" : "-live"));
            EXPECT_GT(litPixels(picture), 20);
            // The round button goes by another name while recording. The card is hidden in some
            // ways, and then there is no drawn disc to check.
            if (QQuickItem* disc = scene.find(model->phase() == TalkModel::Phase::Recording ? "disc" : "pearlDisc");
                disc && scene.find("sayCard")->isVisible()) {
                // The disc is drawn: its edge is neither the card nor the window.
                const QRectF place(disc->mapToScene(QPointF(0, 0)), disc->size());
                // Samples 6 px in from the left edge at half height, away from the symbol in the
                // middle.
                const QColor edge = picture.pixelColor(int(place.left() + 6), int(place.center().y()));
                EXPECT_FALSE(nearColour(edge, Look::card(), 12)) << edge.name().toStdString();
                EXPECT_FALSE(nearColour(edge, Look::window(), 12)) << edge.name().toStdString();
            }
        }
    }
}

TEST_F(TalkFixture, APickerClickSlidesThePillAndTypingReachesTheStyle) {
    TalkViewModel page(*model);
    SetupScene scene("TalkView { width: 560; talk: page }", {{"page", QVariant::fromValue(&page)}}, QSize(600, 520));
    QQuickItem* pill = scene.find("pill");
    ASSERT_TRUE(pill);
    // Taken before the click, as the slide is measured against it.
    const double start = pill->x();
    scene.click(scene.find("way2"));
    EXPECT_EQ(model->way(), TalkModel::Way::Write);
    // The model changes way at once, but the pill is animated and gets there over several frames,
    // so its place has to be waited for.
    ASSERT_TRUE(testsupport::runUntil([&] { return pill->x() > start + 100; })) << "the pill did not slide";
    QQuickItem* editor = scene.find("styleEditor");
    ASSERT_TRUE(editor && editor->isVisible());
    QQuickItem* hint = scene.find("styleHint");
    ASSERT_TRUE(hint && hint->isVisible());
    // Read while the hint is showing; it hides as soon as there is text.
    const double hintLeft = hint->mapToScene(QPointF(0, 0)).x();
    // typeInto sends its keys to the window, which hands them to the focused item, so the editor
    // needs the focus first.
    editor->forceActiveFocus();
    typeInto(scene.window(), "I keep it short");
    EXPECT_FALSE(hint->isVisible());
    // The typed text starts where the hint did.
    QRectF caret;
    // The editor is known here only as a QQuickItem, so its method is called by name. Position 0
    // is the caret before the first letter, in the editor's own coordinates, which is why it is
    // mapped to the scene before the comparison.
    ASSERT_TRUE(QMetaObject::invokeMethod(editor, "positionToRectangle", Q_RETURN_ARG(QRectF, caret), Q_ARG(int, 0)));
    EXPECT_NEAR(editor->mapToScene(caret.topLeft()).x(), hintLeft, 0.5);
    // No button saves the text: typing alone carries it to the prompter and to the stored setting.
    EXPECT_EQ(prompter.talk(), "I keep it short");
    EXPECT_EQ(defaults.string("prompter.talk"), "I keep it short");
}

TEST_F(TalkFixture, TheLanguagesSectionDrawsAndItsListPicksWithReturn) {
    LanguagesModel languages(prompter);
    for (const bool still : {false, true}) {
        SetupScene scene("LanguagesView { width: 560; languages: section }",
                         {{"section", QVariant::fromValue(&languages)}}, QSize(600, 520),
                         SceneLook{platform::DesktopAppearance::ColorScheme::dark, still});
        // The row about cues has a use only with a second language, and none is set yet.
        EXPECT_FALSE(scene.find("cuesRow")->isVisible());
        const QImage picture = scene.grab();
        SetupScene::keep(picture, still ? QStringLiteral("languages-still") : QStringLiteral("languages-live"));
        EXPECT_GT(litPixels(picture), 20);
    }
    SetupScene scene("LanguagesView { width: 560; languages: section }", {{"section", QVariant::fromValue(&languages)}},
                     QSize(600, 620));
    scene.click(scene.find("otherButton"));
    QQuickItem* search = nullptr;
    // The field doesn't exist until the list opens, so it is looked up again on each pass, and the
    // null check comes before the focus is asked for. Typing before it has the focus would lose
    // the keys.
    ASSERT_TRUE(testsupport::runUntil([&] {
        search = scene.find("languageSearch");
        return search && search->hasActiveFocus();
    })) << "the list's search field has no keyboard";
    // The plain spelling is enough to find Turkish, though the language's own name is written
    // Türkçe.
    typeInto(scene.window(), "Turk");
    SetupScene::keep(scene.grab(), QStringLiteral("languages-list"));
    QTest::keyClick(scene.window(), Qt::Key_Return);
    EXPECT_EQ(prompter.other(), "tr-TR");
    // Choosing another language is what brings up the cues row, and the view may need a few events
    // to show it.
    ASSERT_TRUE(testsupport::runUntil([&] { return scene.find("cuesRow")->isVisible(); }));
    // A closed list takes its search field out of the scene, so it must not be found at all, not
    // even hidden.
    EXPECT_FALSE(scene.find("languageSearch")) << "the list stayed open";
}

// The up-down chevron at the end of each language button reads as two
// chevrons: the icon set draws them over a third of its box's width, so a
// small symbol came out 3 px wide with lines under a pixel, a faint smudge.
// Its ink is now as tall as a symbol's frame, the two chevrons as wide as
// the icon's proportion keeps them (10 of its units across for 16 down),
// with one gap between them, in the faint ink.
TEST_F(TalkFixture, TheLanguageButtonsChevronSpansItsFrame) {
    LanguagesModel languages(prompter);
    SetupScene scene("LanguagesView { width: 560; languages: section }", {{"section", QVariant::fromValue(&languages)}},
                     QSize(600, 520));
    const QImage picture = scene.grab();
    // Items are measured in logical units and the grabbed picture in device pixels. Positions are
    // multiplied by this ratio to look into the picture, and measured lengths are divided by it to
    // compare them with sizes.
    const qreal ratio = picture.devicePixelRatio();
    for (const char* name : {"mineButton", "otherButton"}) {
        SCOPED_TRACE(name);
        QQuickItem* button = scene.find(name);
        ASSERT_TRUE(button);
        QQuickItem* chevron = button->findChild<QQuickItem*>(QStringLiteral("chevron"));
        ASSERT_TRUE(chevron);
        EXPECT_DOUBLE_EQ(chevron->width(), StyleSizes::chevronSize);
        EXPECT_DOUBLE_EQ(chevron->height(), StyleSizes::chevronSize);
        const QRectF frame = chevron->mapRectToScene(QRectF(0, 0, chevron->width(), chevron->height()));
        // Two pixels wider on each side than the frame, so that rounding down to whole pixels
        // doesn't cut off ink at the edge.
        const QRect inPicture(QPoint(int(frame.left() * ratio) - 2, int(frame.top() * ratio) - 2),
                              QPoint(int(frame.right() * ratio) + 2, int(frame.bottom() * ratio) + 2));
        SetupScene::keep(
            picture.copy(button->mapRectToScene(QRectF(0, 0, button->width(), button->height())).toAlignedRect()),
            QStringLiteral("language-button-%1").arg(QString::fromLatin1(name)));
        // The button's own fill, left of the chevron and clear of its text.
        const QColor fill = picture.pixelColor(inPicture.left() - 2, inPicture.center().y());
        // A pixel counts as ink when it is more than halfway from the fill to the faint colour in
        // grey value. With a fill of 40 and an ink of 140, 91 counts and 90 does not, which leaves
        // out the weak edges of smoothed lines. It works only for ink lighter than the fill.
        const auto inked = [&](int x, int y) {
            return qGray(picture.pixelColor(x, y).rgb()) - qGray(fill.rgb()) >
                   (qGray(Look::faint().rgb()) - qGray(fill.rgb())) / 2;
        };
        // The bounds start inside out, so the first inked pixel sets all four. With no ink they
        // would stay that way and mean nothing, hence the ASSERT on the count before they are
        // used.
        int left = inPicture.right();
        int right = inPicture.left();
        int top = inPicture.bottom();
        int bottom = inPicture.top();
        int ink = 0;
        for (int y = inPicture.top(); y <= inPicture.bottom(); ++y) {
            for (int x = inPicture.left(); x <= inPicture.right(); ++x) {
                if (inked(x, y)) {
                    ++ink;
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
            }
        }
        ASSERT_GT(ink, 0) << "no chevron drawn";
        const double tall = StyleSizes::chevronSize * SymbolInk::frame;
        // One unit of slack for the smoothed edges: a symbol 16 tall has to measure at least 9
        // across and 15 down.
        EXPECT_GE((right - left + 1) / ratio, tall * 10 / 16 - 1) << "too narrow";
        EXPECT_GE((bottom - top + 1) / ratio, tall - 1) << "too short";
        // An area, so the ratio is squared: at a ratio of 2, 80 device pixels make the 20 asked
        // for.
        EXPECT_GE(ink / (ratio * ratio), 20) << "too faint to read";
        // The gap between the upper chevron and the lower one.
        const int middle = (top + bottom) / 2;
        // The two chevrons mirror each other, so the middle row of the ink falls between them. One
        // inked pixel there means they touch.
        bool gap = true;
        for (int x = left; x <= right; ++x) {
            gap = gap && !inked(x, middle);
        }
        EXPECT_TRUE(gap) << "the two chevrons run together";
    }
}

TEST_F(TalkFixture, TheSayCardsLinksAreUnderlinedAndNoOtherLinkIs) {
    // Both settings are there to bring up links: the second language for otherLanguage, the text
    // for clearStyle.
    prompter.setLanguages(QStringLiteral("en-US"), QStringLiteral("tr-TR"));
    model->setTalk(QStringLiteral("I talk in short sentences."));
    TalkViewModel page(*model);
    SetupScene scene("TalkView { width: 560; talk: page }", {{"page", QVariant::fromValue(&page)}}, QSize(600, 640));
    const QImage picture = scene.grab();
    SetupScene::keep(picture, QStringLiteral("talk-links"));
    const qreal ratio = picture.devicePixelRatio();
    // The longest run of the link's colour along one row of its label.
    const auto longestLine = [&](const QQuickItem* label) {
        const QRectF place(label->mapToScene(QPointF(0, 0)), label->size());
        int longest = 0;
        // Goes two rows past the label's bottom, since an underline can sit right at that edge.
        for (int y = int(place.top() * ratio); y < int(place.bottom() * ratio) + 2; ++y) {
            int run = 0;
            for (int x = int(place.left() * ratio); x < int(place.right() * ratio); ++x) {
                // Any pixel of another colour starts the run again, so only an unbroken line grows
                // long; a row through letters is interrupted by the gaps between them.
                run = nearColour(picture.pixelColor(x, y), Look::soft(), 40) ? run + 1 : 0;
                longest = std::max(longest, run);
            }
        }
        return longest / ratio;
    };
    for (const char* name : {"anotherTopic", "otherLanguage", "clearStyle"}) {
        SCOPED_TRACE(name);
        QQuickItem* link = scene.find(name);
        ASSERT_TRUE(link && link->isVisible());
        QQuickItem* label = link->findChild<QQuickItem*>(QStringLiteral("label"));
        ASSERT_TRUE(label);
        const bool underlined = std::string(name) != "clearStyle";
        // Checks the font's setting, while the run measured below checks that the line really
        // reaches the picture.
        EXPECT_EQ(label->property("font").value<QFont>().underline(), underlined);
        // A solid line under the whole label, where one is drawn; letters
        // alone make no run that long.
        if (underlined) {
            // Allows 2 units for the ends of the line, where smoothing may fade the colour.
            EXPECT_GE(longestLine(label), label->width() - 2);
        } else {
            EXPECT_LT(longestLine(label), label->width() / 2);
        }
    }
}
