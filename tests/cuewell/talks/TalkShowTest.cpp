/*
 * Drives a TalkShow through its public calls and checks what it leaves in the prompter, the talk
 * file, the app log and a list of recorded stage calls. The fixture hands the talk its parts as
 * functions: decks are read from real files unless a test sets readDeck, the stage writes down
 * what it is asked, and the author answers from a ScriptedAI record the test fills. Reading and
 * writing run in the background, so a test starts a job, waits for it and then looks. A new launch
 * is played by destroying the talk and calling make() over the same home folder.
 */
#include "Cuewell/talks/TalkShow.h"
#include "Cuewell/prompter/Prompter.h"
#include "Cuewell/talks/views/TalkShowDesk.h"
#include "DeckFiles.h"
#include "HelvaneKit/following/PrompterText.h"
#include "Platform/defaults/Defaults.h"
#include "RecordingDesktop.h"
#include "ScriptedAI.h"
#include "SlidePdf.h"
#include "cuewell/prompter/LoggedLines.h"
#include "support/EventLoop.h"
#include "support/FakeClock.h"
#include "support/FullDisk.h"
#include "support/HandMadePdf.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtConcurrent>

#include <sys/stat.h>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using Place = TalkShow::Place;

// What the stage was asked to do.
struct StageCalls {
    QStringList calls;
};

class TalkFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The log's file is a setting of the whole process, so it is pointed into this test's
        // folder here and turned away again in TearDown.
        AppLog::useFile(folder.filePath(u"app.log"_s));
        prompter.home = [this] { return QUrl::fromLocalFile(home.path() + u'/'); };
        make();
    }
    void TearDown() override {
        // The talk goes first, so that nothing can log on its behalf afterwards. Then the log is
        // flushed and detached, before the temporary folder it lies in is deleted.
        show.reset();
        AppLog::flush();
        AppLog::useFile(QString());
    }

    // A talk over the real deck reading and pictures, with a stage that
    // records its calls.
    void make() {
        TalkParts parts;
        // readDeck is looked at on each call, not when the talk is made, so a test may set it
        // after SetUp has run.
        parts.read = [this](const QStringList& files) { return readDeck ? readDeck(files) : Deck::read(files); };
        parts.adding = [](const Deck& deck, const QString& pdf) { return deck.adding(pdf); };
        parts.picture = &TalkShowDesk::picture;
        parts.openStage = [this](const Deck& deck, const Flow& flow) {
            stage.append(u"open %1 slides, %2 beats"_s.arg(deck.slides.size()).arg(flow.beats.size()));
        };
        parts.moveStage = [this](int slide, const QSet<int>& seen, const Beat& beat, std::optional<Beat::Enter> enter) {
            QList<int> pieces(seen.begin(), seen.end());
            // A QSet has no fixed order, so the pieces are sorted; without this the recorded line
            // could differ from run to run.
            std::sort(pieces.begin(), pieces.end());
            QStringList shown;
            for (int piece : pieces) {
                shown.append(QString::number(piece));
            }
            // Slide 0 with piece 0 seen, the words "Hi" and no way of entering gives "go 0 seen
            // [0] Hi -". The last three values go in with one arg call, so a percent sign with a
            // number in the words isn't filled in by a later one.
            stage.append(u"go %1 seen [%2] %3 %4"_s.arg(slide).arg(shown.join(u','), beat.say,
                                                                   enter ? Flow::word(*enter) : u"-"_s));
        };
        parts.closeStage = [this] { stage.append(u"close"_s); };
        show = std::make_unique<TalkShow>(prompter, parts, desktop);
        show->chooseAuthor = [this]() -> std::optional<FlowModel> {
            // No record stands for a user who has connected no AI.
            if (!record) {
                return std::nullopt;
            }
            // The maker holds its own share of the record, so the clients made from it write into
            // the one the test reads, even after a client is gone.
            return FlowModel{u"test:scripted"_s, Provider::claude, u"Scripted"_s,
                             [record = record] { return std::make_unique<ScriptedAI>(record); }};
        };
    }

    QString file(const QString& name, const QByteArray& bytes) {
        const QString path = folder.filePath(name);
        EXPECT_TRUE(testsupport::writeFile(path, bytes));
        return path;
    }
    // A PDF of `count` pages of that size, each with a line of text.
    QString pdf(const QString& name, int count, QSizeF size = {800, 450}) {
        QList<slidepdf::Page> pages;
        for (int page = 0; page < count; ++page) {
            pages.append(slidepdf::Page{size, {{u"Page %1 of the talk"_s.arg(page + 1), {60, 120}, 28}}, {}});
        }
        const QString path = folder.filePath(name);
        EXPECT_TRUE(slidepdf::write(path, pages));
        return path;
    }
    QString talkFile() const { return home.filePath(TalkShow::fileName); }
    // Gives no bytes when there is no talk file, so a test can search the result without checking
    // for the file first.
    QByteArray talkBytes() const {
        QFile kept(talkFile());
        return kept.open(QIODevice::ReadOnly) ? kept.readAll() : QByteArray();
    }
    QStringList logged(const QString& beginning) const {
        return promptertests::loggedLines(folder.filePath(u"app.log"_s), beginning);
    }
    void waitForJob() {
        // writing() is an optional number, and one that holds 0 still counts as writing. With no
        // job running the wait ends at once.
        ASSERT_TRUE(testsupport::runUntil([this] { return !show->reading() && !show->writing(); }));
    }

    testsupport::FakeClock clock;
    QTemporaryDir folder;
    QTemporaryDir home;
    // The order of declaration matters here: the defaults are made from the folder's path and the
    // prompter from the defaults. The talk, declared last, uses them all.
    platform::Defaults defaults{folder.filePath(u"defaults.conf"_s)};
    Prompter prompter{defaults};
    RecordingDesktop desktop;
    QStringList stage;
    // Left empty it means the real reading of files; a test sets it to get a deck of a shape it
    // chooses.
    std::function<platform::Result<Deck, Deck::ReadTrouble>(const QStringList&)> readDeck;
    // Null until a test connects an AI by creating one. It keeps what the client was sent:
    // pictures, turns, rules and stops.
    std::shared_ptr<ScriptedAI::Record> record;
    std::unique_ptr<TalkShow> show;
};

