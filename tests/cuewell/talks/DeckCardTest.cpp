// The deck card, its chip and the slide applications' advice: their rules
// as tables, the card over a real talk session in each of its states, and
// the three drawn in real windows in every look, and the card drawn inside
// the prompter's setup for a talk.

#include "Cuewell/ai/PrompterHost.h"
#include "Cuewell/prompter/views/PrompterViewModel.h"
#include "Cuewell/talks/views/DeckCardModel.h"
#include "Cuewell/talks/views/DeckChipModel.h"
#include "Cuewell/talks/views/DeckLooks.h"
#include "Cuewell/talks/views/DeckSourcesModel.h"
#include "Cuewell/talks/views/DeckViews.h"
#include "Desktop.h"
#include "FlowEditorFixture.h"
#include "FlowRunFixture.h"
#include "MenuSteps.h"
#include "ScriptedAI.h"
#include "SetupScene.h"
#include "support/Artefacts.h"
#include "support/FrameCount.h"
#include "support/SteppedAnimations.h"

#include "Cuewell/settings/views/Look.h"
#include "Cuewell/talks/views/FlowLook.h"
#include "HelvaneUI/foundation/ControlLooks.h"

#include <QAccessible>
#include <QQuickItem>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace flowfixture;

namespace {

FlowModel author(const QString& id, Provider provider, const QString& title) {
    FlowModel made;
    made.id = id;
    made.provider = provider;
    made.title = title;
    return made;
}

const QList<FlowModel> someAuthors = {author(u"claude-api:opus"_s, Provider::claude, u"Claude Opus"_s),
                                      author(u"gemini-api:pro"_s, Provider::gemini, u"Gemini Pro"_s),
                                      author(u"claude-api:sonnet"_s, Provider::claude, u"Claude Sonnet"_s)};

class DeckCardTest : public FlowRunFixture {
protected:
    void SetUp() override {
        FlowRunFixture::SetUp();
        show->chooseAuthor = [this]() -> std::optional<FlowModel> {
            return authors.isEmpty() ? std::nullopt : std::optional<FlowModel>(authors.constFirst());
        };
        card = std::make_unique<DeckCardModel>(*show);
        card->authors = [this] { return authors; };
        chip = std::make_unique<DeckChipModel>(*show);
    }
    void TearDown() override {
        scene.reset();
        card.reset();
        chip.reset();
        FlowRunFixture::TearDown();
    }
    // The card alone in a real window of that size.
    void drawCardAlone(QSize size) {
        scene = std::make_unique<SetupScene>(QByteArray(R"(
        Rectangle {
            color: Look.card
            DeckCard { objectName: "card"; x: 16; y: 16; width: 320; model: deckCard }
        })"),
                                             QVariantMap{{u"deckCard"_s, QVariant::fromValue(card.get())}}, size);
    }
    QStringList menuTexts() const {
        QStringList texts;
        for (const QVariant& entry : card->authorMenu()) {
            const QVariantMap fields = entry.toMap();
            texts.append((fields.value(u"checked"_s).toBool() ? u"✓ "_s : QString()) +
                         fields.value(u"text"_s).toString());
        }
        return texts;
    }

    QList<FlowModel> authors = someAuthors;
    std::unique_ptr<DeckCardModel> card;
    std::unique_ptr<DeckChipModel> chip;
    std::unique_ptr<SetupScene> scene;
};

const QList<Beat> enteredLines = {beatLine(0, u"Hello"_s), beatLine(1, u"Next"_s, {}, Beat::Enter::push)};

QRectF inScene(const QQuickItem& item) {
    return item.mapRectToScene(QRectF(0, 0, item.width(), item.height()));
}

std::string described(const QRectF& rect) {
    return QStringLiteral("(%1, %2) to (%3, %4)")
        .arg(rect.left())
        .arg(rect.top())
        .arg(rect.right())
        .arg(rect.bottom())
        .toStdString();
}

}  // namespace

TEST(DeckLooks, PlacesLengthsAndLabels) {
    QStringList labels;
    for (const decklooks::Place& place : decklooks::places()) {
        labels.append(place.label);
    }
    EXPECT_EQ(labels, (QStringList{u"Tavro"_s, u"My own app"_s, u"No slides"_s}));
    EXPECT_EQ(decklooks::placeTip(TalkShow::Place::here),
              u"Tavro shows them: Full screen, moving along as you speak"_s);
    EXPECT_EQ(decklooks::placeOf(TalkShow::Place::there).subtitle,
              u"LibreOffice, Google Slides or Canva, in front when the talk starts. Tavro presses Next for you"_s);
    QStringList lengths;
    for (const std::optional<int>& minutes : decklooks::lengths()) {
        lengths.append(decklooks::lengthLabel(minutes));
    }
    EXPECT_EQ(lengths, (QStringList{u"As long as it needs"_s, u"About 5 minutes"_s, u"About 10 minutes"_s,
                                    u"About 20 minutes"_s, u"About 30 minutes"_s}));
    EXPECT_EQ(decklooks::authorLabel(u"Claude Opus"_s, 20), u"Claude Opus · 20 min"_s);
    EXPECT_EQ(decklooks::authorLabel(u"Claude Opus"_s, std::nullopt), u"Claude Opus"_s);
    EXPECT_EQ(decklooks::writingText(0, 12), u"Slide 1 of 12"_s);
    EXPECT_DOUBLE_EQ(decklooks::writingProgress(0, 12), 0);
    EXPECT_DOUBLE_EQ(decklooks::writingProgress(3, 0), 1);
    EXPECT_EQ(decklooks::chipText(u"Plan"_s, 12), u"Plan · 12 slides"_s);
    EXPECT_EQ(decklooks::chipText(std::nullopt, 0), u"Reading your slides…"_s);
}

