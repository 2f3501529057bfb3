// The panel's faces drawn offscreen from scripted sessions, dark and light,
// live and still, without a QML warning. Each picture is kept among the
// test run's artefacts to be looked at; the checks read a few pixels.

#include "PanelRender.h"
#include "Cuewell/prompter/PrompterStatus.h"
#include "Cuewell/prompter/views/PanelColours.h"
#include "Cuewell/prompter/views/PanelControls.h"
#include "Cuewell/prompter/views/PanelOutline.h"
#include "Cuewell/prompter/views/StripShape.h"
#include "support/EventLoop.h"
#include "support/SteppedAnimations.h"

#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPointer>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

using Scheme = platform::DesktopAppearance::ColorScheme;
using namespace std::chrono_literals;

Prompter::Line lineOf(PrompterKind kind, const QString& text, int read = 0, int heard = 0) {
    Prompter::Line line = Prompter::Line::make(text, kind);
    line.read = read;
    line.heardTo = heard;
    return line;
}

PrompterViewState live() {
    PrompterViewState state;
    state.shown = true;
    state.active = true;
    state.strip = 150;
    state.inset = 32;
    state.micOn = true;
    state.micLevel = 0.5f;
    state.micVoice = true;
    state.running = PrompterModel::sonnet;
    state.heard = QStringLiteral("and what would the first quarter cost us");
    return state;
}

// Both findings of the start-up check in the status, with the waiting
// sentence or under a line on stage of two lines.
PrompterViewState twoFindings(bool underALine) {
    PrompterViewState state = live();
    state.heard.clear();
    state.status = PrompterStatus::together(
        {PrompterStatus::silentMicrophone(), PrompterStatus::checkNotKept(QStringLiteral("Claude Sonnet"))});
    if (underALine) {
        state.shownLine = lineOf(PrompterKind::say,
                                 QStringLiteral("We can start in May and keep the first quarter at the pilot price, "
                                                "then look at the second quarter together in April."),
                                 4, 7);
    }
    return state;
}

struct Scene {
    QString name;
    PrompterViewState state;
};

QList<Scene> scenes() {
    QList<Scene> all;
    PrompterViewState closed;
    closed.closedSize = QSizeF(190, 32);
    all.append({QStringLiteral("closed"), closed});

    const std::pair<PrompterKind, const char*> kinds[] = {
        {PrompterKind::say, "We can start in May and keep the first quarter at the pilot price."},
        {PrompterKind::note, "Anchor on the pilot price, then offer the May start"},
        {PrompterKind::reply, "Around forty thousand for the first year, by their last filing."},
        {PrompterKind::screen, "Their slide shows churn at 4 %, up from 2 % last year"},
        {PrompterKind::explain, "They want a firm start date before their board meets"},
    };
    for (const auto& [kind, text] : kinds) {
        PrompterViewState state = live();
        state.shownLine = lineOf(kind, QString::fromUtf8(text), 4, 7);
        if (kind == PrompterKind::reply) {
            state.shownLine->question = QStringLiteral("what's their budget?");
        }
        all.append({QStringLiteral("live-") + prompterkind::rawValue(kind), state});
    }

    PrompterViewState waiting = live();
    waiting.instant = true;
    all.append({QStringLiteral("live-waiting"), waiting});

    PrompterViewState back = live();
    back.back = 2;
    back.shownLine = lineOf(PrompterKind::say, QStringLiteral("Two lines back: the pilot ends in June."));
    back.next = lineOf(PrompterKind::note, QStringLiteral("Ask when their board meets"));
    all.append({QStringLiteral("scrolled-back-next"), back});

    PrompterViewState focus = live();
    focus.focus = true;
    focus.strip = 190;
    focus.focusRows = {
        {QStringLiteral("a0"), {QStringLiteral("We"), QStringLiteral("can"), QStringLiteral("start")}, 2, 3, false},
        {QStringLiteral("a1"), {QStringLiteral("in"), QStringLiteral("May")}, 0, 0, false},
        {QStringLiteral("b0"), {QStringLiteral("Ask"), QStringLiteral("about"), QStringLiteral("June")}, 0, 0, true},
    };
    focus.next = lineOf(PrompterKind::say, QStringLiteral("Ask about June"));
    all.append({QStringLiteral("focus-rows"), focus});

    const QString explanation = QStringLiteral(
        "WANT: A firm start date\nWHY: Their board meets on Monday\nSAY: \"We can commit to the fourth of May\"");
    PrompterViewState under = live();
    under.strip = 230;
    under.shownLine = lineOf(PrompterKind::note, QStringLiteral("Offer the May start"));
    under.explanation = explanation;
    under.explainsUnder = true;
    all.append({QStringLiteral("explanation-under"), under});

    all.append({QStringLiteral("live-two-findings"), twoFindings(false)});
    all.append({QStringLiteral("live-two-findings-under-a-line"), twoFindings(true)});

    PrompterViewState over = live();
    over.shownLine = lineOf(PrompterKind::note, QStringLiteral("Offer the May start"));
    over.explanation = explanation;
    all.append({QStringLiteral("explanation-over"), over});
    return all;
}

}  // namespace