Beat talkBeat(int slide, const QString& say, QList<int> show = {}, std::optional<Beat::Enter> enter = std::nullopt) {
    return Beat{slide, std::move(show), std::nullopt, std::nullopt, say, enter};
}

// A deck of slides without a PDF, as a PowerPoint file alone gives.
Deck pictureless(int slides, const QString& file) {
    // The pdf is left unset, which is what makes a deck one without pictures for the talk.
    Deck deck;
    deck.name = u"Plan"_s;
    deck.files = {file};
    for (int slide = 0; slide < slides; ++slide) {
        deck.slides.append(
            DeckSlide{{DeckBlock{u"Slide %1"_s.arg(slide + 1), {0.1, 0.1, 0.5, 0.1}, std::nullopt}}, {}, {}, {}});
    }
    return deck;
}

}  // namespace

// take() answers whether the talk has dealt with the files. False leaves them to the prompter, as
// for a text or a portrait PDF while there is no script; with a script the same two files become
// context for the call, in the order they were dropped.
TEST_F(TalkFixture, DroppedFilesGoToTheTalkTheScriptOrTheCall) {
    const QString txt = file(u"notes.txt"_s, "Hello from a text file.");
    const QString portrait = pdf(u"Handout.pdf"_s, 2, {595, 842});
    const QString landscape = pdf(u"Slides.pdf"_s, 2);

    // A text file without a script is the prompter's own business.
    EXPECT_FALSE(show->take({txt}));
    EXPECT_FALSE(show->reading());
    // A portrait PDF without a script too.
    EXPECT_FALSE(show->take({portrait}));

    prompter.setScript(u"My own words."_s);
    EXPECT_TRUE(show->take({txt}));
    EXPECT_TRUE(show->take({portrait}));
    EXPECT_EQ(prompter.context(), (QList<QUrl>{QUrl::fromLocalFile(txt), QUrl::fromLocalFile(portrait)}));
    EXPECT_FALSE(show->hasDeck());
    EXPECT_FALSE(QFileInfo::exists(talkFile())) << "call context saves nothing";

    // A landscape PDF is a deck, script or not.
    EXPECT_TRUE(show->take({landscape}));
    // The file is accepted before it is read, so hasDeck() can be relied on only after the job.
    EXPECT_TRUE(show->reading());
    waitForJob();
    ASSERT_TRUE(show->hasDeck());
    EXPECT_EQ(show->deck()->slides.size(), 2);
    EXPECT_EQ(show->deck()->pdf, landscape);
    // A deck taken while the user has a script leaves that script as it is.
    EXPECT_EQ(prompter.script(), u"My own words."_s);
    EXPECT_EQ(show->note(), std::nullopt);
    EXPECT_EQ(logged(u"deck: "_s), QStringList{u"deck: 2 slides, no notes, pictures"_s});
    EXPECT_TRUE(talkBytes().contains("Slides.pdf"));
}

// A PDF saved without its extension, or with another one, is a deck or a
// text by what it holds; a file named as a PDF that holds none is said to
// be no PDF.
TEST_F(TalkFixture, APdfIsTakenByWhatItHoldsWhateverItsName) {
    const QString slides = pdf(u"Slides"_s, 2);
    EXPECT_EQ(TalkShow::text(pdf(u"Text.bin"_s, 1)), u"Page 1 of the talk"_s);
    EXPECT_TRUE(show->take({slides}));
    waitForJob();
    ASSERT_TRUE(show->hasDeck());
    EXPECT_EQ(show->deck()->slides.size(), 2);
    EXPECT_EQ(show->deck()->pdf, slides);

    const QString notes = file(u"notes.pdf"_s, "Plain words under a PDF's name");
    EXPECT_EQ(TalkShow::text(notes), std::nullopt) << "refused, never read as text";
    // Accepted although it holds no PDF: looksLikeSlides answers true for a file named as a PDF
    // that can't be opened, so it goes the way of a deck, and the failed reading gives the note
    // that names the file.
    EXPECT_TRUE(show->take({notes}));
    waitForJob();
    EXPECT_EQ(show->note(), u"notes.pdf isn't a PDF inside, so it couldn't be read."_s);
    EXPECT_EQ(show->deck()->pdf, slides) << "the deck shown stays";
}

TEST_F(TalkFixture, ADocumentWithoutAScriptBecomesTheScript) {
    const QString rtf = file(u"Talk.rtf"_s, "{\\rtf1\\ansi Good evening, everyone.\\par}");
    const QString empty = file(u"Empty.rtf"_s, "{\\rtf1\\ansi }");
    // That the file has no text comes out in the job, so take() still answers true and the note
    // appears afterwards.
    EXPECT_TRUE(show->take({empty}));
    waitForJob();
    EXPECT_EQ(show->note(), TalkShow::noTextSentence);
    // Compared with the constant and with the words themselves, so a change of the sentence has to
    // be made here too.
    EXPECT_EQ(show->note(), u"No text to read in that file."_s);
    EXPECT_EQ(prompter.script(), QString());

    EXPECT_TRUE(show->take({rtf}));
    waitForJob();
    EXPECT_EQ(prompter.script(), u"Good evening, everyone."_s);
    // A reading that succeeds clears the note of the one that failed before it.
    EXPECT_EQ(show->note(), std::nullopt);
    EXPECT_TRUE(talkBytes().contains("Good evening, everyone."));
}