TEST(DeckLooks, WhatTheCardAndItsThirdRowShow) {
    using decklooks::Card;
    EXPECT_EQ(decklooks::card(true, true, true), Card::reading);
    EXPECT_EQ(decklooks::card(false, true, true), Card::deck);
    EXPECT_EQ(decklooks::card(false, false, true), Card::note);
    EXPECT_EQ(decklooks::card(false, false, false), Card::empty);
    using decklooks::Third;
    struct Case {
        TalkShow::Place place;
        bool allowed, note, writing, author;
        Third third;
    };
    const Case cases[] = {
        {TalkShow::Place::there, false, true, false, true, Third::keys},
        // A note with an author to pick: the note beside the author's menu.
        {TalkShow::Place::there, true, true, false, true, Third::notedAuthor},
        {TalkShow::Place::here, false, false, false, true, Third::author},
        {TalkShow::Place::here, true, false, true, true, Third::none},
        {TalkShow::Place::text, true, true, true, true, Third::note},
        {TalkShow::Place::here, true, true, false, false, Third::note},
        {TalkShow::Place::here, true, false, false, false, Third::none},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(decklooks::third(c.place, c.allowed, c.note, c.writing, c.author), c.third);
    }
}

TEST(DeckLooks, TheFlowIsReadyWithAnEntryAndAPdf) {
    EXPECT_FALSE(decklooks::ready(std::nullopt, true));
    EXPECT_FALSE(decklooks::ready(Flow{{beatLine(0, u"A"_s), beatLine(1, u"B"_s)}}, true));
    EXPECT_FALSE(decklooks::ready(Flow{enteredLines}, false));
    EXPECT_TRUE(decklooks::ready(Flow{enteredLines}, true));
}

TEST(DeckLooks, AuthorSectionsFollowTheProviders) {
    const QList<decklooks::Section> sections = decklooks::authorSections(someAuthors, u"claude-api:sonnet"_s);
    ASSERT_EQ(sections.size(), 2) << "no OpenAI section without its authors";
    EXPECT_EQ(sections[0].header, u"Claude"_s);
    ASSERT_EQ(sections[0].items.size(), 2);
    EXPECT_FALSE(sections[0].items[0].checked);
    EXPECT_TRUE(sections[0].items[1].checked);
    EXPECT_EQ(sections[1].header, u"Gemini"_s);
    EXPECT_TRUE(decklooks::authorSections({}, std::nullopt).isEmpty());
    for (const decklooks::Section& section : decklooks::authorSections(someAuthors, u"gone"_s)) {
        for (const decklooks::Section::Item& item : section.items) {
            EXPECT_FALSE(item.checked) << item.title.toStdString();
        }
    }
}

TEST_F(DeckCardTest, FromEmptyThroughReadingToALoadedDeck) {
    EXPECT_EQ(card->card(), DeckCardModel::Empty);
    talk(enteredLines);
    EXPECT_EQ(card->card(), DeckCardModel::Deck);
    EXPECT_EQ(card->deckName(), u"Plan"_s);
    EXPECT_EQ(card->slideCount(), u"3"_s);
    EXPECT_EQ(chip->text(), u"Plan · 3 slides"_s);
    EXPECT_TRUE(chip->removable());
    EXPECT_TRUE(card->ready());
    // Reading while a deck is loaded shows the reading alone.
    holdReads = true;
    ASSERT_TRUE(show->take({u"/nowhere/Other.pptx"_s}));
    EXPECT_EQ(card->card(), DeckCardModel::Reading);
    readsLetGo.release();
    ASSERT_TRUE(testsupport::runUntil([this] { return !show->reading(); }));
    card->remove();
    EXPECT_EQ(card->card(), DeckCardModel::Empty);
    EXPECT_FALSE(chip->removable());
    EXPECT_EQ(chip->text(), u"Reading your slides…"_s);
}

TEST_F(DeckCardTest, TheThirdRowNamesTheAuthorOrTheKeysOrTheNote) {
    talk({beatLine(0, u"Hello"_s)});
    EXPECT_EQ(card->third(), DeckCardModel::Author);
    EXPECT_EQ(card->authorLabel(), u"Claude Opus"_s) << "the one that would write";
    EXPECT_FALSE(card->ready()) << "no line carries an entry";
    show->setMinutes(20);
    EXPECT_EQ(card->authorLabel(), u"Claude Opus · 20 min"_s);
    EXPECT_EQ(menuTexts(),
              (QStringList{u"Claude"_s, u"✓ Claude Opus"_s, u"Claude Sonnet"_s, u"Gemini"_s, u"Gemini Pro"_s,
                           u"How long should the talk be?"_s, u"As long as it needs"_s, u"About 5 minutes"_s,
                           u"About 10 minutes"_s, u"✓ About 20 minutes"_s, u"About 30 minutes"_s}));
    card->chooseAuthor(u"gemini-api:pro"_s);
    EXPECT_EQ(show->author()->id, u"gemini-api:pro"_s);
    card->chooseLength(0);
    EXPECT_EQ(show->minutes(), std::nullopt);
    EXPECT_TRUE(menuTexts().contains(u"✓ As long as it needs"_s));
    // A stale author still labels the menu; nothing carries its checkmark.
    authors = {someAuthors[0]};
    EXPECT_EQ(card->authorLabel(), u"Gemini Pro"_s);
    EXPECT_FALSE(menuTexts().join(u'|').contains(u"✓ Claude"_s));
    // No author known and none that could write: no author row, and the
    // menu would hold the lengths alone.
    show->setAuthor(std::nullopt);
    authors.clear();
    EXPECT_EQ(card->third(), DeckCardModel::Nothing);
    EXPECT_EQ(menuTexts().value(0), u"How long should the talk be?"_s);
    // Shown in the user's own application without key presses: the keys row,
    // over a note.
    show->makeFlow();
    ASSERT_FALSE(card->note().isEmpty());
    EXPECT_EQ(card->third(), DeckCardModel::NoteRow);
    desktop.xtest = false;
    card->choosePlace(1);
    EXPECT_EQ(show->place(), TalkShow::Place::there);
    EXPECT_EQ(card->third(), DeckCardModel::Keys);
    desktop.xtest = true;
    card->checkKeys();
    EXPECT_EQ(card->third(), DeckCardModel::NoteRow);
    // Choosing the current place again keeps it.
    card->choosePlace(1);
    EXPECT_EQ(show->place(), TalkShow::Place::there);
    EXPECT_EQ(card->placeLabel(), u"My own app"_s);
}

