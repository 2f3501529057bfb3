// The deck-to-talk scenario's lines of a deck and its flow, its branch
// table and the stage film's lines, as functions.

#include "Cuewell/harness/DeckLines.h"
#include "Cuewell/harness/DeckScenario.h"
#include "Cuewell/harness/views/StageFilm.h"
#include "HarnessFiles.h"

#include <QDir>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace decklinestests {

// The expected line is built from `slide.steps()` itself, so this check pins the layout around the
// steps but not their numbers; the fixed lists further down pin how such numbers are spelled.
TEST(DeckLines, ASlideLineHoldsItsBlocksItsNotesCutAt60CharactersAndItsSteps) {
    DeckSlide slide;
    // Places are printed with two decimals. 0.125 has an exact binary form, so it is a true tie,
    // and the 0.13 expected here means that ties round away from zero; rounding half to even would
    // print 0.12.
    slide.blocks = {{QStringLiteral("Hello"), QRectF(0.1, 0.2, 0.3, 0.04), std::nullopt},
                    {QStringLiteral("World"), QRectF(0.125, 0.5, 0.5, 0.25), std::nullopt}};
    // 61 characters, the 60th a flag of two code points.
    slide.notes = QString(59, u'n') + QStringLiteral("🇹🇷") + u'x';
    // The flag takes four UTF-16 units, so a cut counted in `QChar`s would break it apart. Counted
    // as a reader sees it, 59 letters and the flag make 60, and only the "x" falls off.
    slide.pieces = {{QStringLiteral("a"), QRectF(0, 0, 1, 1), std::nullopt},
                    {QStringLiteral("b"), QRectF(0, 0, 1, 1), std::nullopt},
                    {QStringLiteral("c"), QRectF(0, 0, 1, 1), std::nullopt}};
    // Two builds: the first brings in "a" and "b" together, the second "c" alone. Builds hold
    // copies of the pieces, not their indexes, so `steps()` has to lead them back to numbers.
    slide.builds = {{slide.pieces[0], slide.pieces[1]}, {slide.pieces[2]}};
    EXPECT_EQ(decklines::slide(1, slide),
              QStringLiteral("  1: [Hello @ 0.10,0.20 0.30×0.04] [World @ 0.13,0.50 0.50×0.25] notes: ") +
                  QString(59, u'n') + QStringLiteral("🇹🇷 steps ") + decklines::numbers(slide.steps()));
    // Numbers are printed as given, from zero, with a space after each comma, and an empty list
    // still gives its brackets.
    EXPECT_EQ(decklines::numbers(QList<QList<int>>{{0, 1}, {2}}), QStringLiteral("[[0, 1], [2]]"));
    EXPECT_EQ(decklines::numbers(QList<QList<int>>{}), QStringLiteral("[]"));

    // A slide without blocks: two spaces between the number and the notes.
    EXPECT_EQ(decklines::slide(2, DeckSlide{}), QStringLiteral("  2:  notes:  steps []"));
}

TEST(DeckLines, APieceLineStartsWithSevenSpacesAndMultipliesWithTheSign) {
    // The number in brackets is the one passed in, with nothing added, so the caller chooses where
    // counting starts. The width 0.255 comes out as 0.26.
    EXPECT_EQ(decklines::piece(3, {QStringLiteral("Revenue"), QRectF(0.05, 0.1, 0.255, 0.3), std::nullopt}),
              QStringLiteral("       [3] 0.05,0.10 0.26×0.30 Revenue"));
}

TEST(DeckLines, TheDeckSummaryAndTheMissingOnesSayWhatTheTalkNoted) {
    Deck deck;
    // Twelve default slides are enough, as the summary depends on their count, on whether the deck
    // has a PDF, and on the note.
    deck.slides = QList<DeckSlide>(12);
    deck.pdf = QStringLiteral("/decks/a.pdf");
    EXPECT_EQ(decklines::summary(deck, std::nullopt), QStringLiteral("12 slides, pictures true, note -"));
    // "pictures" follows the optional PDF path: set gives true, reset gives false. A missing note
    // is shown as "-", a given one as it stands.
    deck.pdf.reset();
    EXPECT_EQ(decklines::summary(deck, QStringLiteral("Add its PDF.")),
              QStringLiteral("12 slides, pictures false, note Add its PDF."));
    EXPECT_EQ(decklines::taken(false), QStringLiteral("taken false"));
    EXPECT_EQ(decklines::noDeck(std::nullopt), QStringLiteral("no deck: -"));
    EXPECT_EQ(decklines::noFlow(QStringLiteral("Connect an AI first.")),
              QStringLiteral("no flow: Connect an AI first."));
    EXPECT_EQ(decklines::writingSlide(3), QStringLiteral("writing slide 3"));
    EXPECT_EQ(decklines::flowNotSaved(QStringLiteral("/tmp/flow.json"), QStringLiteral("No space left on device")),
              QStringLiteral("flow not saved to /tmp/flow.json: No space left on device"));
    // Each model is printed as its id, " = " and its title, joined by "; ". An empty list keeps
    // the space after "models:", and the desktop test compares that line exactly.
    FlowModel one;
    one.id = QStringLiteral("claude-api:a");
    one.title = QStringLiteral("A one");
    FlowModel two;
    two.id = QStringLiteral("openai-api:b");
    two.title = QStringLiteral("B");
    EXPECT_EQ(decklines::models({one, two}), QStringLiteral("models: claude-api:a = A one; openai-api:b = B"));
    EXPECT_EQ(decklines::models({}), QStringLiteral("models: "));
}