TEST_F(TalkFixture, APresentationAndATextFileMakeADeckAndItsScript) {
    const QString pptx =
        deckfiles::pptx(folder.path(), u"Plan.pptx"_s,
                        {{{{u"Our plan"_s, {0.1, 0.1, 0.8, 0.2}}}}, {{{u"Next year"_s, {0.1, 0.1, 0.8, 0.2}}}}});
    // Lies beside the presentation under the same base name and isn't among the files passed to
    // take().
    pdf(u"Plan.pdf"_s, 2);
    const QString words = file(u"words.md"_s, "  We start with the plan.\n");
    EXPECT_TRUE(show->take({pptx, words}));
    waitForJob();
    ASSERT_TRUE(show->hasDeck());
    EXPECT_EQ(show->deck()->name, u"Plan"_s);
    // The words come trimmed: the two spaces in front and the line break at the end of the file
    // are gone.
    EXPECT_EQ(prompter.script(), u"We start with the plan."_s);
    // The text file becomes the script as it stands; no beats are made from it.
    EXPECT_EQ(show->flow(), std::nullopt);
}

TEST_F(TalkFixture, APdfForADeckWithoutPicturesIsAddedWhenItsPagesFit) {
    const QString pptx = folder.filePath(u"Plan.pptx"_s);
    // Always gives two slides without a PDF, whatever the files hold. The file written below is
    // there so that take() has one with a presentation's name.
    readDeck = [pptx](const QStringList&) -> platform::Result<Deck, Deck::ReadTrouble> { return pictureless(2, pptx); };
    EXPECT_TRUE(show->take({file(u"Plan.pptx"_s, "stands for a presentation")}));
    waitForJob();
    ASSERT_TRUE(show->hasDeck());
    EXPECT_EQ(show->note(), TalkShow::addPdfSentence);
    EXPECT_EQ(logged(u"deck: "_s), QStringList{u"deck: 2 slides, no notes, no pictures"_s});

    // Three pages don't fit two slides, so the PDF is refused with a note and the deck stays as it
    // was, still without a PDF.
    EXPECT_TRUE(show->take({pdf(u"Three.pdf"_s, 3)}));
    waitForJob();
    EXPECT_EQ(show->note(), u"That PDF has another number of slides."_s);
    EXPECT_EQ(show->deck()->pdf, std::nullopt);

    const QString fits = pdf(u"Fits.pdf"_s, 2);
    // Two pages for two slides: the PDF becomes the deck's, its path is added after the
    // presentation's in files, the note asking for it goes, and the talk file is saved with it.
    EXPECT_TRUE(show->take({fits}));
    waitForJob();
    EXPECT_EQ(show->note(), std::nullopt);
    EXPECT_EQ(show->deck()->pdf, fits);
    EXPECT_EQ(show->deck()->files, (QStringList{pptx, fits}));
    EXPECT_TRUE(talkBytes().contains("Fits.pdf"));
}

TEST_F(TalkFixture, TextsOfFilesByTheirKind) {
    struct Case {
        const char* name;
        QString file;
        QByteArray bytes;
        std::optional<QString> text;
    };
    // The package is a folder, so it must exist before the loop can write the text file inside it.
    QDir(folder.path()).mkpath(u"Notes.rtfd"_s);
    // The bytes fd fe f0 aren't valid UTF-8 and are read as Windows-1254, where they stand for
    // ışğ. The length of 7 is given for the zero byte's sake, since QByteArray would otherwise end
    // the text at "bin". Text that is empty once trimmed counts as no text.
    const QList<Case> cases{
        {"UTF-8", u"a.txt"_s, "  \xc4\xb1\xc5\x9f\xc4\x9f and more\n", u"ışğ and more"_s},
        {"Windows-1254", u"b.txt"_s, "\xfd\xfe\xf0", u"ışğ"_s},
        {"a zero byte", u"c.txt"_s, QByteArray("bin\0ary", 7), std::nullopt},
        {"only spaces", u"d.md"_s, " \n\t ", std::nullopt},
        {"an unknown kind read as text", u"e.log"_s, "log line", u"log line"_s},
        {"a formatted text package", u"Notes.rtfd/TXT.rtf"_s, "{\\rtf1\\ansi Packaged words.\\par}", std::nullopt},
        {"a Pages document", u"f.pages"_s, "PK whatever", std::nullopt},
    };
    for (const Case& test : cases) {
        const QString path = file(test.file, test.bytes);
        // The text is asked of the folder, not of the file inside it, so this case has its own
        // expectation and the one in the table isn't used.
        if (test.file.startsWith(u"Notes.rtfd"_s)) {
            EXPECT_EQ(TalkShow::text(folder.filePath(u"Notes.rtfd"_s)), u"Packaged words."_s) << test.name;
            continue;
        }
        EXPECT_EQ(TalkShow::text(path), test.text) << test.name;
    }
    EXPECT_EQ(TalkShow::text(pdf(u"Text.pdf"_s, 1)), u"Page 1 of the talk"_s);
    EXPECT_EQ(TalkShow::text(folder.filePath(u"missing.txt"_s)), std::nullopt);
}