// A flow the AI could not write leaves the user where they were: the deck
// and the flow written before stay, the note says what went wrong, and the
// author's row stays under it, so another AI is picked and the flow made
// again from the card.
TEST_F(DeckCardTest, AfterAFlowCouldNotBeWrittenAnotherAIIsPickedAndTried) {
    const auto scripted = [](const QString& id, Provider provider, const QString& title,
                             const std::shared_ptr<ScriptedAI::Record>& record) {
        FlowModel made = author(id, provider, title);
        made.make = [record] { return std::make_unique<ScriptedAI>(record); };
        return made;
    };
    const auto failing = std::make_shared<ScriptedAI::Record>();
    failing->answers = {u"No JSON here."_s, u"Still none."_s};
    const auto writing = std::make_shared<ScriptedAI::Record>();
    writing->answers = {u"{\"slide\":1,\"say\":\"We begin here.\"}\n"
                        u"{\"slide\":2,\"say\":\"We go on.\"}\n"
                        u"{\"slide\":3,\"say\":\"And we end here.\"}"_s};
    authors = {scripted(u"claude-api:opus"_s, Provider::claude, u"Claude Opus"_s, failing),
               scripted(u"gemini-api:pro"_s, Provider::gemini, u"Gemini Pro"_s, writing)};
    // The author the user picked writes, else the first, as in the program.
    show->chooseAuthor = [this]() -> std::optional<FlowModel> {
        return show->author() ? show->author() : std::optional<FlowModel>(authors.constFirst());
    };
    talk(enteredLines);
    const std::optional<Flow> before = show->flow();
    drawCardAlone(QSize(352, 300));
    card->makeFlow();
    ASSERT_TRUE(testsupport::runUntil([this] { return !show->writing(); }));
    ASSERT_TRUE(card->note().startsWith(u"The flow couldn't be written"_s)) << card->note().toStdString();
    EXPECT_EQ(show->flow(), before) << "the flow written before is lost";
    EXPECT_TRUE(card->ready());
    testsupport::drainEvents();
    SetupScene::keep(scene->grab(), u"deck-card-not-written"_s);
    EXPECT_EQ(card->third(), DeckCardModel::NotedAuthor);
    QQuickItem* authorRow = scene->find("authorRow");
    ASSERT_TRUE(authorRow);
    QQuickItem* authorNote = authorRow->findChild<QQuickItem*>(u"rowNote"_s);
    ASSERT_TRUE(authorNote);
    for (QQuickItem* shown : {authorRow, authorNote, scene->find("seeAndEdit")}) {
        ASSERT_TRUE(shown);
        EXPECT_TRUE(shown->isVisible()) << shown->objectName().toStdString() << " is hidden after the failed write";
    }
    EXPECT_EQ(authorNote->property("text").toString(), card->note());
    EXPECT_FALSE(scene->find("noteRow")->isVisible()) << "the note shows twice";
    EXPECT_EQ(card->authorLabel(), u"Claude Opus"_s);
    EXPECT_TRUE(menuTexts().contains(u"Gemini Pro"_s));
    card->chooseAuthor(u"gemini-api:pro"_s);
    EXPECT_EQ(card->authorLabel(), u"Gemini Pro"_s);
    card->makeFlow();
    EXPECT_TRUE(card->note().isEmpty()) << "a new write clears the note";
    ASSERT_TRUE(testsupport::runUntil([this] { return !show->writing(); }));
    EXPECT_TRUE(card->note().isEmpty()) << card->note().toStdString();
    EXPECT_EQ(writing->turns.size(), 1) << "the AI picked after the failure did not write";
    ASSERT_TRUE(show->flow());
    EXPECT_EQ(show->flow()->script(), u"We begin here.\n\nWe go on.\n\nAnd we end here."_s);
    testsupport::drainEvents();
    EXPECT_EQ(card->third(), DeckCardModel::Author);
    EXPECT_FALSE(authorNote->isVisible());
    EXPECT_TRUE(authorRow->isVisible());
}

TEST_F(DeckCardTest, WhileACallRunsTheFlowCannotBeWrittenButStillOpens) {
    talk(enteredLines);
    int opened = 0;
    show->onOpenFlow = [&opened] { ++opened; };
    prompter.setActive(true);
    EXPECT_FALSE(card->canWrite());
    EXPECT_TRUE(card->ready());
    card->openFlow();
    EXPECT_EQ(opened, 1);
    prompter.setActive(false);
    EXPECT_TRUE(card->canWrite());
}

