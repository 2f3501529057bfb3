/*
 * Checks Flow as a plain value, without a talk session or event loop: the script and parts made
 * from its beats, the pieces still waiting on a slide, and the matching of parts to beats. It also
 * covers flows made from slide notes and flows read from and written to JSON. Most tests build the
 * expected flow with beat() and compare whole values, so a field set by mistake fails them too.
 */
#include "Cuewell/talks/Flow.h"
#include "Cuewell/talks/Deck.h"
#include "HelvaneKit/following/PrompterText.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <limits>

#include <gtest/gtest.h>

namespace {

// The three optional fields stay unset, so comparing with such a beat also requires them to be
// absent.
Beat beat(int slide, const QString& say, QList<int> show = {}) {
    return Beat{slide, std::move(show), std::nullopt, std::nullopt, say, std::nullopt};
}

// A literal that doesn't parse yields an empty object, which is itself a faulty flow. The check on
// the parse error keeps a typing slip from passing as the fault a test meant.
QJsonObject json(const char* text) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray(text), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << text;
    return document.object();
}

// The words "w0" to "w<count - 1>" from first on, one space apart.
QString words(int first, int count) {
    QStringList list;
    for (int index = first; index < first + count; ++index) {
        list.append(QStringLiteral("w%1").arg(index));
    }
    return list.join(u' ');
}

}  // namespace

// place() gives one entry for each part, even the empty one. They are 0 although no beat 0 exists,
// so a caller must check for beats before using them as indexes.
TEST(Flow, WithoutBeats) {
    const Flow flow;
    EXPECT_EQ(flow.script(), QString());
    EXPECT_EQ(flow.parts(), Flow::Parts{});
    EXPECT_TRUE(flow.waiting(0).isEmpty());
    EXPECT_TRUE(flow.waiting(3).isEmpty());
    EXPECT_EQ(flow.place({QStringLiteral("anything at all"), QString()}), (QList<int>{0, 0}));
}

// Slide 0 comes back after slide 1 and starts a new paragraph, since only neighbouring beats of a
// slide are joined. The spaces around D are kept.
TEST(Flow, ScriptJoinsBeatsOfASlideBySpacesAndSlidesByBlankLines) {
    const Flow flow{{beat(0, "A"), beat(0, "B"), beat(1, "C"), beat(0, " D ")}};
    EXPECT_EQ(flow.script(), QStringLiteral("A B\n\nC\n\n D "));
}

// The first text ends without a full stop and the second carries its sentence on, yet they stay
// apart. Each beat is split by itself, and parts.beat holds the beat index for each part.
TEST(Flow, PartsNeverSpanTwoBeats) {
    const QString first = QStringLiteral("We start with the numbers. They look good this year");
    const QString second = QStringLiteral("and better the next.");
    const Flow flow{{beat(0, first), beat(0, QString()), beat(1, second)}};
    const QStringList firstParts = PrompterText::scriptParts(first);
    const QStringList secondParts = PrompterText::scriptParts(second);
    ASSERT_FALSE(firstParts.isEmpty());
    ASSERT_FALSE(secondParts.isEmpty());
    ASSERT_TRUE(PrompterText::scriptParts(QString()).isEmpty());

    const Flow::Parts parts = flow.parts();
    EXPECT_EQ(parts.parts, firstParts + secondParts);
    // The empty beat 1 yields no parts but keeps its index, so the indexes go from 0 straight to
    // 2.
    QList<int> expected(firstParts.size(), 0);
    expected += QList<int>(secondParts.size(), 2);
    EXPECT_EQ(parts.beat, expected);
}

// A piece waits if a later beat of the slide brings it and the slide's first beat doesn't. With
// {0, 1} followed by {2, 1}, piece 2 alone waits. Beats count even when another slide comes
// between them, and a slide without beats has nothing waiting.
TEST(Flow, WaitingPieces) {
    const struct {
        QList<Beat> beats;
        int slide;
        QSet<int> waiting;
    } cases[] = {
        {{beat(0, "a", {0, 1}), beat(0, "b", {2, 1})}, 0, {2}},
        {{beat(0, "a", {0, 1, 2})}, 0, {}},
        {{beat(0, "a"), beat(1, "b", {0}), beat(1, "c", {1, 2}), beat(1, "d", {2, 3})}, 1, {1, 2, 3}},
        {{beat(0, "a", {0}), beat(1, "b"), beat(0, "c", {0, 1})}, 0, {1}},
        {{beat(0, "a", {0}), beat(0, "b", {1})}, 1, {}},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(Flow{each.beats}.waiting(each.slide), each.waiting) << Flow{each.beats}.script().toStdString();
    }
}