// Each look draws every face in a test of its own, so the looks are drawn
// side by side when the program's tests are spread over several runs.
class PanelLooks : public testing::TestWithParam<PanelRender::NamedLook> {};

TEST_P(PanelLooks, EveryFaceDraws) {
    const PanelRender::NamedLook& look = GetParam();
    for (const Scene& scene : scenes()) {
        SCOPED_TRACE(scene.name.toStdString());
        PrompterViewModel model;
        model.script(scene.state);
        PanelRender render(model, look.look, QSize(900, 260));
        const QImage picture = render.grab();
        PanelRender::keep(picture, scene.name + u'-' + QString::fromLatin1(look.name));
        // The panel is black on the grey desktop in either scheme.
        const QSizeF size = scene.state.shown ? QSizeF(820, scene.state.strip) : scene.state.closedSize;
        const int centre = picture.width() / 2;
        EXPECT_EQ(picture.pixelColor(centre, 2), QColor(Qt::black));
        EXPECT_EQ(picture.pixelColor(centre, int(size.height()) + 6), PanelRender::desktop());
        EXPECT_EQ(picture.pixelColor(centre - int(size.width() / 2) - 6, 2), PanelRender::desktop());
    }
}

INSTANTIATE_TEST_SUITE_P(PanelRender, PanelLooks, testing::ValuesIn(PanelRender::everyLook()), PanelRender::testName);

// A status of two findings shows both lines whole in a taller status row
// while the waiting sentence shows; a line on stage keeps its room, and
// the first finding shows under it.
TEST(PanelRender, BothFindingsOfTheCheckShowWithoutCoveringTheLine) {
    for (const bool underALine : {false, true}) {
        SCOPED_TRACE(underALine ? "under a line" : "with the waiting sentence");
        PrompterViewModel model;
        model.script(twoFindings(underALine));
        PanelRender render(model, {}, QSize(900, 260));
        PanelRender::keep(render.grab(), underALine ? QStringLiteral("two-findings-under-a-line")
                                                    : QStringLiteral("two-findings-waiting"));
        QQuickItem* status = render.find("statusText");
        ASSERT_NE(status, nullptr);
        EXPECT_EQ(status->property("lineCount").toInt(), underALine ? 1 : 2);
        EXPECT_FALSE(status->property("truncated").toBool() && !underALine);
        const QRectF statusBox = status->mapRectToScene(QRectF(0, 0, status->width(), status->height()));
        QQuickItem* chips = render.find("statusAndChips");
        ASSERT_NE(chips, nullptr);
        EXPECT_LE(statusBox.bottom(), chips->mapRectToScene(QRectF(0, 0, chips->width(), chips->height())).bottom());
        if (underALine) {
            QQuickItem* stage = render.find("stageLine");
            ASSERT_NE(stage, nullptr);
            const QRectF stageBox = stage->mapRectToScene(QRectF(0, 0, stage->width(), stage->height()));
            EXPECT_LE(stageBox.bottom(), statusBox.top() + 1);
        }
    }
}