TEST(DeckSources, PickingAnApplicationShowsItsAdviceAndPickingItAgainClosesIt) {
    DeckSourcesModel sources;
    EXPECT_TRUE(sources.advice().isEmpty());
    EXPECT_EQ(sources.names().size(), 4);
    EXPECT_EQ(sources.chosenIndex(), -1);
    sources.pick(3);
    EXPECT_EQ(sources.advice(), u"In Canva: Share → Download → PDF or PPTX, then drop it."_s);
    EXPECT_EQ(sources.chosenIndex(), 3);
    sources.pick(0);
    EXPECT_TRUE(sources.advice().startsWith(u"Drop the .pptx."_s));
    sources.pick(0);
    EXPECT_TRUE(sources.advice().isEmpty());
    sources.pick(1);
    sources.clear();
    EXPECT_EQ(sources.chosen(), std::nullopt);
}

// Keynote does not run on Linux: its advice is what a user given a .key
// file can do there, ask for a PowerPoint or PDF export of it or make one
// where Keynote runs, not a step in Keynote as if it were at hand. A click
// on the chip shows it whole under the row of applications.
// The advice of the slide applications that don't run here says what a
// Linux user can do with their files, and shows whole.
TEST_F(DeckCardTest, TheAdviceOfPowerPointAndKeynoteIsWhatALinuxUserCanDo) {
    const struct {
        int source;
        QString name;
        QString advice;
    } cases[] = {
        {0, u"PowerPoint"_s,
         u"Drop the .pptx. Its slides show from here when LibreOffice is installed; without it, add the deck's PDF "
         u"too (in PowerPoint: File → Export → PDF)."_s},
        {1, u"Keynote"_s,
         u"Keynote isn't made for Linux: ask whoever made the deck for a PowerPoint export (its notes come along) or a "
         u"PDF, or export one yourself on a Mac (File → Export To). Then drop it here."_s},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(one.name.toStdString());
        DeckSourcesModel sources;
        ASSERT_EQ(sources.names().value(one.source), one.name);
        scene = std::make_unique<SetupScene>(
            "Rectangle { color: Look.card\n DeckSources { x: 16; y: 16; width: 320; model: deckSources } }",
            QVariantMap{{u"deckSources"_s, QVariant::fromValue(&sources)}}, QSize(352, 140),
            SceneLook{platform::DesktopAppearance::ColorScheme::dark, true});
        scene->click(scene->find(("source" + QByteArray::number(one.source)).constData()));
        EXPECT_EQ(sources.advice(), one.advice);
        auto* advice = qobject_cast<QQuickItem*>(scene->find("sourceAdvice"));
        ASSERT_TRUE(advice);
        ASSERT_TRUE(testsupport::runUntil([&] { return advice->isVisible() && advice->opacity() == 1; }));
        EXPECT_EQ(advice->property("text").toString(), sources.advice());
        EXPECT_FALSE(advice->property("truncated").toBool()) << "the advice is cut short";
        SetupScene::keep(scene->grab(), u"deck-sources-"_s + one.name.toLower());
        scene.reset();
    }
}

TEST_F(DeckCardTest, TheCardChipAndSourcesDrawInEveryLook) {
    DeckSourcesModel sources;
    sources.pick(0);
    const QByteArray items = R"(
        Rectangle {
            color: Look.card
            Column {
                x: 16; y: 16; width: 320; spacing: 12
                DeckCard { objectName: "card"; width: parent.width; model: deckCard }
                DeckChip { objectName: "chip"; model: deckChip }
                DeckSources { objectName: "sources"; width: parent.width; model: deckSources }
            }
        })";
    struct Case {
        const char* name;
        std::function<void()> state;
        const char* shown;
    };
    const Case cases[] = {
        {"loaded", [this] { talk(enteredLines); }, "seeAndEdit"},
        {"make", [this] { show->use(Flow{{beatLine(0, u"Hello"_s)}}, TalkShow::Place::here); }, "makeFlow"},
        {"keys",
         [this] {
             desktop.xtest = false;
             card->choosePlace(1);
         },
         "keysRow"},
        {"note",
         [this] {
             desktop.xtest = true;
             card->choosePlace(0);
             authors.clear();
             show->setAuthor(std::nullopt);
             show->makeFlow();
         },
         "noteRow"},
    };
    for (const Case& c : cases) {
        c.state();
        for (const auto scheme :
             {platform::DesktopAppearance::ColorScheme::dark, platform::DesktopAppearance::ColorScheme::light}) {
            for (const bool still : {false, true}) {
                const bool dark = scheme == platform::DesktopAppearance::ColorScheme::dark;
                SCOPED_TRACE(std::string(c.name) + (dark ? " dark" : " light") + (still ? " still" : " live"));
                scene = std::make_unique<SetupScene>(items,
                                                     QVariantMap{{u"deckCard"_s, QVariant::fromValue(card.get())},
                                                                 {u"deckChip"_s, QVariant::fromValue(chip.get())},
                                                                 {u"deckSources"_s, QVariant::fromValue(&sources)}},
                                                     QSize(352, 300), SceneLook{scheme, still});
                QQuickItem* shown = scene->find(c.shown);
                ASSERT_TRUE(shown);
                EXPECT_TRUE(shown->isVisible());
                const QImage picture = scene->grab();
                SetupScene::keep(picture,
                                 u"deck-card-%1-%2-%3"_s.arg(QString::fromLatin1(c.name), dark ? u"dark"_s : u"light"_s,
                                                             still ? u"still"_s : u"live"_s));
                EXPECT_TRUE(scene->find("sourceAdvice")->isVisible());
            }
        }
    }
    EXPECT_EQ(DeckViews::card().fileName(), u"DeckCard.qml"_s);
}