// 9 of 20 words is exactly 45 percent and moves the place; 8 of 20 is 40 percent and leaves it at
// 0. The share is of the part's words, not the beat's: 8 of the 10 words in the second flow's
// middle beat match, and that isn't enough.
TEST(Flow, PlaceMovesToABeatHoldingAtLeastFortyFivePercentOfAPartsWords) {
    const QString part = words(0, 20);
    // Beat 1 holds 9 of the part's 20 words, beat 2 holds 8.
    const Flow nine{{beat(0, "opening"), beat(0, words(0, 9) + " other words"), beat(0, "closing")}};
    EXPECT_EQ(nine.place({part}), (QList<int>{1}));
    const Flow eight{{beat(0, "opening"), beat(0, words(0, 8) + " other words"), beat(0, "closing")}};
    EXPECT_EQ(eight.place({part}), (QList<int>{0}));
}

TEST(Flow, PlaceMovesOnlyForwardAndAtMostSevenBeats) {
    QList<Beat> beats;
    for (int index = 0; index < 12; ++index) {
        // Beat i holds the words from w(10i) to w(10i + 4), so no two beats share a numbered word.
        beats.append(beat(0, QStringLiteral("beat %1 says %2").arg(index).arg(words(index * 10, 5))));
    }
    const Flow flow{beats};
    const QString atEight = words(80, 5);
    const QString atSeven = words(70, 5);
    const QString atTwo = words(20, 5);
    // Beat 8 is out of reach from 0; beat 7 is the farthest a part moves.
    EXPECT_EQ(flow.place({atEight}), (QList<int>{0}));
    // Each part is placed from where the one before it ended. Beat 8 is within reach once the
    // place is 7; after that the earlier beat, the unknown words and the empty part leave it at 8.
    EXPECT_EQ(flow.place({atSeven, atEight, atTwo, QStringLiteral("unheard of"), QString()}),
              (QList<int>{7, 8, 8, 8, 8}));
    // On a tie the earlier beat wins.
    const Flow twice{{beat(0, "intro"), beat(0, "same words here"), beat(0, "same words here")}};
    EXPECT_EQ(twice.place({QStringLiteral("same words here")}), (QList<int>{1}));
}

// Runs of whitespace become one space and the ends are trimmed, so notes of whitespace alone make
// no beat. The beat keeps its slide's index in the deck: "Last one" is on slide 3 though it is the
// second beat.
TEST(Flow, NotesMakeOneBeatForEverySlideWithNotes) {
    Deck deck;
    deck.slides = {DeckSlide{{}, QStringLiteral("  Hello\tthere,\n\nfriends  "), {}, {}},
                   DeckSlide{{}, QStringLiteral(" \n\t "), {}, {}}, DeckSlide{{}, QString(), {}, {}},
                   DeckSlide{{}, QStringLiteral("Last one"), {}, {}}};
    EXPECT_EQ(Flow::notes(deck), (Flow{{beat(0, "Hello there, friends"), beat(3, "Last one")}}));
    EXPECT_EQ(Flow::notes(Deck{}), Flow{});
}

// An unknown key is ignored and isn't written back, and the order of the shown pieces is kept.
// QJsonObject sorts its keys, so the expected list is alphabetical.
TEST(FlowJson, AbsentFieldsStayAbsentBothWays) {
    const auto flow = Flow::fromJson(json(R"({"beats":[{"slide":2,"show":[1,0],"say":"Hi","extra":"ignored"}]})"));
    ASSERT_TRUE(flow.ok()) << flow.error().message.toStdString();
    EXPECT_EQ(flow.value(), (Flow{{beat(2, "Hi", {1, 0})}}));
    const QJsonObject written = flow.value().toJson().value("beats").toArray().at(0).toObject();
    EXPECT_EQ(written.keys(), (QStringList{"say", "show", "slide"}));
}

// Null reads the same as a missing field, but false is a value of its own. It must survive
// writing, or a beat explicitly set to false would come back as unset.
TEST(FlowJson, BigNullIsAbsentAndFalseIsKept) {
    const auto absent = Flow::fromJson(json(R"({"beats":[{"slide":0,"show":[],"say":"a","big":null,"how":null}]})"));
    ASSERT_TRUE(absent.ok());
    EXPECT_EQ(absent.value().beats[0].big, std::nullopt);
    EXPECT_EQ(absent.value().beats[0].how, std::nullopt);

    const auto no = Flow::fromJson(json(R"({"beats":[{"slide":0,"show":[],"say":"a","big":false}]})"));
    ASSERT_TRUE(no.ok());
    EXPECT_EQ(no.value().beats[0].big, std::optional<bool>(false));
    EXPECT_NE(no.value(), absent.value());
    EXPECT_EQ(no.value().toJson().value("beats").toArray().at(0).toObject().value("big"), QJsonValue(false));
}