// The picture of a slide the AI is shown goes whole into the talk's folder or
// is not named at all: on a full disk Qt's own save reported the small JPEG
// written and left an empty file, which went to the AI as the slide.
TEST_F(TalkFixture, ASlidesPictureIsWholeOrNone) {
    const QString slides = pdf(u"Slides.pdf"_s, 2);
    auto reading = QtConcurrent::run([slides] { return Deck::read({slides}); });
    // On the thread pool, as the app reads; waitForFinished could run it here.
    ASSERT_TRUE(testsupport::runUntil([&] { return reading.isFinished(); }, std::chrono::seconds(60)));
    const auto deck = reading.result();
    ASSERT_TRUE(deck.ok());
    const QString pictures = folder.filePath(u"pictures"_s);
    ASSERT_TRUE(QDir().mkpath(pictures));
    // A file system of 256 KB is mounted over the pictures' folder, so a full disk can be had
    // without filling the real one.
    testsupport::FullDisk disk(pictures, 256 * 1024);
    if (!disk.mounted()) {
        GTEST_SKIP() << "mounting a small file system needs root";
    }
    ASSERT_TRUE(disk.fill());
    // With no room left the function must give no path at all, and the folder must be empty as
    // well: a file cut short could still be taken for a picture by its name.
    EXPECT_EQ(TalkShowDesk::picture(deck.value(), 0, pictures), std::nullopt);
    EXPECT_EQ(disk.entries(), QStringList()) << "nothing is left of the picture";

    disk.empty();
    const auto drawn = TalkShowDesk::picture(deck.value(), 1, pictures);
    ASSERT_TRUE(drawn);
    // File names count slides from 1, so the slide at index 1 is in 2.jpg.
    EXPECT_EQ(*drawn, QDir(pictures).filePath(u"2.jpg"_s));
    // QImage is null for a file it can't decode, so this reads the JPEG back rather than trusting
    // that the file exists.
    EXPECT_FALSE(QImage(*drawn).isNull()) << "a JPEG Qt reads back";
}

TEST_F(TalkFixture, SlidesAreWiderThanHighAsShown) {
    using testsupport::HandMadePage;
    const auto handMade = [this](const QString& name, QRectF box, int rotate) {
        return file(name, testsupport::handMadePdf({HandMadePage{box, std::nullopt, rotate, {}}}));
    };
    struct Case {
        const char* name;
        QString path;
        bool slides;
    };
    // What counts is the page as shown, and it must be wider than high. A page of 595 by 842
    // turned by 90 degrees is shown as 842 by 595 and passes, half a turn changes nothing, and a
    // square fails. A PDF that can't be opened or has no pages answers true, so it is taken as a
    // deck and its trouble can be told.
    const QList<Case> cases{
        {"landscape", handMade(u"wide.pdf"_s, {0, 0, 800, 450}, 0), true},
        {"portrait", handMade(u"tall.pdf"_s, {0, 0, 595, 842}, 0), false},
        {"portrait turned a quarter", handMade(u"turned.pdf"_s, {0, 0, 595, 842}, 90), true},
        {"landscape turned upside down", handMade(u"upside.pdf"_s, {0, 0, 800, 450}, 180), true},
        {"square", handMade(u"square.pdf"_s, {0, 0, 500, 500}, 0), false},
        {"not a PDF", file(u"broken.pdf"_s, "%PDF-1.4 and nothing"), true},
        {"no pages", file(u"empty.pdf"_s, testsupport::handMadePdf({})), true},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(TalkShow::looksLikeSlides(test.path), test.slides) << test.name;
    }
}

TEST_F(TalkFixture, SpeakerNotesGiveTheFlowWhenThereIsNoScript) {
    const QString pptx = deckfiles::pptx(folder.path(), u"Notes.pptx"_s,
                                         {{{{u"Welcome"_s, {0.1, 0.1, 0.8, 0.2}}}, u"Thank everyone for coming."_s},
                                          {{{u"Numbers"_s, {0.1, 0.1, 0.8, 0.2}}}, u"Sales grew this year."_s}});
    // Written beside the presentation under the same base name and not passed to take(); the deck
    // still ends up with pictures, as the log line below shows.
    pdf(u"Notes.pdf"_s, 2);
    EXPECT_TRUE(show->take({pptx}));
    waitForJob();
    ASSERT_TRUE(show->flow());
    // With the prompter empty, the notes become a flow, and the flow fills in both the script and
    // the outline of its parts.
    EXPECT_EQ(show->flow(), Flow::notes(*show->deck()));
    EXPECT_EQ(prompter.script(), show->flow()->script());
    ASSERT_TRUE(prompter.outline);
    EXPECT_EQ(prompter.outline->parts, show->flow()->parts().parts);
    EXPECT_EQ(logged(u"deck: "_s), QStringList{u"deck: 2 slides, with notes, pictures"_s});

    // With a script of the user's own, the notes make no flow.
    show->remove();
    EXPECT_EQ(prompter.script(), QString()) << "the flow's own script goes with it";
    // The script is now the user's own, so the same presentation is read again but its notes
    // neither make a flow nor touch the words.
    prompter.setScript(u"Words of my own."_s);
    EXPECT_TRUE(show->take({pptx}));
    waitForJob();
    EXPECT_EQ(show->flow(), std::nullopt);
    EXPECT_EQ(prompter.script(), u"Words of my own."_s);
}