TEST_F(DeckCardTest, AScreenReaderReadsTheMenusItems) {
    talk(enteredLines);
    show->setMinutes(20);
    drawCardAlone(QSize(352, 300));
    // Each menu's items as a reader meets them: name | description.
    const auto readOut = [&](const char* row) {
        QStringList items;
        QObject* menu = menusteps::menuIn(scene->find(row));
        if (!menu) {
            return items;
        }
        const int count = menu->property("count").toInt();
        for (int at = 0; at < count; ++at) {
            QQuickItem* item = menusteps::itemOf(menu, at);
            QAccessibleInterface* reader = item ? QAccessible::queryAccessibleInterface(item) : nullptr;
            items.append(reader ? reader->text(QAccessible::Name) + u" | "_s + reader->text(QAccessible::Description)
                                : u"(nothing)"_s);
        }
        return items;
    };
    const QStringList places = readOut("placeRow");
    ASSERT_FALSE(places.isEmpty());
    for (const QString& place : places) {
        EXPECT_FALSE(place.startsWith(u" | "_s)) << place.toStdString();
    }
    const QVariantMap firstPlace = card->places().value(0).toMap();
    EXPECT_EQ(places.constFirst(),
              firstPlace.value(u"title"_s).toString() + u" | "_s + firstPlace.value(u"subtitle"_s).toString());
    EXPECT_EQ(readOut("authorRow").mid(0, 3),
              (QStringList{u"Claude | "_s, u"Claude Opus | "_s, u"Claude Sonnet | "_s}));
}

// The card where the user meets it: in the column of the prompter's setup
// for a talk (the tidy form the application shows), drawn in a real window.
// Every row of the card, the buttons of its last row included, lies inside
// the column, within its card's padding, and inside the setup's body, which
// clips what does not fit.
TEST_F(DeckCardTest, EveryRowLiesInsideTheTalksColumnOfTheSetup) {
    // The host's hooks go back as they were however the test ends.
    struct Hooks {
        ~Hooks() {
            PrompterHost::deck = nullptr;
            PrompterHost::tidy = false;
        }
    } hooks;
    PrompterHost::tidy = true;
    PrompterHost::deck = [this](Prompter&) { return PrompterHost::View{DeckViews::card(), card.get()}; };
    prompter.setMode(PrompterMode::script);
    prompter.setShown(true);
    PrompterViewModel panel(prompter);
    // Made after the panel's model, so it goes first.
    std::unique_ptr<SetupScene> setup;
    struct Case {
        const char* name;
        std::function<void()> state;
        // The rows that must show, the last row's buttons among them.
        std::vector<const char*> shown;
    };
    const Case cases[] = {
        {"ready", [&] { talk(enteredLines); }, {"placeRow", "authorRow", "seeAndEdit", "makeAgain"}},
        {"make",
         [&] { show->use(Flow{{beatLine(0, u"Hello"_s)}}, TalkShow::Place::here); },
         {"placeRow", "authorRow", "makeFlow"}},
        {"keys",
         [&] {
             desktop.xtest = false;
             card->choosePlace(1);
         },
         {"placeRow", "keysRow", "makeFlow"}},
        {"note",
         [&] {
             desktop.xtest = true;
             card->choosePlace(0);
             authors.clear();
             show->setAuthor(std::nullopt);
             show->makeFlow();
         },
         {"placeRow", "noteRow", "makeFlow"}},
        // A flow the AI could not write: the note, and the author's row
        // under it to pick another AI.
        {"not written",
         [&] {
             authors = someAuthors;
             show->makeFlow();
             ASSERT_TRUE(testsupport::runUntil([&] { return !show->writing(); }));
             ASSERT_TRUE(show->note());
         },
         {"placeRow", "authorRow", "makeFlow"}},
    };
    for (const Case& c : cases) {
        c.state();
        // Under a camera housing, and floating where a screen has none (as
        // on most Linux screens), where the body sits in less height.
        for (const PrompterPlacement placement : {PrompterPlacement::notch, PrompterPlacement::island}) {
            SCOPED_TRACE(std::string(c.name) + " " + placement.rawValue().toStdString());
            prompter.setPlacement(placement);
            setup =
                std::make_unique<SetupScene>(QUrl(u"qrc:/qt/qml/Cuewell/prompter/views/PrompterView.qml"_s),
                                             QVariantMap{{u"model"_s, QVariant::fromValue(&panel)}}, QSize(900, 340));
            const QImage picture = setup->grab();
            SetupScene::keep(picture,
                             u"deck-card-in-the-setup-%1-%2"_s.arg(QString::fromLatin1(c.name), placement.rawValue()));
            QQuickItem* choices = setup->find("scriptChoices");
            QQuickItem* body = setup->find("setupBody");
            ASSERT_TRUE(choices && choices->isVisible() && body);
            // The column within its card's padding, and the part of the
            // setup that clips its body.
            const QRectF column = inScene(*choices);
            const QRectF clip = inScene(*body->parentItem());
            for (const char* name : c.shown) {
                SCOPED_TRACE(name);
                QQuickItem* row = setup->find(name);
                ASSERT_TRUE(row);
                EXPECT_TRUE(row->isVisible());
                const QRectF drawn = inScene(*row);
                EXPECT_GT(drawn.height(), 0);
                EXPECT_TRUE(column.contains(drawn)) << described(drawn) << " outside the column " << described(column);
                EXPECT_TRUE(clip.contains(drawn)) << described(drawn) << " cut by the body " << described(clip);
            }
            setup.reset();
        }
    }
}