TEST(PanelRender, ReadingColoursAndTheNextButtonShow) {
    // OpenGL draws small text from distance fields, whose thin strokes reach
    // their full colour in fewer pixels than the software renderer's.
    const int tolerance = PanelRender::drawsWithOpenGL() ? 28 : 12;
    for (const Scene& scene : scenes()) {
        testsupport::SteppedAnimations clock;
        PrompterViewModel model;
        model.script(scene.state);
        PanelRender render(model, {});
        render.grab();
        // The face has faded in and the rows have arrived.
        clock.step(3s);
        const QImage picture = render.grab();
        if (scene.name == u"live-say" || scene.name == u"focus-rows") {
            EXPECT_GT(pixelsNear(picture, panelcolours::said(), tolerance), 20) << qPrintable(scene.name);
            EXPECT_GT(pixelsNear(picture, panelcolours::voice(), tolerance), 20) << qPrintable(scene.name);
        }
        if (scene.name == u"scrolled-back-next" || scene.name == u"focus-rows") {
            EXPECT_GT(pixelsNear(picture, panelcolours::paleBlue(), tolerance), 20) << qPrintable(scene.name);
        }
        if (scene.name == u"closed") {
            EXPECT_EQ(pixelsNear(picture, panelcolours::paleBlue()), 0);
        }
    }
}

TEST(PanelRender, FacesFollowTheSession) {
    PrompterViewModel model;
    PrompterViewState state = live();
    model.script(state);
    PanelRender render(model, {});
    // Only the face shown is built.
    const auto shows = [&](const char* name) {
        QQuickItem* item = render.find(name);
        return item && item->isVisible();
    };
    QQuickItem* under = render.find("explanationUnder");
    ASSERT_TRUE(under);
    EXPECT_TRUE(shows("liveStrip"));
    EXPECT_FALSE(render.find("focusView"));
    EXPECT_FALSE(render.find("setupCard"));
    EXPECT_FALSE(under->isVisible());
    state.focus = true;
    model.script(state);
    EXPECT_FALSE(render.find("liveStrip"));
    EXPECT_TRUE(shows("focusView"));
    state.focus = false;
    state.explanation = QString();
    state.explainsUnder = true;
    model.script(state);
    EXPECT_TRUE(shows("liveStrip"));
    EXPECT_FALSE(render.find("focusView"));
    EXPECT_TRUE(under->isVisible());
    // Closing fades the face out whole; it stays built.
    state.shown = false;
    model.script(state);
    EXPECT_TRUE(shows("liveStrip"));
    state.shown = true;
    state.active = false;
    model.script(state);
    EXPECT_TRUE(shows("setupCard"));
    EXPECT_FALSE(render.find("liveStrip"));
}

TEST(PanelRender, AStillPictureHasNoDropTarget) {
    PrompterViewModel model;
    model.script(live());
    PanelRender render(model, {Scheme::dark, true});
    int targets = 0;
    for (QQuickItem* item : render.find("panel")->parentItem()->childItems()) {
        if (item->inherits("QQuickDropArea")) {
            ++targets;
            EXPECT_FALSE(item->isEnabled());
        }
    }
    EXPECT_EQ(targets, 1);
}