TEST_F(TalkFixture, TheTalkMovesTheStageByTheBeatsOfItsParts) {
    EXPECT_TRUE(show->take({pdf(u"Talk.pdf"_s, 3)}));
    waitForJob();
    const Flow flow{{talkBeat(0, u"Hello there."_s, {0}, Beat::Enter::fade),
                     talkBeat(0, u"This is the second line of the first slide."_s, {1}),
                     talkBeat(1, u"Now the numbers."_s, {}, Beat::Enter::push)}};
    show->use(flow, Place::here);
    EXPECT_EQ(prompter.script(), flow.script());
    EXPECT_EQ(show->place(), Place::here);

    // Part -1 opens the stage and no part at all closes it. Part 9 has no beat and leaves no trace
    // in the list, while part 1 given twice moves the stage twice.
    show->part(-1);
    show->part(0);
    show->part(1);
    show->part(1);
    show->part(2);
    show->part(9);
    show->part(std::nullopt);
    // The pieces in brackets are those that earlier beats on the same slide have brought in. Beat
    // 0 shows piece 0, so beat 1 starts with [0] and its own piece 1 isn't listed yet; the third
    // beat is on a new slide and starts with nothing. The dash stands for a beat that doesn't say
    // how its slide enters.
    EXPECT_EQ(stage, (QStringList{u"open 3 slides, 3 beats"_s, u"go 0 seen [] Hello there. fade"_s,
                                  u"go 0 seen [0] This is the second line of the first slide. -"_s,
                                  u"go 0 seen [0] This is the second line of the first slide. -"_s,
                                  u"go 1 seen [] Now the numbers. push"_s, u"close"_s}));
}

TEST_F(TalkFixture, AnEditedScriptIsPlacedOnTheFlowAndKeysFollowTheBeats) {
    EXPECT_TRUE(show->take({pdf(u"Talk.pdf"_s, 3)}));
    waitForJob();
    const QString first = u"Hello there and welcome to the talk about our plans for the coming year together today."_s;
    const QString last = u"Thank you all for listening so carefully and for the many good questions you asked me."_s;
    const Flow flow{{talkBeat(0, first, {}, Beat::Enter::fade),
                     talkBeat(1, u"Sales grew by a third this year thanks to the work of every team in the company."_s,
                              {}, Beat::Enter::fade),
                     talkBeat(2, last, {}, Beat::Enter::fade)}};
    show->use(flow, Place::there);
    // The outer paragraphs are unchanged and the middle one has two words more, "nearly" and
    // "single". It must still be matched to the beat of slide 1, though its text no longer equals
    // the beat's.
    prompter.setScript(first +
                       u"\n\nSales grew by nearly a third this year thanks to the work of every single team in "
                       u"the company.\n\n"_s +
                       last);
    QList<int> pressed;
    // Replaces the pressing of real keys, so the test only collects the counts.
    show->keys().pressed = [&](int count) { pressed.append(count); };
    show->part(-1);
    // The keys go to the application that was active when the talk started.
    EXPECT_EQ(show->keys().target(), desktop.active);
    const QStringList parts = PrompterText::scriptParts(prompter.script());
    for (int part = 0; part < parts.size(); ++part) {
        show->part(part);
    }
    ASSERT_EQ(parts.size(), 3);
    // Three parts lie on slides 0, 1 and 2. The first slide is there already, so just the second
    // and the third part press, one step forward each.
    EXPECT_EQ(pressed, (QList<int>{1, 1}));
    // In this place the slides are shown by another application, so the talk's own stage isn't
    // opened or moved.
    EXPECT_TRUE(stage.isEmpty());
}

TEST_F(TalkFixture, AStaleBeatIndexIsPassedOver) {
    EXPECT_TRUE(show->take({pdf(u"Talk.pdf"_s, 2)}));
    waitForJob();
    show->use(Flow{{talkBeat(0, u"One."_s), talkBeat(1, u"Two."_s)}}, Place::here);
    show->part(-1);
    // The flow changes under the running talk.
    show->use(Flow{{talkBeat(0, u"Only one."_s)}}, Place::here);
    // Index 1 was a beat of the first flow, but the flow now has one beat, so nothing is sent.
    // Index 0 then gives the words of the new flow, on the stage that was opened for the old one.
    show->part(1);
    show->part(0);
    EXPECT_EQ(stage, (QStringList{u"open 2 slides, 2 beats"_s, u"go 0 seen [] Only one. -"_s}));
}