namespace {

// The ink of a small mark on its plain ground: the box of the pixels that
// stand out of the ground, and how many carry nearly the mark's whole ink,
// which a mark drawn too small to read has few of (its strokes thinner
// than a pixel blur into the ground).
struct MarkInk {
    QRect box;
    int solid = 0;
};

int apart(QColor one, QColor other) {
    return std::max({std::abs(one.red() - other.red()), std::abs(one.green() - other.green()),
                     std::abs(one.blue() - other.blue())});
}

MarkInk markInk(const QImage& picture, QRect area, QColor ink) {
    // The square's corner lies outside the ink, which spans three quarters
    // of it about its centre.
    const QColor ground = picture.pixelColor(area.topLeft());
    const int whole = apart(ink, ground);
    MarkInk found;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const int away = apart(picture.pixelColor(x, y), ground);
            if (away * 4 >= whole) {
                found.box |= QRect(x, y, 1, 1);
            }
            if (away * 5 >= whole * 4) {
                ++found.solid;
            }
        }
    }
    return found;
}

}  // namespace

// The card's small marks span enough pixels to read at the card's size:
// the chevrons of its menus' rows, the remove crosses of the card and the
// chip, and the hand of the XTest row, each as large as its point size
// asks (three quarters of its square) and with strokes of whole pixels.
TEST_F(DeckCardTest, TheSmallMarksOfTheCardAndTheChipAreLargeEnoughToRead) {
    const QByteArray items = R"(
        Rectangle {
            color: Look.card
            DeckCard { objectName: "card"; x: 16; y: 16; width: 320; model: deckCard }
            DeckChip { objectName: "chip"; x: 16; y: 200; model: deckChip }
        })";
    const QVariantMap context{{u"deckCard"_s, QVariant::fromValue(card.get())},
                              {u"deckChip"_s, QVariant::fromValue(chip.get())}};
    const QVariantMap sizes = FlowLook::deckSizes();
    struct Mark {
        const char* row;
        const char* mark;
        QColor ink;
        double size;
        // The least pixels at nearly the whole ink.
        int solid;
    };
    struct Case {
        const char* name;
        std::function<void()> state;
        std::vector<Mark> marks;
    };
    const Case cases[] = {
        {"loaded",
         [this] { talk(enteredLines); },
         {{"placeRow", "valueChevron", Look::faint(), sizes.value(u"chevronSize"_s).toDouble(), 8},
          {"authorRow", "valueChevron", Look::faint(), sizes.value(u"chevronSize"_s).toDouble(), 8},
          {"deckRemove", "deckRemoveMark", Look::faint(), sizes.value(u"removeMark"_s).toDouble(), 6},
          {"chipRemove", "chipRemoveMark", Look::faint(), sizes.value(u"chipRemoveMark"_s).toDouble(), 6}}},
        {"keys",
         [this] {
             desktop.xtest = false;
             card->choosePlace(1);
         },
         {{"keysRow", "keysMark", Look::warn(), sizes.value(u"keysMark"_s).toDouble(), 12}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.state();
        // Drawn still, and measured once the chip stands at its size.
        scene = std::make_unique<SetupScene>(items, context, QSize(352, 260),
                                             SceneLook{platform::DesktopAppearance::ColorScheme::dark, true});
        QQuickItem* shownChip = scene->find("chip");
        ASSERT_TRUE(shownChip);
        ASSERT_TRUE(testsupport::runUntil([&] { return shownChip->opacity() == 1 && shownChip->scale() == 1; }))
            << "the chip never came to its size";
        const QImage picture = scene->grab();
        SetupScene::keep(picture, u"deck-card-marks-%1"_s.arg(QString::fromLatin1(c.name)));
        for (const Mark& mark : c.marks) {
            SCOPED_TRACE(std::string(mark.row) + " " + mark.mark);
            QQuickItem* row = scene->find(mark.row);
            ASSERT_TRUE(row && row->isVisible());
            auto* symbol = row->findChild<QQuickItem*>(QString::fromLatin1(mark.mark));
            ASSERT_TRUE(symbol && symbol->isVisible());
            EXPECT_GE(mark.size, 10) << "a mark of the icon set this small does not read";
            EXPECT_EQ(symbol->width(), mark.size);
            const MarkInk ink = markInk(picture, inScene(*symbol).toAlignedRect(), mark.ink);
            // The longer side of the ink spans three quarters of the square,
            // give or take a pixel of smoothing on each edge.
            const int longer = std::max(ink.box.width(), ink.box.height());
            EXPECT_GE(longer, int(mark.size * 0.75) - 1) << described(QRectF(ink.box));
            EXPECT_LE(longer, int(std::ceil(mark.size * 0.75)) + 2) << described(QRectF(ink.box));
            EXPECT_GE(std::min(ink.box.width(), ink.box.height()), 4) << described(QRectF(ink.box));
            EXPECT_GE(ink.solid, mark.solid) << "the mark's strokes blur into the ground";
        }
    }
}

TEST_F(DeckCardTest, TheChipGrowsInAndShrinksAwayBeforeTheDeckGoes) {
    testsupport::SteppedAnimations animations;
    talk(enteredLines);
    scene = std::make_unique<SetupScene>("Rectangle { color: Look.card\n DeckChip { x: 40; y: 20; model: deckChip } }",
                                         QVariantMap{{u"deckChip"_s, QVariant::fromValue(chip.get())}}, QSize(320, 60));
    QQuickItem* capsule = scene->find("chipText")->parentItem()->parentItem();
    ASSERT_TRUE(capsule);
    const std::chrono::milliseconds whole{FlowLook::chipMotion().durationMs};
    ASSERT_GT(whole.count(), 0);
    animations.step(0ms);
    EXPECT_NEAR(capsule->scale(), FlowLook::chipAway, 0.05);
    EXPECT_LT(capsule->opacity(), 0.1);
    animations.step(whole / 4);
    EXPECT_GT(capsule->scale(), FlowLook::chipAway + 0.05);
    EXPECT_LT(capsule->scale(), 1.0);
    animations.step(whole);
    EXPECT_DOUBLE_EQ(capsule->scale(), 1.0);
    EXPECT_DOUBLE_EQ(capsule->opacity(), 1.0);

    // The remove button sends the chip away on the spring; the deck goes
    // when it has shrunk and faded.
    scene->click(scene->find("chipRemove"));
    animations.step(whole / 4);
    EXPECT_TRUE(show->hasDeck());
    EXPECT_LT(capsule->scale(), 1.0);
    EXPECT_LT(capsule->opacity(), 1.0);
    EXPECT_GT(capsule->opacity(), 0.0);
    animations.step(whole);
    EXPECT_FALSE(show->hasDeck());
    EXPECT_NEAR(capsule->scale(), FlowLook::chipAway, 0.01);
    EXPECT_DOUBLE_EQ(capsule->opacity(), 0.0);
}

TEST_F(DeckCardTest, TheAdviceFadesInAndOutWithItsWords) {
    testsupport::SteppedAnimations animations;
    DeckSourcesModel sources;
    scene = std::make_unique<SetupScene>(
        "Rectangle { color: Look.card\n DeckSources { x: 16; y: 16; width: 320; model: deckSources } }",
        QVariantMap{{u"deckSources"_s, QVariant::fromValue(&sources)}}, QSize(352, 120));
    auto* advice = qobject_cast<QQuickItem*>(scene->find("sourceAdvice"));
    ASSERT_TRUE(advice);
    EXPECT_FALSE(advice->isVisible());
    const std::chrono::milliseconds whole{FlowLook::adviceMotion().durationMs};
    EXPECT_EQ(whole, 180ms);
    scene->click(scene->find("source3"));
    animations.step(0ms);
    animations.step(whole / 3);
    EXPECT_TRUE(advice->isVisible());
    EXPECT_GT(advice->opacity(), 0.0);
    EXPECT_LT(advice->opacity(), 1.0);
    animations.step(whole);
    EXPECT_DOUBLE_EQ(advice->opacity(), 1.0);
    const QString words = advice->property("text").toString();
    EXPECT_EQ(words, u"In Canva: Share → Download → PDF or PPTX, then drop it."_s);

    // Picked again, the advice fades out still saying what it said.
    scene->click(scene->find("source3"));
    animations.step(0ms);
    animations.step(whole / 3);
    EXPECT_TRUE(advice->isVisible());
    EXPECT_LT(advice->opacity(), 1.0);
    EXPECT_EQ(advice->property("text").toString(), words);
    animations.step(whole);
    EXPECT_FALSE(advice->isVisible());
    // The view goes before the sources it shows.
    scene.reset();
}

TEST_F(DeckCardTest, TheChipStandsInItsHostWhileTheTalkHasADeckOrReadsOne) {
    scene = std::make_unique<SetupScene>(R"(
        Rectangle {
            color: Look.card
            Item {
                objectName: "holder"
                property var hosted: ({ show: false, source: "", model: null })
                HostView { objectName: "host"; view: parent.hosted }
            }
        })",
                                         QVariantMap{}, QSize(320, 60));
    auto* host = qobject_cast<QQuickItem*>(scene->find("host"));
    ASSERT_TRUE(host);
    EXPECT_EQ(host->property("item").value<QObject*>(), nullptr);
    // The host hands the chip over once the talk reads a deck.
    ASSERT_TRUE(show->take({u"/nowhere/Plan.pptx"_s}));
    scene->find("holder")->setProperty("hosted", QVariantMap{{u"show"_s, true},
                                                             {u"source"_s, DeckViews::chip()},
                                                             {u"model"_s, QVariant::fromValue(chip.get())}});
    testsupport::drainEvents();
    auto* made = qobject_cast<QQuickItem*>(host->property("item").value<QObject*>());
    ASSERT_TRUE(made) << "the chip is made as soon as its host shows it";
    EXPECT_TRUE(made->isVisible());
    ASSERT_TRUE(testsupport::runUntil([this] { return !show->reading(); }));
    EXPECT_TRUE(made->isVisible());
    EXPECT_EQ(host->property("item").value<QObject*>(), made) << "the same chip stays";
    // The deck gone, the chip no longer stands there, even before its host
    // looks again.
    show->remove();
    EXPECT_FALSE(made->isVisible());
}