TEST(PanelRender, TheContentCrossFadesWhenTheOpenSideChanges) {
    struct Case {
        const char* name;
        PanelRender::Look look;
        bool fades;
    };
    const Case cases[] = {
        {"live", {Scheme::dark, false, false}, true},
        {"still", {Scheme::dark, true, false}, false},
        {"reduced motion", {Scheme::dark, false, true}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::SteppedAnimations clock;
        PrompterViewModel model;
        PrompterViewState state = live();
        state.shownLine = lineOf(PrompterKind::say, QStringLiteral("We can start in May at the pilot price."), 4, 7);
        model.script(state);
        PanelRender render(model, c.look);
        QQuickItem* content = render.find("content");
        QQuickItem* leaving = render.find("leaving");
        ASSERT_TRUE(content && leaving);
        const QImage before = render.grab();
        if (c.fades) {
            PanelRender::keep(before, QStringLiteral("open-side-before"));
        }
        const QList<QQuickItem*> faces = itemsNamed(content, "face");
        ASSERT_EQ(faces.size(), 1);
        const QPointer<QQuickItem> face = faces.first();
        const QPointF stood = content->mapToScene(QPointF(0, 0));
        EXPECT_FALSE(leaving->isVisible());

        // As the session has it, the cut is there only while a side is open.
        state.open = Prompter::Side::left;
        state.cut = 100;
        model.script(state);
        // The first frame takes the picture of the face as it stood; then
        // the face keeps clear of the cut: 100 narrower, moved 50 away.
        render.grab();
        EXPECT_EQ(content->mapToScene(QPointF(0, 0)), stood + QPointF(100, 0));
        EXPECT_EQ(content->width(), 720);
        // The face is kept, not built anew.
        EXPECT_EQ(itemsNamed(content, "face"), QList<QQuickItem*>{face.data()});
        if (!c.fades) {
            // A still picture, or reduced motion, shows the new layout
            // whole, straight away.
            EXPECT_FALSE(leaving->isVisible());
            EXPECT_EQ(face->opacity(), 1);
            continue;
        }
        // The picture stands where the face stood, as wide as it was.
        ASSERT_TRUE(leaving->isVisible());
        EXPECT_EQ(leaving->mapToScene(QPointF(0, 0)), stood);
        EXPECT_EQ(leaving->width(), 820);
        EXPECT_EQ(face->opacity(), 0);
        EXPECT_EQ(leaving->opacity(), 1);
        // What shows at the change is the face as it stood (the picture's
        // text is smoothed a little differently from the face's own).
        const QImage changed = render.grab();
        PanelRender::keep(changed, QStringLiteral("open-side-changed"));
        EXPECT_LT(pixelsApart(changed, before, 64), 60);

        // Halfway through its 0.1 s the face is more than half there (it
        // eases out); the picture has barely begun its slower fade.
        clock.step(50ms);
        PanelRender::keep(render.grab(), QStringLiteral("open-side-during"));
        EXPECT_GT(face->opacity(), 0.5);
        EXPECT_LT(face->opacity(), 1);
        EXPECT_GT(leaving->opacity(), 0.8);
        EXPECT_LT(leaving->opacity(), 1);

        // The face is whole while the picture still fades.
        clock.step(60ms);
        EXPECT_EQ(face->opacity(), 1);
        EXPECT_GT(leaving->opacity(), 0);
        EXPECT_LT(leaving->opacity(), 0.8);

        clock.step(100ms);
        const QImage after = render.grab();
        PanelRender::keep(after, QStringLiteral("open-side-after"));
        EXPECT_FALSE(leaving->isVisible());
        EXPECT_EQ(face->opacity(), 1);

        // Back to no open side: the picture is taken anew.
        state.open.reset();
        state.cut = 0;
        model.script(state);
        render.grab();
        EXPECT_TRUE(leaving->isVisible());
        EXPECT_EQ(leaving->mapToScene(QPointF(0, 0)), stood + QPointF(100, 0));
        EXPECT_EQ(leaving->width(), 720);
        EXPECT_EQ(content->mapToScene(QPointF(0, 0)), stood);
        clock.step(200ms);
        render.grab();
        EXPECT_FALSE(leaving->isVisible());
        EXPECT_EQ(face->opacity(), 1);
    }
}

TEST(PanelRender, TheQuestionBeingTypedStaysThroughAChangeOfSide) {
    testsupport::SteppedAnimations clock;
    PrompterViewModel model;
    PrompterViewState state = live();
    model.script(state);
    PanelRender render(model, {});
    QQuickItem* const field = render.find("question");
    ASSERT_TRUE(field);
    const QPointer<QQuickItem> input = field->childItems().value(0);
    ASSERT_TRUE(input && input->inherits("QQuickTextInput"));
    const QString typed = QStringLiteral("what did they pay last y");
    field->setProperty("text", typed);
    input->forceActiveFocus();
    input->setProperty("cursorPosition", 9);
    ASSERT_TRUE(input->hasActiveFocus());

    for (const std::optional<Prompter::Side> side :
         {std::optional(Prompter::Side::right), std::optional<Prompter::Side>()}) {
        state.open = side;
        state.cut = side ? 100 : 0;
        model.script(state);
        render.grab();
        clock.step(200ms);
        render.grab();
        // The same field, with what was typed, the caret where it was and
        // the keyboard still on it.
        ASSERT_TRUE(input);
        EXPECT_EQ(render.find("question"), field);
        EXPECT_EQ(input->property("text").toString(), typed);
        EXPECT_EQ(model.question(), typed);
        EXPECT_EQ(input->property("cursorPosition").toInt(), 9);
        EXPECT_TRUE(input->hasActiveFocus());
    }
}

TEST(PanelRender, TheExplanationUnderTheStripFadesInAndOut) {
    testsupport::SteppedAnimations clock;
    PrompterViewModel model;
    PrompterViewState state = live();
    state.strip = 230;
    state.shownLine = lineOf(PrompterKind::note, QStringLiteral("Offer the May start"));
    state.explainsUnder = true;
    model.script(state);
    PanelRender render(model, {});
    QQuickItem* under = render.find("under");
    QQuickItem* rows = render.find("explanationUnder");
    ASSERT_TRUE(under && rows);
    EXPECT_FALSE(under->isVisible());
    const auto want = [&] { return rows->property("look").toMap().value(QStringLiteral("want")).toString(); };

    state.explanation = QStringLiteral("WANT: A firm start date\nWHY: Their board meets on Monday");
    model.script(state);
    render.grab();
    clock.step(60ms);
    EXPECT_TRUE(under->isVisible());
    EXPECT_GT(under->opacity(), 0);
    EXPECT_LT(under->opacity(), 1);
    EXPECT_EQ(want(), u"A firm start date");
    clock.step(2s);
    EXPECT_EQ(under->opacity(), 1);
    PanelRender::keep(render.grab(), QStringLiteral("explanation-under-shown"));

    // Gone, the explanation still shows while it fades out.
    state.explanation.reset();
    model.script(state);
    render.grab();
    clock.step(60ms);
    PanelRender::keep(render.grab(), QStringLiteral("explanation-under-leaving"));
    EXPECT_TRUE(under->isVisible());
    EXPECT_GT(under->opacity(), 0);
    EXPECT_LT(under->opacity(), 1);
    EXPECT_EQ(want(), u"A firm start date");
    clock.step(2s);
    EXPECT_FALSE(under->isVisible());
}

TEST(PanelRender, TheMeterTakesANewLevelAtOnceInEveryLook) {
    // The microphone reports a level every 66 ms: the bars snap to each, so
    // a call with sound draws one frame per report and none between them.
    const PanelRender::Look looks[] = {
        {Scheme::dark, false, false}, {Scheme::dark, true, false}, {Scheme::dark, false, true}};
    const double fullHeight = PanelControls::levelBars(1, true).last().height;
    for (const PanelRender::Look& look : looks) {
        SCOPED_TRACE(look.isStatic ? "still" : look.reduceMotion ? "reduced motion" : "live");
        testsupport::SteppedAnimations clock;
        PrompterViewModel model;
        PrompterViewState state = live();
        state.shownLine = lineOf(PrompterKind::note, QStringLiteral("Offer the May start"));
        state.micLevel = 0.1f;
        model.script(state);
        PanelRender render(model, look);
        QQuickItem* strip = render.find("liveStrip");
        ASSERT_TRUE(strip);
        QList<QQuickItem*> bars = itemsNamed(strip, "bar");
        ASSERT_EQ(bars.size(), PanelControls::barCount);
        std::ranges::sort(bars, {}, [](QQuickItem* bar) { return bar->property("index").toInt(); });
        QQuickItem* top = bars.last();
        EXPECT_EQ(top->height(), PanelControls::unlitHeight);

        state.micLevel = 1;
        model.script(state);
        render.grab();
        EXPECT_EQ(top->height(), fullHeight);
        EXPECT_EQ(bars.first()->height(), PanelControls::levelBars(1, true).first().height);
    }
}

namespace {

// An item's box in the window.
QRectF sceneBox(const QQuickItem* item) {
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

// The bottom of what an item draws: its own box, or its children's where
// they reach further and it does not clip them.
double drawnBottom(const QQuickItem* item) {
    double bottom = sceneBox(item).bottom();
    if (item->clip()) {
        return bottom;
    }
    for (const QQuickItem* child : item->childItems()) {
        if (child->isVisible()) {
            bottom = std::max(bottom, drawnBottom(child));
        }
    }
    return bottom;
}

}  // namespace

TEST(PanelRender, TheLongestExplanationStaysInsideItsBandAtTheHeightTheControllerGives) {
    // Two lines' worth each of want, why and say, which the rows allow.
    const QString longest = QStringLiteral(
        "WANT: A firm start date before their board meets on Monday, with the pilot price held for the first quarter "
        "of the year\n"
        "WHY: Their board meets on Monday and will not sign off on a rollout without a date, a price and a named "
        "person who answers for the first quarter\n"
        "SAY: \"We can commit to the fourth of May at the pilot price, and I will be your contact for the whole "
        "first quarter of the rollout\"");
    struct Case {
        const char* name;
        bool under;
        // The controller's body: 142 for the strip, and 96 for an
        // explanation under it or 40 for one in place of the line; under a
        // 32-point top bar.
        double strip;
    };
    const Case cases[] = {
        {"under the strip", true, 32 + 142 + 96},
        {"in place of the line", false, 32 + 142 + 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PrompterViewModel model;
        PrompterViewState state = live();
        state.strip = c.strip;
        state.inset = 32 + 6;
        state.shownLine = lineOf(PrompterKind::note, QStringLiteral("Offer the May start"));
        state.explanation = longest;
        state.explainsUnder = c.under;
        model.script(state);
        PanelRender render(model, {Scheme::dark, true, false}, QSize(900, int(c.strip) + 40));
        const QImage picture = render.grab();
        PanelRender::keep(picture, QStringLiteral("explanation-longest-") +
                                       (c.under ? QStringLiteral("under") : QStringLiteral("over")));
        QQuickItem* rows = render.find(c.under ? "explanationUnder" : "explanationLarge");
        QQuickItem* below = render.find("statusAndChips");
        ASSERT_TRUE(rows && below);
        const QVariantMap look = rows->property("look").toMap();
        const QVariantMap fit = rows->property("fit").toMap();
        // The texts shrank, but no further than the rows' smallest scale.
        for (const char* text : {"want", "why", "say"}) {
            SCOPED_TRACE(text);
            const double own = look.value(QString::fromLatin1(text) + QStringLiteral("Size")).toDouble();
            const int pixels = fit.value(QString::fromLatin1(text)).toMap().value(QStringLiteral("pixels")).toInt();
            EXPECT_LE(pixels, std::lround(own));
            EXPECT_GE(pixels, std::ceil(own * look.value(QStringLiteral("minScale")).toDouble() - 1e-9));
        }
        if (c.under) {
            QQuickItem* band = render.find("under");
            ASSERT_TRUE(band);
            EXPECT_LE(drawnBottom(rows), sceneBox(band).bottom() + 0.5);
            EXPECT_GE(sceneBox(band).top(), sceneBox(below).bottom()) << "the band lies under the chips";
        } else {
            EXPECT_LE(drawnBottom(rows), sceneBox(below).top() + 0.5) << "the rows end above the status row";
        }
        // Every text of the rows is laid out as tall as its fit says.
        EXPECT_LE(rows->height(), fit.value(QStringLiteral("height")).toDouble() + 0.5);
    }
}

namespace {

// The pixels of an area that are neither the panel's black nor the grey
// desktop: with smooth edges a curve crossing the area is drawn with
// partial coverage, without them every pixel is one or the other.
int partlyCovered(const QImage& picture, QRect area) {
    int partly = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const int red = picture.pixelColor(x, y).red();
            if (red > 16 && red < PanelRender::desktop().red() - 16) {
                ++partly;
            }
        }
    }
    return partly;
}

}  // namespace

// Run also at twice the pixels under OpenGL (QT_SCALE_FACTOR=2), where a
// curve without smoothing shows as stair steps of two-pixel blocks.
TEST(PanelRender, ThePanelsCurvedEdgesAreSmooth) {
    PrompterViewModel model;
    PrompterViewState state = live();
    state.shownLine = lineOf(PrompterKind::note, QStringLiteral("Offer the May start"));
    model.script(state);
    PanelRender render(model, {Scheme::dark, true, false}, QSize(900, 200));
    // In a window of the X server the first frames may come before the
    // panel's shapes are laid: the picture is taken once the panel's fill is
    // drawn in the middle of its top edge.
    QImage picture;
    ASSERT_TRUE(testsupport::runUntil([&] {
        picture = render.grab();
        const int scale = qRound(picture.devicePixelRatio());
        return picture.pixelColor(picture.width() / 2, 2 * scale) == QColor(Qt::black);
    })) << "the panel was never drawn";
    const int ratio = qRound(picture.devicePixelRatio());
    if (const QByteArray asked = qgetenv("QT_SCALE_FACTOR"); !asked.isEmpty()) {
        ASSERT_EQ(ratio, asked.toInt()) << "the picture is not drawn at the pixel ratio asked for";
    }
    PanelRender::keep(picture,
                      ratio == 1 ? QStringLiteral("curved-edges") : QStringLiteral("curved-edges-%1x").arg(ratio));
    // The notch silhouette, 820 wide in the middle of the window: its
    // shoulder flares out at the top and its corner rounds at the bottom.
    const int left = (900 - 820) / 2;
    const int bottom = int(state.strip);
    const QRect shoulder(left * ratio, 0, int(StripShape::shoulder) * ratio, int(StripShape::shoulder) * ratio);
    const QRect corner((left + int(StripShape::shoulder)) * ratio, (bottom - int(StripShape::corner)) * ratio,
                       int(StripShape::corner) * ratio, int(StripShape::corner) * ratio);
    // A smooth curve has a partly covered pixel or two in every row of
    // device pixels it crosses.
    EXPECT_GT(partlyCovered(picture, shoulder), 6 * ratio) << "the shoulder's curve is antialiased";
    EXPECT_GT(partlyCovered(picture, corner), 10 * ratio) << "the bottom corner's curve is antialiased";
    // Inside the corner's box the panel is black and outside it the desktop
    // shows: the curve is where it should be.
    EXPECT_LT(picture.pixelColor(corner.right(), corner.top()).red(), 32) << "the panel's dark fill";
    EXPECT_EQ(picture.pixelColor(corner.left(), corner.bottom()), PanelRender::desktop());
    // The chips' labels, white or grey on black and black on white, are
    // antialiased in grey: a subpixel's blue and orange fringes would show
    // on the transparent panel.
    const QRect chips(125 * ratio, 110 * ratio, 700 * ratio, 50 * ratio);
    int fringed = 0;
    for (int y = chips.top(); y <= chips.bottom(); ++y) {
        for (int x = chips.left(); x <= chips.right(); ++x) {
            const QColor pixel = picture.pixelColor(x, y);
            const int channels[] = {pixel.red(), pixel.green(), pixel.blue()};
            fringed += *std::max_element(std::begin(channels), std::end(channels)) -
                           *std::min_element(std::begin(channels), std::end(channels)) >
                       30;
        }
    }
    EXPECT_EQ(fringed, 0) << "coloured pixels in the chips' labels";
}

TEST(PanelRender, TheOutlineIsComputedOncePerGeometryAndNotWhileItStands) {
    testsupport::SteppedAnimations clock;
    PrompterViewModel model;
    PrompterViewState state = live();
    state.shownLine = lineOf(PrompterKind::note, QStringLiteral("Offer the May start"));
    model.script(state);
    PanelRender render(model, {}, QSize(900, 300));
    auto* outline = qobject_cast<PanelOutline*>(render.find("outline"));
    ASSERT_TRUE(outline);
    render.grab();
    const int standing = outline->computed();
    render.grab();
    clock.step(100ms);
    render.grab();
    EXPECT_EQ(outline->computed(), standing) << "a panel that stands still keeps its outline";

    // Taller, with the side cut narrowing it: the size animation moves the
    // height and the cut together, and each frame computes the outline once.
    state.strip = 230;
    state.open = Prompter::Side::left;
    state.cut = 100;
    model.script(state);
    render.grab();
    int frames = 0;
    for (int i = 0; i < 60; ++i) {
        const int before = outline->computed();
        clock.step(16ms);
        render.grab();
        EXPECT_LE(outline->computed() - before, 1);
        frames += outline->computed() - before;
    }
    EXPECT_GT(frames, 5) << "the outline follows the animation";
    const QRectF bounds = outline->polygon().boundingRect();
    EXPECT_NEAR(bounds.height(), 230, 0.5);
    EXPECT_LT(bounds.width(), outline->width()) << "the cut narrows the outline";
    const int settled = outline->computed();
    clock.step(1s);
    render.grab();
    EXPECT_EQ(outline->computed(), settled);
}

// The panel's face is laid out at the open size also while the panel opens:
// at every step of the opening, and of the cut that narrows it when a side
// opens, nothing is drawn past the outline's curves, though the panel's
// rectangle reaches beyond them.
TEST(PanelRender, NothingIsDrawnPastTheOutlineWhileThePanelOpens) {
    testsupport::SteppedAnimations clock;
    PrompterViewModel model;
    PrompterViewState closed;
    closed.closedSize = QSizeF(190, 32);
    model.script(closed);
    PanelRender render(model, {Scheme::dark, false, false}, QSize(900, 240));
    auto* outline = qobject_cast<PanelOutline*>(render.find("outline"));
    ASSERT_TRUE(outline);
    render.grab();

    PrompterViewState open = live();
    open.shownLine =
        lineOf(PrompterKind::say, QStringLiteral("We can start in May and keep the first quarter at the pilot price."));
    open.heard = QStringLiteral("and what would the first quarter cost us if we started in May with everyone");
    model.script(open);
    // A few steps off the desktop's grey are the edges' smoothing.
    const auto nearDesktop = [](const QColor& colour) {
        const QColor desktop = PanelRender::desktop();
        return std::abs(colour.red() - desktop.red()) <= 12 && std::abs(colour.green() - desktop.green()) <= 12 &&
               std::abs(colour.blue() - desktop.blue()) <= 12;
    };
    int pastTheOutline = 0;
    for (int step = 0; step < 24; ++step) {
        if (step == 12) {
            open.open = Prompter::Side::left;
            open.cut = 100;
            model.script(open);
        }
        clock.step(40ms);
        const QImage picture = render.grab();
        const qreal ratio = picture.devicePixelRatio();
        QPolygonF drawn = outline->polygon();
        drawn.translate(outline->mapToScene(QPointF(0, 0)));
        // The outline and a margin of 2 points around it, where its edge
        // and rim are drawn.
        QPainterPath inside;
        inside.addPolygon(drawn);
        QPainterPathStroker near;
        near.setWidth(4);
        QImage kept(picture.size(), QImage::Format_Grayscale8);
        kept.fill(0);
        {
            QPainter painter(&kept);
            painter.scale(ratio, ratio);
            painter.fillPath(inside.united(near.createStroke(inside)), Qt::white);
        }
        int here = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                if (qGray(kept.pixel(x, y)) == 0 && !nearDesktop(picture.pixelColor(x, y))) {
                    ++here;
                }
            }
        }
        if (here > 0 && pastTheOutline == 0) {
            PanelRender::keep(picture, QStringLiteral("past-the-outline"));
        }
        pastTheOutline += here;
    }
    EXPECT_EQ(pastTheOutline, 0) << "pixels drawn past the outline while the panel opened";
}