TEST_F(TalkFixture, TheFlowIsWrittenByTheChosenAuthor) {
    EXPECT_TRUE(show->take({pdf(u"Talk.pdf"_s, 2)}));
    waitForJob();
    // There is no record yet, so no author is chosen: the talk leaves a note and starts no job.
    show->makeFlow();
    EXPECT_EQ(show->note(), u"Connect an AI first."_s);
    EXPECT_FALSE(show->writing());

    record = std::make_shared<ScriptedAI::Record>();
    record->answers = {u"{\"slide\":1,\"show\":[1],\"say\":\"We begin here.\"}\n"
                       u"{\"slide\":2,\"say\":\"And we end here.\"}"_s};
    ASSERT_TRUE(show->canWrite());
    show->makeFlow();
    // The job holds the number 0 as soon as it starts, which differs from holding none, and a
    // second write is refused meanwhile.
    EXPECT_EQ(show->writing(), 0);
    EXPECT_FALSE(show->canWrite());
    EXPECT_EQ(show->note(), std::nullopt);
    waitForJob();
    ASSERT_TRUE(show->flow());
    EXPECT_EQ(show->flow()->beats.size(), 2);
    EXPECT_EQ(prompter.script(), u"We begin here.\n\nAnd we end here."_s);
    ASSERT_TRUE(prompter.outline);
    // The outline belongs to exactly this text, which is how it stays tied to the script in the
    // prompter.
    EXPECT_EQ(prompter.outline->text, prompter.script());
    ASSERT_EQ(record->images.size(), 1);
    // One picture for each of the two slides, named from 1, in a folder made for this write and
    // removed after it.
    ASSERT_EQ(record->images[0].size(), 2);
    EXPECT_TRUE(record->images[0][0].endsWith(u"/1.jpg"_s));
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(record->images[0][0]).absolutePath()))
        << "the pictures' folder is removed";
    EXPECT_FALSE(record->rules.contains(u"## The speaker's own text"_s));
    const QStringList written = logged(u"flow: "_s);
    ASSERT_EQ(written.size(), 1);
    // Three words in the first line and four in the second make 7, and just the first line brings
    // a piece in. The seconds depend on the machine, so the pattern takes any number there.
    EXPECT_TRUE(QRegularExpression(u"^flow: 2 lines, 1 with something coming in, 7 words, in \\d+ s, by Scripted$"_s)
                    .match(written.first())
                    .hasMatch())
        << written.first().toStdString();
    EXPECT_TRUE(talkBytes().contains("We begin here."));

    // The prompter holding the flow's own words gives no own script; other
    // words are the speaker's own.
    record->answers = {u"{\"slide\":1,\"say\":\"Again.\"}"_s};
    show->makeFlow();
    waitForJob();
    // The prompter holds the script the last flow made, so it isn't sent back as the speaker's own
    // text.
    EXPECT_FALSE(record->rules.contains(u"## The speaker's own text"_s));
    prompter.setScript(u"My very own opening words."_s);
    record->answers = {u"{\"slide\":1,\"say\":\"Once more.\"}"_s};
    show->makeFlow();
    waitForJob();
    // The words in the prompter now differ from the flow's, so they are added at the very end of
    // the rules, under their heading. The full text is compared, so a change to the instruction
    // has to be made here as well.
    EXPECT_TRUE(
        record->rules.endsWith(u"## The speaker's own text\nIf it is a finished text, it is what they will say: "
                               u"use it word for word, whole and in its order, cut into lines where the pieces "
                               u"come in, and add only a short line for a slide it says nothing about. If it "
                               u"is notes or background, write the talk from it.\nMy very own opening words."_s));
}

TEST_F(TalkFixture, AFailedWriteSaysWhyAndACancelledOneSaysNothing) {
    EXPECT_TRUE(show->take({pdf(u"Talk.pdf"_s, 2)}));
    waitForJob();
    record = std::make_shared<ScriptedAI::Record>();
    // Two answers, since the talk asks once more after one it can't use. When the second fails too
    // it gives up, logs the reason and leaves no flow.
    record->answers = {u"No JSON here."_s, u"Still none."_s};
    show->makeFlow();
    waitForJob();
    EXPECT_EQ(show->note(), u"The flow couldn't be written: the AI's answer couldn't be used"_s);
    EXPECT_EQ(logged(u"flow failed: "_s), QStringList{u"flow failed: the AI's answer couldn't be used"_s});
    EXPECT_EQ(show->flow(), std::nullopt);

    // With no answers left the client stays silent, which holds the write open until it is
    // cancelled.
    record->answers = {};
    show->makeFlow();
    // The record has one entry of pictures for each time it was asked: two from the failed write
    // above and one from this.
    ASSERT_TRUE(testsupport::runUntil([this] { return record->images.size() == 3; }));
    const QString pictures = QFileInfo(record->images.last().first()).absolutePath();
    EXPECT_TRUE(QFileInfo::exists(pictures));
    show->cancel();
    EXPECT_FALSE(show->writing());
    EXPECT_EQ(record->stops, 2);
    // The write is over as soon as cancel() returns, but the pictures' folder goes a little later,
    // so the test waits for it.
    ASSERT_TRUE(testsupport::runUntil([&] { return !QFileInfo::exists(pictures); }));
    EXPECT_EQ(show->note(), std::nullopt);
    EXPECT_EQ(show->flow(), std::nullopt);
}

TEST_F(TalkFixture, RemovingTheDeckWhileTheFlowIsWrittenDropsTheFlow) {
    EXPECT_TRUE(show->take({pdf(u"Talk.pdf"_s, 2)}));
    waitForJob();
    record = std::make_shared<ScriptedAI::Record>();
    // The record has no answers, so the write is still running when the deck is removed below.
    show->makeFlow();
    ASSERT_TRUE(testsupport::runUntil([this] { return record->images.size() == 1; }));
    const QString pictures = QFileInfo(record->images.last().first()).absolutePath();
    ASSERT_TRUE(record->client);
    // Removing the deck may delete the client, and the QPointer then turns null; the late answer
    // is given only if the client is still there.
    const QPointer<PrompterAI> client = record->client;
    show->remove();
    EXPECT_FALSE(show->writing());
    EXPECT_FALSE(show->hasDeck());
    ASSERT_TRUE(testsupport::runUntil([&] { return !QFileInfo::exists(pictures); }));
    if (client) {
        client->onDone(1, u"{\"slide\":1,\"say\":\"Too late.\"}"_s);
    }
    // The condition is never met, so this just runs the event loop for 20 ms, enough for a queued
    // answer to arrive and do its harm before the checks.
    testsupport::runUntil([] { return false; }, std::chrono::milliseconds(20));
    EXPECT_EQ(show->flow(), std::nullopt);
    EXPECT_EQ(show->note(), std::nullopt);
    EXPECT_FALSE(talkBytes().contains("Talk.pdf"));
}