namespace {

// The card in its window on the test's own X server under a window manager
// (openbox), drawn with OpenGL, worked with keys through XTest.
class DeckCardDesktopTest : public DeckCardTest {
protected:
    void SetUp() override {
        DeckCardTest::SetUp();
        ASSERT_EQ(screen.startWindowManager(), QString());
    }
    QPoint onScreen(const QQuickItem* item, QPointF at) const {
        return scene->window()->mapToGlobal(item->mapToScene(at).toPoint());
    }
    QString itemText(QObject* menu, int index) const {
        QQuickItem* item = menusteps::itemOf(menu, index);
        return item ? item->property("text").toString() : QString();
    }
    bool tabTo(const QString& name) {
        return menusteps::tabTo(
            *scene->window(), [this] { screen.key(u"Tab"_s); }, name);
    }
    void keep(const QString& name) {
        EXPECT_TRUE(testsupport::drawFrames(*scene->window(), 2));
        screen.picture().save(testsupport::artefactPath(u"deck-card-desktop"_s, name));
    }

    walk::Desktop screen;
};

}  // namespace

// The menus of "Slides shown by" and "Written by" are the product's menus:
// its dark card, opened under their row by Return, the menu key or
// Shift+F10 once Tab brought the keyboard to the row, starting on the first
// item that can be picked (past a section's title), lit by the arrows,
// picked with Return, closed with Escape, the keyboard back on the row.
TEST_F(DeckCardDesktopTest, TheRowsMenusAreTheProductsMenusAndTakeTheKeys) {
    talk(enteredLines);
    desktop.xtest = true;
    show->setMinutes(20);
    drawCardAlone(QSize(352, 440));
    QQuickItem* name = scene->find("deckName");
    ASSERT_TRUE(name && scene->find("placeRow") && scene->find("authorRow"));
    QObject* places = menusteps::menuIn(scene->find("placeRow"));
    QObject* authors = menusteps::menuIn(scene->find("authorRow"));
    ASSERT_TRUE(places && authors);
    using menusteps::closes;
    using menusteps::current;
    using menusteps::opens;
    const auto keyboardOn = [&](const char* row) {
        return testsupport::runUntil([&] { return scene->find(row)->hasActiveFocus(); });
    };
    // A click on the deck's name gives the window the keyboard.
    screen.click(onScreen(name, QPointF(4, name->height() / 2)));
    ASSERT_TRUE(testsupport::runUntil([&] { return scene->window()->isActive(); })) << "the window took no keyboard";

    // Return on "Slides shown by": the product's card under the row, on
    // the first place.
    ASSERT_TRUE(tabTo(u"placeRow"_s));
    QQuickItem* placeRow = scene->find("placeRow");
    keep(u"0-keyboard-on-the-place-row"_s);
    EXPECT_GT(ringPixels(screen.picture(), QRectF(onScreen(placeRow, {}), placeRow->size())), 20)
        << "no ring round the row on the screen";
    QAccessibleInterface* row = QAccessible::queryAccessibleInterface(scene->find("placeRow"));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->role(), QAccessible::ButtonMenu);
    EXPECT_EQ(row->text(QAccessible::Name), card->texts().value(u"slidesShownBy"_s).toString());
    screen.key(u"Return"_s);
    ASSERT_TRUE(opens(places)) << "Return opened no menu";
    EXPECT_EQ(current(places), 0);
    keep(u"1-places-from-the-keyboard"_s);
    auto* placesCard = places->findChild<QQuickItem*>(u"appMenuCard"_s);
    ASSERT_TRUE(placesCard);
    const QRectF rowOnScreen(onScreen(scene->find("placeRow"), {}), scene->find("placeRow")->size());
    const QPoint cardTop = onScreen(placesCard, {});
    EXPECT_GE(cardTop.y(), rowOnScreen.bottom() - 1) << "the menu does not open under its row";
    EXPECT_NEAR(cardTop.x() + placesCard->width(), rowOnScreen.right(), 2) << "the menu's end is not the row's";
    EXPECT_TRUE(nearColour(
        screen.picture().pixelColor(onScreen(placesCard, QPointF(placesCard->width() / 2, placesCard->height() - 2))),
        ControlLooks::menuFill(), 12))
        << "the menu is not the product's dark card";
    screen.key(u"Down"_s);
    EXPECT_TRUE(testsupport::runUntil([&] { return current(places) == 1; })) << current(places);
    screen.key(u"Return"_s);
    EXPECT_TRUE(closes(places));
    EXPECT_TRUE(testsupport::runUntil([&] { return show->place() == TalkShow::Place::there; }));
    EXPECT_TRUE(keyboardOn("placeRow"));

    // Shift+F10 on "Written by": past the provider's title, on its first
    // author; the arrows pass over the next provider's title.
    ASSERT_TRUE(tabTo(u"authorRow"_s));
    screen.key(u"shift+F10"_s);
    ASSERT_TRUE(opens(authors)) << "Shift+F10 opened no menu";
    EXPECT_EQ(current(authors), 1);
    EXPECT_EQ(itemText(authors, 1), u"Claude Opus"_s);
    keep(u"2-authors-on-shift-f10"_s);
    screen.key(u"Down"_s);
    screen.key(u"Down"_s);
    EXPECT_TRUE(testsupport::runUntil([&] { return current(authors) == 4; })) << current(authors);
    EXPECT_EQ(itemText(authors, 4), u"Gemini Pro"_s);
    screen.key(u"Return"_s);
    EXPECT_TRUE(closes(authors));
    EXPECT_TRUE(testsupport::runUntil([&] { return show->author() && show->author()->id == u"gemini-api:pro"_s; }));
    EXPECT_TRUE(keyboardOn("authorRow"));
    // The menu key opens it again; Escape picks nothing.
    screen.key(u"Menu"_s);
    ASSERT_TRUE(opens(authors)) << "the menu key opened no menu";
    screen.key(u"Escape"_s);
    EXPECT_TRUE(closes(authors));
    EXPECT_EQ(show->author()->id, u"gemini-api:pro"_s);
    EXPECT_TRUE(keyboardOn("authorRow"));
}
