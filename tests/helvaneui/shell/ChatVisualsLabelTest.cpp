// The chip text of a visual under a chat answer: the trimmed title, or the
// first three distinct capitalised kinds of the top-level blocks.

#include "HelvaneKit/canvas/CanvasView.h"
#include "HelvaneUI/shell/ChatVisuals.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// A canvas of blocks read from their JSON, so each block's kind is the one
// the canvas model gives.
CanvasView canvasOf(const std::optional<QString>& title, const QStringList& blockJson) {
    QByteArray json = R"({"id":"c","blocks":[)" + blockJson.join(u',').toUtf8() + "]";
    if (title) {
        json += R"(,"title":)" + QJsonDocument(QJsonArray{*title}).toJson(QJsonDocument::Compact).sliced(1).chopped(1);
    }
    json += "}";
    const std::optional<CanvasView> view = CanvasView::decode(json);
    EXPECT_TRUE(view) << json.toStdString();
    return view.value_or(CanvasView(u"c"_s, title, {}, {}, {}, {}, {}, 0));
}

QString kindBlock(const QString& kind) {
    return uR"({"kind":")"_s + kind + uR"("})"_s;
}

}  // namespace

TEST(ChatVisualsLabel, TitlesAndKindNames) {
    struct Case {
        std::optional<QString> title;
        QStringList blocks;
        QString label;
    };
    const QString textBlock = uR"({"kind":"text","text":"hi"})"_s;
    const QString groupBlock = uR"({"kind":"group","blocks":[{"kind":"chart"},{"kind":"table"}]})"_s;
    const Case cases[] = {
        // No title: the first three distinct kinds, the rest left out.
        {std::nullopt,
         {kindBlock(u"chart"_s), textBlock, kindBlock(u"table"_s), kindBlock(u"chart"_s), kindBlock(u"metrics"_s),
          kindBlock(u"files"_s)},
         u"Visual · Chart · Table · Metrics"_s},
        {std::nullopt,
         {textBlock, kindBlock(u"chart"_s), kindBlock(u"chart"_s), kindBlock(u"table"_s), kindBlock(u"metrics"_s),
          kindBlock(u"costs"_s)},
         u"Visual · Chart · Table · Metrics"_s},
        {std::nullopt, {kindBlock(u"mail"_s)}, u"Visual · Mail"_s},
        // A title with blanks around two words keeps the words and their inner space.
        {u"  Q3 plan "_s, {kindBlock(u"chart"_s)}, u"Q3 plan"_s},
        // Blanks only, tabs and no-break spaces count as no title.
        {u"   "_s, {textBlock, uR"({"kind":"bubble","text":"x"})"_s}, u"Visual"_s},
        {u" \t\u00a0\u2003 "_s, {kindBlock(u"chart"_s)}, u"Visual · Chart"_s},
        // A line break stops the trim and stays, with the space before it.
        {u"word\n"_s, {}, u"word\n"_s},
        {u"word \n"_s, {}, u"word \n"_s},
        {u"\u00a0word\t"_s, {}, u"word"_s},
        // The title wins and is never capitalised.
        {u"all lower case"_s, {kindBlock(u"chart"_s)}, u"all lower case"_s},
        // Nothing named.
        {std::nullopt, {}, u"Visual"_s},
        {u""_s, {}, u"Visual"_s},
        {std::nullopt, {textBlock, groupBlock}, u"Visual"_s},
        {std::nullopt, {groupBlock, groupBlock}, u"Visual"_s},
        // Words start after any non-letter.
        {std::nullopt, {kindBlock(u"now_playing"_s)}, u"Visual · Now_Playing"_s},
        {std::nullopt, {kindBlock(u"launch_rocket"_s)}, u"Visual · Launch_Rocket"_s},
        {std::nullopt, {kindBlock(u"project_files"_s)}, u"Visual · Project_Files"_s},
        {std::nullopt, {kindBlock(u"web-page2go"_s)}, u"Visual · Web-Page2Go"_s},
        // Kinds that capitalise alike give one name, where the first gave it.
        {std::nullopt,
         {kindBlock(u"CHART"_s), kindBlock(u"table"_s), kindBlock(u"chart"_s)},
         u"Visual · Chart · Table"_s},
        // A kind the model does not know counts under its own word; only
        // "unsupported" itself is skipped, with its case.
        {std::nullopt,
         {kindBlock(u"sparkline"_s), kindBlock(u"unsupported"_s), kindBlock(u"Unsupported"_s)},
         u"Visual · Sparkline · Unsupported"_s},
        {std::nullopt, {kindBlock(u"Text"_s)}, u"Visual · Text"_s},
        // A widget counts under the widget's own name.
        {std::nullopt, {kindBlock(u"clock"_s)}, u"Visual · Clock"_s},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ChatVisuals::label(canvasOf(c.title, c.blocks)), c.label)
            << c.title.value_or(u"(none)"_s).toStdString() << " " << c.blocks.join(u',').toStdString();
    }
}

TEST(ChatVisualsLabel, CapitalisesByUnicodeLetters) {
    struct Case {
        QString name;
        QString capitalised;
    };
    const Case cases[] = {
        {u"chart"_s, u"Chart"_s},
        {u"ÉTUDE"_s, u"Étude"_s},
        {u"straße"_s, u"Straße"_s},
        {u"ǆemal"_s, u"ǅemal"_s},
        {u"a1b"_s, u"A1B"_s},
        {u"x y"_s, u"X Y"_s},
        {u"über_größe"_s, u"Über_Größe"_s},
        {u"𝒜bc"_s, u"𝒜bc"_s},
        {u"42"_s, u"42"_s},
        {u""_s, u""_s},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ChatVisuals::capitalised(c.name), c.capitalised) << c.name.toStdString();
    }
}