TEST_F(TalkFixture, AFlowForADeckThatChangedMeanwhileIsDropped) {
    const QString pptx = folder.filePath(u"Plan.pptx"_s);
    // A deck without a PDF can be changed by adding one, which this test does while the write is
    // under way.
    readDeck = [pptx](const QStringList&) -> platform::Result<Deck, Deck::ReadTrouble> { return pictureless(2, pptx); };
    EXPECT_TRUE(show->take({file(u"Plan.pptx"_s, "stands for a presentation")}));
    waitForJob();
    record = std::make_shared<ScriptedAI::Record>();
    show->makeFlow();
    ASSERT_TRUE(testsupport::runUntil([this] { return record->turns.size() == 1; }));
    EXPECT_TRUE(record->images.first().isEmpty()) << "a deck without pictures sends none";
    const QPointer<PrompterAI> client = record->client;
    // A PDF added meanwhile changes the deck, and stops the write.
    EXPECT_TRUE(show->take({pdf(u"Plan.pdf"_s, 2)}));
    waitForJob();
    EXPECT_TRUE(show->deck()->pdf);
    if (client) {
        // An answer that would fit the two slides perfectly; it must be dropped because the deck
        // it was written for has changed.
        client->onDone(1, u"{\"slide\":1,\"say\":\"Stale.\"}\n{\"slide\":2,\"say\":\"Stale.\"}"_s);
    }
    testsupport::runUntil([] { return false; }, std::chrono::milliseconds(20));
    EXPECT_EQ(show->flow(), std::nullopt);
    // The beginning "flow" matches both "flow: " and "flow failed: ", so a stopped write must log
    // neither success nor failure.
    EXPECT_TRUE(logged(u"flow"_s).isEmpty());
}

TEST_F(TalkFixture, TheTalkFileKeepsTheTalkAndComesBack) {
    const QString slides = pdf(u"Talk.pdf"_s, 2);
    EXPECT_TRUE(show->take({slides}));
    waitForJob();
    const Flow flow{
        {talkBeat(0, u"First."_s, {0}, Beat::Enter::zoom), talkBeat(1, u"Second."_s, {}, Beat::Enter::fade)}};
    show->use(flow, Place::there);
    show->setMinutes(12);
    const auto kept = TalkKept::fromJson(talkBytes());
    ASSERT_TRUE(kept);
    // In order: the deck's files, the flow, the script, the minutes and the word for the place.
    EXPECT_EQ(*kept, (TalkKept{{slides}, flow, flow.script(), 12, u"there"_s}));

    // A new launch.
    show.reset();
    // Emptied after the old talk is gone, so that the words checked below must come from the file.
    prompter.setScript(QString());
    make();
    show->restore();
    // Minutes, place and script are back as soon as restore() returns. The deck has to be read
    // again from its files first, so it is checked after the job, together with the flow.
    EXPECT_EQ(show->minutes(), 12);
    EXPECT_EQ(show->place(), Place::there);
    EXPECT_EQ(prompter.script(), flow.script());
    waitForJob();
    ASSERT_TRUE(show->hasDeck());
    EXPECT_EQ(show->deck()->files, QStringList{slides});
    EXPECT_EQ(show->flow(), flow);
    EXPECT_EQ(prompter.script(), flow.script());
}

TEST_F(TalkFixture, TheTalkFileIsTheOwnersAloneAndReplacedWhole) {
    // Under this umask a file created the plain way could be read by everyone, so the check below
    // passes only if the talk sets narrower permissions itself. The old umask is put back right
    // after the save.
    const mode_t before = ::umask(022);
    show->setPlace(Place::text);
    ::umask(before);
    const QFileInfo info(talkFile());
    ASSERT_TRUE(info.exists());
    // Qt reports the owner's rights under both Owner and User when the user running the test owns
    // the file. With those four bits masked out nothing may remain.
    EXPECT_EQ(info.permissions() & ~(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser),
              QFile::Permissions());
    // Hidden files are listed too, so a temporary file left behind by the save would show up.
    QStringList leftovers = QDir(home.path()).entryList(QDir::Files | QDir::Hidden);
    EXPECT_EQ(leftovers, QStringList{TalkShow::fileName});

    // A reader that opened the file keeps the whole old one while a save
    // replaces it.
    QFile reader(talkFile());
    ASSERT_TRUE(reader.open(QIODevice::ReadOnly));
    // The save puts a new file in the old one's place, so the open handle still reads the old
    // content: whole JSON and without the 45, as no minutes had been set before.
    show->setMinutes(45);
    const QByteArray old = reader.readAll();
    EXPECT_TRUE(TalkKept::fromJson(old)) << old.constData();
    EXPECT_FALSE(old.contains("45"));
    EXPECT_TRUE(TalkKept::fromJson(talkBytes())->minutes == 45);
}