TEST(DeckLines, ABeatLineKeepsItsEnterWordFourWide) {
    struct Case {
        Beat beat;
        QString line;
    };
    // A beat counts slides and pieces from zero while its line counts from one: slide 2 with
    // pieces 0 and 1 prints "3 ... 1,2". A `big` of false prints nothing, just as an absent one
    // does.
    const QList<Case> cases{
        {{2, {0, 1}, Beat::How::rise, true, QStringLiteral("Big news."), Beat::Enter::zoom},
         QStringLiteral("3 zoom 1,2 rise BIG: Big news.")},
        // No enter and no how: a space stands before the colon.
        {{0, {}, std::nullopt, std::nullopt, QStringLiteral("Hello."), std::nullopt},
         QStringLiteral("1       : Hello.")},
        {{1, {3}, Beat::How::up, false, QStringLiteral("Up."), Beat::Enter::push}, QStringLiteral("2 push 4 up: Up.")},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(decklines::beat(test.beat), test.line);
    }
}

TEST(DeckScenario, TheFirstBranchWhoseVariablesAreThereRuns) {
    QTemporaryDir folder;
    // The flow goes out through `toJson` and comes back through the file, so the comparison in the
    // loop also covers that round trip.
    Flow flow;
    flow.beats = {{0, {}, std::nullopt, std::nullopt, QStringLiteral("Hello."), std::nullopt}};
    const QString flowFile =
        harnesstests::writeFile(folder.filePath(QStringLiteral("flow.json")), QJsonDocument(flow.toJson()).toJson());
    // Valid JSON whose "beats" is not a list: the file can be read and parsed and still holds no
    // flow.
    const QString notAFlow = harnesstests::writeFile(folder.filePath(QStringLiteral("not.json")), "{\"beats\": 3}");
    const QString missing = folder.filePath(QStringLiteral("missing.json"));
    using Branch = DeckScenario::Branch;
    struct Case {
        QList<std::pair<QString, QString>> variables;
        Branch branch;
    };
    // The card wins even when a good flow is named beside it. The two stage branches need a flow
    // that loads, so a missing file, a file that is no flow, or a run folder without
    // "CUEWELL_WITH" falls through to `write`, as does an empty environment.
    const QList<Case> cases{
        {{{QStringLiteral("CUEWELL_CARD"), folder.path()}, {QStringLiteral("CUEWELL_STAGE"), flowFile}}, Branch::card},
        {{{QStringLiteral("CUEWELL_STAGE"), flowFile}}, Branch::stageFilm},
        {{{QStringLiteral("CUEWELL_STAGE"), missing}, {QStringLiteral("CUEWELL_MODEL"), QStringLiteral("x")}},
         Branch::write},
        {{{QStringLiteral("CUEWELL_STAGE"), notAFlow}}, Branch::write},
        {{{QStringLiteral("CUEWELL_RUN"), folder.path()}}, Branch::write},
        {{{QStringLiteral("CUEWELL_RUN"), folder.path()}, {QStringLiteral("CUEWELL_WITH"), flowFile}},
         Branch::stageRun},
        {{{QStringLiteral("CUEWELL_RUN"), folder.path()}, {QStringLiteral("CUEWELL_WITH"), notAFlow}}, Branch::write},
        {{}, Branch::write},
    };
    for (const Case& test : cases) {
        // A default `QProcessEnvironment` is empty, so variables set in the shell that runs the
        // tests can't sway the choice.
        QProcessEnvironment environment;
        for (const auto& [name, value] : test.variables) {
            environment.insert(name, value);
        }
        const DeckScenario::Choice choice = DeckScenario::choose(environment);
        EXPECT_EQ(choice.branch, test.branch) << qPrintable(environment.toStringList().join(u' '));
        // The flow is compared just for the two branches that play one.
        if (choice.branch == Branch::stageFilm || choice.branch == Branch::stageRun) {
            EXPECT_EQ(choice.flow, flow);
        }
    }
}

TEST(DeckScenario, TheDeckFilesAreSplitAtCommasAndTheDwellIsTwoSecondsUnlessANumber) {
    // The commas cut this into four pieces, two of them empty; the two real paths stay in order,
    // and the blank inside "a b.pdf" doesn't split it.
    EXPECT_EQ(DeckScenario::deckFiles(QStringLiteral("/d/a.pptx,,/d/a b.pdf,")),
              QStringList({QStringLiteral("/d/a.pptx"), QStringLiteral("/d/a b.pdf")}));
    // A relative name is made absolute against the current folder.
    EXPECT_EQ(DeckScenario::deckFiles(QStringLiteral("a.pdf")), QStringList{QDir::current().filePath("a.pdf")});
    QProcessEnvironment environment;
    EXPECT_EQ(DeckScenario::dwell(environment), 2);
    environment.insert(QStringLiteral("CUEWELL_EACH"), QStringLiteral("0.5"));
    EXPECT_EQ(DeckScenario::dwell(environment), 0.5);
    // A value that doesn't parse as a number gives the same two seconds as an absent one.
    environment.insert(QStringLiteral("CUEWELL_EACH"), QStringLiteral("half"));
    EXPECT_EQ(DeckScenario::dwell(environment), 2);
}

TEST(StageFilm, ItsLinesNameThePartItsSlideAndTheShotsBefore) {
    EXPECT_EQ(StageFilm::partLine(0, 1, 0), QStringLiteral("part 0 slide 1 at shot 0"));
    // The time is printed in whole milliseconds, 37.2 as 37. The four leading spaces matter: the
    // desktop test picks the number out by counting spaces.
    EXPECT_EQ(StageFilm::longestStop(37.2), QStringLiteral("    longest stop 37 ms"));
    // Padding to four digits keeps the shots in order when they are sorted by name.
    EXPECT_EQ(StageFilm::shotFile(QStringLiteral("/shots"), 12), QStringLiteral("/shots/s0012.jpg"));
}

}  // namespace decklinestests