// The 4 by 3 combinations give 12 beats, told apart by slides 0 to 11. The pieces are out of order
// and the text isn't ASCII, so sorting or a lossy encoding would show.
TEST(FlowJson, EveryFieldRoundTrips) {
    Flow flow;
    for (const auto how : {Beat::How::rise, Beat::How::grow, Beat::How::wipe, Beat::How::up}) {
        for (const auto enter : {Beat::Enter::push, Beat::Enter::zoom, Beat::Enter::fade}) {
            flow.beats.append(Beat{int(flow.beats.size()), {3, 1}, how, true, QStringLiteral("Say ✓"), enter});
        }
    }
    const QByteArray text = QJsonDocument(flow.toJson()).toJson();
    // The spelling is checked in the text itself, since a round trip would also pass if reading
    // and writing shared a wrong word. The space after the colon comes from Qt's indented output.
    EXPECT_TRUE(text.contains(R"("how": "wipe")")) << text.toStdString();
    EXPECT_TRUE(text.contains(R"("enter": "zoom")")) << text.toStdString();
    const auto read = Flow::fromJson(QJsonDocument::fromJson(text).object());
    ASSERT_TRUE(read.ok()) << read.error().message.toStdString();
    EXPECT_EQ(read.value(), flow);
}

// One bad beat fails the flow even among good ones. Slide, show and say are required, and null
// doesn't stand for say as it does for the optional fields. Nothing is converted: "3" is no
// number, 0 is no boolean, and "Rise" isn't "rise". Numbers must be whole and fit an int, so
// 2147483648 is one too many.
TEST(FlowJson, AnyFaultFailsTheWholeFlow) {
    const char* broken[] = {
        R"({})",
        R"({"beats":{}})",
        R"({"beats":[{"slide":0,"show":[],"say":"a"},{"show":[],"say":"no slide"}]})",
        R"({"beats":[{"slide":0,"say":"no show"}]})",
        R"({"beats":[{"slide":0,"show":[]}]})",
        R"({"beats":[{"slide":0,"show":[],"say":null}]})",
        R"({"beats":[{"slide":0,"show":[],"say":"a","how":"slide"}]})",
        R"({"beats":[{"slide":0,"show":[],"say":"a","how":"Rise"}]})",
        R"({"beats":[{"slide":0,"show":[],"say":"a","enter":"dissolve"}]})",
        R"({"beats":[{"slide":0,"show":[],"say":"a","enter":3}]})",
        R"({"beats":[{"slide":0,"show":[],"say":"a","big":"yes"}]})",
        R"({"beats":[{"slide":0,"show":[],"say":"a","big":0}]})",
        R"({"beats":[{"slide":1.5,"show":[],"say":"a"}]})",
        R"({"beats":[{"slide":1e300,"show":[],"say":"a"}]})",
        R"({"beats":[{"slide":"3","show":[],"say":"a"}]})",
        R"({"beats":[{"slide":2147483648,"show":[],"say":"a"}]})",
        R"({"beats":[{"slide":0,"show":[0.5],"say":"a"}]})",
        R"({"beats":[{"slide":0,"show":["1"],"say":"a"}]})",
        R"({"beats":[{"slide":0,"show":[],"say":"a"}, 7]})",
    };
    for (const char* text : broken) {
        const auto flow = Flow::fromJson(json(text));
        EXPECT_FALSE(flow.ok()) << text;
        // EXPECT_FALSE lets the test go on, so the error is read only if there is one.
        if (!flow.ok()) {
            EXPECT_TRUE(flow.error().message.startsWith(QStringLiteral("The flow"))) << text;
        }
    }
    // Both ends of the int range are accepted, and 3.0 counts as the whole number 3. Reading
    // doesn't compare slides with a deck, so even a negative one passes, as does an empty text.
    const auto edge = Flow::fromJson(json(R"({"beats":[{"slide":-2147483648,"show":[2147483647,3.0],"say":""}]})"));
    ASSERT_TRUE(edge.ok());
    EXPECT_EQ(edge.value(), (Flow{{beat(std::numeric_limits<int>::min(), "", {std::numeric_limits<int>::max(), 3})}}));
}