TEST_F(TalkFixture, RestoringTalkFilesOfEveryShape) {
    struct Case {
        const char* name;
        QByteArray bytes;
        bool restores;
        std::optional<int> minutes;
        Place place;
        QString script;
    };
    // Minutes and flow may be missing, and an unknown word for the place falls back to here. A
    // missing script or place, a flow that doesn't parse or broken JSON makes the whole file
    // unreadable, and nothing of it is used. Files that are gone cost the deck alone: script and
    // place still come back.
    const QList<Case> cases{
        {"without flow or minutes", R"({"files":[],"script":"Words.","place":"text"})", true, std::nullopt, Place::text,
         u"Words."_s},
        {"another place word", R"({"files":[],"script":"","place":"moon","minutes":3})", true, 3, Place::here, {}},
        {"without a script", R"({"files":[],"place":"there"})", false, std::nullopt, Place::here, {}},
        {"without a place", R"({"files":[],"script":"Words."})", false, std::nullopt, Place::here, {}},
        {"a broken flow",
         R"({"files":[],"script":"","place":"there","flow":{"beats":[{"slide":"one"}]}})",
         false,
         std::nullopt,
         Place::here,
         {}},
        {"no JSON", "{ half a talk", false, std::nullopt, Place::here, {}},
        {"files that are gone", R"({"files":["/nowhere/Talk.pdf"],"script":"Kept.","place":"there"})", true,
         std::nullopt, Place::there, u"Kept."_s},
    };
    for (const Case& test : cases) {
        // The talk of the previous case goes first, so that clearing the script and the files
        // can't make it save. The file kept aside is removed too, so each case has to produce its
        // own.
        show.reset();
        prompter.setScript(QString());
        QFile::remove(talkFile());
        QFile::remove(home.filePath(TalkShow::keptAsideName));
        ASSERT_TRUE(testsupport::writeFile(talkFile(), test.bytes));
        make();
        show->restore();
        EXPECT_FALSE(show->reading()) << test.name;
        EXPECT_EQ(show->minutes(), test.minutes) << test.name;
        EXPECT_EQ(show->place(), test.place) << test.name;
        EXPECT_EQ(prompter.script(), test.script) << test.name;
        EXPECT_FALSE(show->hasDeck()) << test.name;
        if (test.restores) {
            EXPECT_EQ(talkBytes(), test.bytes) << test.name << ": restoring saves nothing";
            continue;
        }
        // Kept aside, not overwritten by the next save.
        EXPECT_FALSE(QFileInfo::exists(talkFile())) << test.name;
        QFile aside(home.filePath(u"talk.json.unreadable"_s));
        ASSERT_TRUE(aside.open(QIODevice::ReadOnly)) << test.name;
        EXPECT_EQ(aside.readAll(), test.bytes) << test.name;
        // This save creates a new talk file under the usual name, and the one kept aside must hold
        // the same bytes as before.
        show->setMinutes(5);
        aside.seek(0);
        EXPECT_EQ(aside.readAll(), test.bytes) << test.name;
        EXPECT_TRUE(QFileInfo::exists(talkFile())) << test.name;
    }
    // Four of the seven cases are unreadable and log one line each; the three that restore log
    // none. The log runs on through the whole loop.
    EXPECT_EQ(logged(u"talk: "_s).size(), 4);
    EXPECT_TRUE(logged(u"talk: "_s).first().startsWith(u"talk: talk.json couldn't be read ("_s));
    EXPECT_TRUE(logged(u"talk: "_s).first().endsWith(u"); kept as talk.json.unreadable"_s));
}

TEST_F(TalkFixture, WithoutAHomeNothingIsSavedOrRestored) {
    // With no home function the talk has nowhere to write: the place is held in memory, and
    // restore() leaves it as it is.
    prompter.home = nullptr;
    show->setPlace(Place::there);
    EXPECT_FALSE(QFileInfo::exists(talkFile()));
    show->restore();
    EXPECT_EQ(show->place(), Place::there);
}

TEST_F(TalkFixture, AFilmStartsAtOnceAndEditsWaitWhileThePrompterRuns) {
    EXPECT_TRUE(show->take({pdf(u"Talk.pdf"_s, 2)}));
    waitForJob();
    const Flow flow{{talkBeat(0, u"One."_s, {}, Beat::Enter::zoom), talkBeat(1, u"Two."_s)}};
    show->setPlace(Place::text);
    // film() changes the place to here by itself and opens the stage without waiting for a part.
    show->film(flow);
    EXPECT_EQ(show->place(), Place::here);
    EXPECT_EQ(stage, QStringList{u"open 2 slides, 2 beats"_s});

    const Flow edited{{talkBeat(0, u"One, said better."_s), talkBeat(1, u"Two."_s)}};
    prompter.setActive(true);
    // While the prompter is active the edit leaves the flow as it is. The same edit passed again
    // once it is inactive replaces the flow, the script and the saved talk together.
    show->edited(edited);
    EXPECT_EQ(show->flow(), flow);
    prompter.setActive(false);
    show->edited(edited);
    EXPECT_EQ(show->flow(), edited);
    EXPECT_EQ(prompter.script(), edited.script());
    EXPECT_EQ(TalkKept::fromJson(talkBytes())->flow, edited);
    EXPECT_EQ(show->place(), Place::here) << "an edit leaves the place alone";
}

TEST_F(TalkFixture, ADeckWithoutPicturesShownHereAsksForItsPdf) {
    const QString pptx = folder.filePath(u"Plan.pptx"_s);
    readDeck = [pptx](const QStringList&) -> platform::Result<Deck, Deck::ReadTrouble> { return pictureless(1, pptx); };
    // The place is set before the deck is taken, since the note depends on it when the reading
    // ends.
    show->setPlace(Place::there);
    EXPECT_TRUE(show->take({file(u"Plan.pptx"_s, "stands for a presentation")}));
    waitForJob();
    EXPECT_EQ(show->note(), std::nullopt) << "a deck shown by the user's own application needs no PDF";
    show->setPlace(Place::here);
    // The same deck is taken again with the place set to here, and this time the missing PDF is
    // asked for.
    EXPECT_TRUE(show->take({file(u"Plan.pptx"_s, "stands for a presentation")}));
    waitForJob();
    EXPECT_EQ(show->note(), u"Add its PDF to show the slides from here."_s);
}
