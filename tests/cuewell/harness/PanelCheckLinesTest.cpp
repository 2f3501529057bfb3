// What the panel and window checks print, and where the give-way walk
// puts the pointer.

#include "Cuewell/harness/FileDropCheck.h"
#include "Cuewell/harness/GiveWayWalk.h"
#include "Cuewell/harness/PanelReadout.h"
#include "Cuewell/harness/PlacementWalk.h"
#include "Cuewell/harness/WindowWalk.h"
#include "Cuewell/prompter/Prompter.h"
#include "Platform/defaults/Defaults.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace panelchecklines {

TEST(PanelCheckLines, TheReadoutLineNamesTheSideTheSizeAndTheKeyboard) {
    EXPECT_EQ(PanelReadout::line(std::nullopt, QSizeF(820, 272.4), false),
              QString::fromUtf8("open - panel 820×272 key false"));
    EXPECT_EQ(PanelReadout::line(promptersets::Side::left, QSizeF(700.6, 124), true),
              QString::fromUtf8("open left panel 701×124 key true"));
    EXPECT_EQ(PanelReadout::line(promptersets::Side::right, std::nullopt, false),
              QString::fromUtf8("open right panel 0×0 key false"));
    const PrompterLine sample = PanelReadout::sampleLine();
    EXPECT_EQ(sample.text.size(), 85);
    EXPECT_EQ(sample.kind, PrompterKind::say);
    EXPECT_FALSE(sample.question);
    EXPECT_NE(sample.id, PanelReadout::sampleLine().id);
}

TEST(PanelCheckLines, ProbesLieAroundThePanelWithYUpwards) {
    // A panel 820 × 272 at the top of a 1080-high screen.
    const QRectF frame = GiveWayWalk::upward(QRectF(550, 0, 820, 272), 1080);
    EXPECT_EQ(frame, QRectF(550, 808, 820, 272));
    EXPECT_EQ(GiveWayWalk::downward(QPointF(10, 0), 1080), QPointF(10, 1080));
    const auto probes = GiveWayWalk::probes(frame);
    ASSERT_EQ(probes.size(), 4);
    EXPECT_EQ(probes[0].label, QStringLiteral("on the words"));
    EXPECT_EQ(probes[0].at, QPointF(750, 944));
    EXPECT_EQ(probes[0].wait, 700ms);
    EXPECT_EQ(probes[1].at, QPointF(700, 1076));
    EXPECT_EQ(probes[2].at, QPointF(700, 1020));
    EXPECT_EQ(probes[2].wait, 1000ms);
    EXPECT_EQ(probes[3].label, QStringLiteral("gone"));
    EXPECT_EQ(probes[3].at, QPointF(960, 400));
    EXPECT_EQ(probes[3].wait, 1600ms);
    EXPECT_EQ(GiveWayWalk::probes(QRectF())[1].at, QPointF(150, -4));
}

TEST(PanelCheckLines, ADockedPanelAnswersAtTheBottomBeforeAnythingElse) {
    QTemporaryDir folder;
    platform::Defaults defaults(folder.filePath(QStringLiteral("defaults.conf")));
    Prompter prompter(defaults);
    EXPECT_EQ(GiveWayWalk::reaction(prompter), QStringLiteral("in place"));
    prompter.setWater(QPointF(3, 4));
    EXPECT_EQ(GiveWayWalk::reaction(prompter), QStringLiteral("see-through"));
    prompter.setOpen(promptersets::Side::right);
    EXPECT_EQ(GiveWayWalk::reaction(prompter), QStringLiteral("open right"));
    prompter.setDocked(true);
    EXPECT_EQ(GiveWayWalk::reaction(prompter), QStringLiteral("at the bottom"));
}

TEST(PanelCheckLines, TheWindowWalksStateLine) {
    EXPECT_EQ(WindowWalk::stateLine(QStringLiteral("open"), true, QRectF(550, 808, 820, 272), std::nullopt),
              QStringLiteral("open prompter shown: true (550.0, 808.0, 820.0, 272.0) window: none"));
    EXPECT_EQ(WindowWalk::stateLine(QStringLiteral("closed"), false, std::nullopt, QRectF(0.5, 2, 720, 560)),
              QStringLiteral("closed prompter shown: false - window: (0.5, 2.0, 720.0, 560.0)"));
}

TEST(PanelCheckLines, ThePlacementLineSaysWhetherThePanelShowsAndWhere) {
    EXPECT_EQ(PlacementWalk::placements(), QStringList({"island", "notch", "auto"}));
    EXPECT_EQ(PlacementWalk::line(QStringLiteral("island"), true, QRectF(550, 803, 820, 272)),
              QStringLiteral("island shown true (550.0, 803.0, 820.0, 272.0)"));
    EXPECT_EQ(PlacementWalk::line(QStringLiteral("auto"), false, std::nullopt), QStringLiteral("auto shown false -"));
}

TEST(PanelCheckLines, TheDropLineNamesTheFilesAndWhatTheScriptAndBriefHold) {
    const struct {
        QList<QUrl> files;
        QString script;
        QString brief;
        QString line;
    } cases[] = {
        {{}, {}, {}, QStringLiteral("files: [] | text:  | brief: ")},
        {{QUrl::fromLocalFile(QStringLiteral("/tmp/x/a.pdf"))},
         QStringLiteral("Hello."),
         QStringLiteral("Keep it short"),
         QStringLiteral(R"(files: ["a.pdf"] | text: Hello. | brief: Keep it short)")},
        {{QUrl::fromLocalFile(QStringLiteral("/a/notes \"one\".txt")), QUrl::fromLocalFile(QStringLiteral("/b/c.md"))},
         {},
         {},
         QStringLiteral(R"(files: ["notes \"one\".txt", "c.md"] | text:  | brief: )")},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(FileDropCheck::line(each.files, each.script, each.brief), each.line);
    }
}

}  // namespace panelchecklines
