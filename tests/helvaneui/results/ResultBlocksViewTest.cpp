// The result blocks drawn offscreen: the gallery of the sample results in
// the four looks under this run's renderer, outside text drawn as the
// characters it is, and the file block's "Open" chip.

#include "OffscreenWindow.h"
#include "ResultGallery.h"

#include "HelvaneUI/results/ResultPayloadValue.h"
#include "support/Artefacts.h"
#include "support/EventLoop.h"
#include "support/QmlLoading.h"

#include <QFontMetricsF>
#include <QNetworkAccessManager>
#include <QQmlNetworkAccessManagerFactory>
#include <QQuickItem>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using resultgallery::isText;
using resultgallery::itemsUnder;
using resultgallery::shown;

using Scheme = platform::DesktopAppearance::ColorScheme;

// One way to draw the gallery. The name ends up both in the name of the test and in that of the
// saved picture, so it has to be unique and hold only characters that googletest allows in test
// names.
struct GalleryLook {
    const char* name;
    Scheme scheme;
    bool isStatic;
};

// Has no state of its own: each run builds its window afresh from the look it is given.
class ResultGalleryRender : public ::testing::TestWithParam<GalleryLook> {};

TEST_P(ResultGalleryRender, DrawsEverySampleBlockWithoutAWarning) {
    OffscreenWindow scene(resultgallery::items(), resultgallery::width, resultgallery::height,
                          {true, GetParam().scheme, GetParam().isStatic, false});
    // The blocks get their data after the window is made, so the events have to be drained before
    // the grab. Otherwise the picture could show blocks not yet laid out.
    resultgallery::fill(scene.window()->contentItem());
    testsupport::drainEvents();
    const QImage image = scene.grab();
    ASSERT_FALSE(image.isNull());
    // The renderer is part of the file name, so runs with OpenGL and in software leave their
    // pictures side by side and do not overwrite each other.
    EXPECT_TRUE(image.save(testsupport::artefactPath(
        u"helvaneui-results"_s,
        u"gallery-%1-%2"_s.arg(QString::fromLatin1(GetParam().name),
                               OffscreenWindow::drawsWithOpenGL() ? u"opengl"_s : u"software"_s))));
    for (const char* column : {"galleryLeft", "galleryRight"}) {
        auto* blocks = qobject_cast<QQuickItem*>(scene.find(column));
        ASSERT_TRUE(blocks);
        // A column taller than the window would be cut off in the picture, and its lower blocks
        // would go unseen.
        EXPECT_LE(blocks->y() + blocks->height(), resultgallery::height) << column << " fits the window";
        for (QQuickItem* block : blocks->childItems()) {
            // A block of no height has drawn nothing, which the picture alone would not report.
            EXPECT_GT(block->height(), 0) << block->objectName().toStdString();
        }
    }
    // The sample shortlist, cut to three rows by the limit, names each row.
    for (const char* row : {"row:op-01", "row:op-02", "row:op-03"}) {
        QQuickItem* found = resultgallery::named(scene.window()->contentItem(), QString::fromLatin1(row));
        ASSERT_TRUE(found) << row;
        EXPECT_GT(found->height(), 0) << row;
        // A row has to span the whole grid. One as wide as its own text would leave its divider
        // and columns out of line with the header.
        EXPECT_EQ(found->property("width"),
                  resultgallery::named(scene.window()->contentItem(), u"tableGrid"_s)->property("width"));
    }
    EXPECT_FALSE(resultgallery::named(scene.window()->contentItem(), u"row:op-04"_s));
    // Every text of the gallery is laid out and drawn as plain text.
    for (QQuickItem* item : itemsUnder(scene.window()->contentItem())) {
        // Hidden and empty texts are passed over, since they can rightly have no width.
        if (isText(item) && shown(item) && !item->property("text").toString().isEmpty()) {
            // 0 is Text.PlainText. The default, AutoText, would guess from the content and could
            // read a sample as markup.
            EXPECT_EQ(item->property("textFormat").toInt(), 0) << item->property("text").toString().toStdString();
            EXPECT_GT(item->width(), 0) << item->property("text").toString().toStdString();
        }
    }
}

// The function at the end puts the name of the look in place of the running number, so a failure
// reads "darkStatic" and not "1".
INSTANTIATE_TEST_SUITE_P(Looks, ResultGalleryRender,
                         ::testing::Values(GalleryLook{"darkLive", Scheme::dark, false},
                                           GalleryLook{"darkStatic", Scheme::dark, true},
                                           GalleryLook{"lightLive", Scheme::light, false},
                                           GalleryLook{"lightStatic", Scheme::light, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Fails the running test on any network request the engine makes.
class RefusingNetwork final : public QNetworkAccessManager {
protected:
    // The failure is recorded first, and then an empty request is passed on in place of the real
    // one. The address is thus never contacted, yet the engine still gets the reply object it
    // expects.
    QNetworkReply* createRequest(Operation operation, const QNetworkRequest& request, QIODevice* body) override {
        ADD_FAILURE() << "the engine asked for " << request.url().toString().toStdString();
        return QNetworkAccessManager::createRequest(operation, QNetworkRequest(), body);
    }
};

// The engine asks a factory for its network access, so this is the place to put the refusing
// manager in.
class RefusingNetworkFactory final : public QQmlNetworkAccessManagerFactory {
public:
    QNetworkAccessManager* create(QObject* parent) override {
        auto* manager = new RefusingNetwork;
        // The parent given by the engine takes ownership, so the manager is deleted along with it.
        manager->setParent(parent);
        return manager;
    }
};

// An engine for one scene whose every network request fails the running
// test: the engine the program's scenes share keeps its own network access.
std::unique_ptr<QQmlEngine> engineRefusingTheNetwork(RefusingNetworkFactory& network) {
    std::unique_ptr<QQmlEngine> engine = testsupport::makeQmlEngine();
    // The engine keeps just the pointer and does not own the factory, so the factory has to
    // outlive the engine. It is set before the engine is handed to a scene, so that no content is
    // loaded with ordinary access.
    engine->setNetworkAccessManagerFactory(&network);
    return engine;
}

// Payloads whose every text field is the same outside text.
QList<std::pair<const char*, ResultData>> payloadsAllOf(const QString& outside) {
    using Source = ResearchData::Source;
    // This source serves both the citations and the research payload, so the same text goes
    // through both ways of drawing a source.
    const Source source(outside, outside, outside, outside, true);
    return {
        {"metrics", {QList<MetricData>{MetricData(outside, outside, outside, outside)}}},
        {"status", {StatusData(outside, outside)}},
        {"narrative", {NarrativeData(outside, {outside}, {outside}, {outside})}},
        {"table",
         {TableData(outside, {TableData::Column(u"c"_s, outside, outside)},
                    {TableData::Row(outside, {{u"c"_s, outside}})}, 1, outside)}},
        {"citations", {QList<Source>{source}}},
        {"research", {ResearchData(outside, outside, {outside}, {source}, outside)}},
        {"file", {FilePreviewData(outside, outside, outside, 1, outside, ResultAvailability::Case::available)}},
        {"testReport", {TestReportData(outside, {TestReportData::Check(outside, outside, false, outside)}, outside)}},
        {"receipt", {ConnectionReceiptData(outside, outside, outside, outside, outside)}},
    };
}

TEST(ResultBlocksOutsideText, EveryPayloadFieldShowsItsMarkupAsCharacters) {
    // Declared before the loop so that it outlives the engine of each window made inside it.
    RefusingNetworkFactory network;
    // Read as markup, the first would load a local file, the second would become a link and the
    // third bold text. Together they cover a fetch, an action and a mere change of looks.
    for (const QString& outside :
         {u"<img src=\"file:///etc/hostname\">"_s, u"<a href=\"https://example.org\">x</a>"_s, u"<b>b</b>"_s}) {
        OffscreenWindow scene(R"(
            Column {
                width: 600
                UnsupportedBlock { objectName: "unsupported"; width: parent.width }
                MetricGroupBlock { objectName: "metrics"; width: parent.width }
                StatusBlock { objectName: "status"; width: parent.width }
                NarrativeBlock { objectName: "narrative"; width: parent.width }
                TableBlock { objectName: "table"; width: parent.width }
                CitationsBlock { objectName: "citations"; width: parent.width }
                ResearchResultView { objectName: "research"; width: parent.width }
                FilePreviewBlock { objectName: "file"; width: parent.width }
                TestReportBlock { objectName: "testReport"; width: parent.width }
                ConnectionReceiptBlock { objectName: "receipt"; width: parent.width }
            }
        )",
                              640, 1400, {}, {}, {}, engineRefusingTheNetwork(network));
        QObject* unsupported = scene.find("unsupported");
        ASSERT_TRUE(unsupported);
        // This block takes its texts as separate properties, while the others take one payload, so
        // it is filled by hand.
        unsupported->setProperty("kind", outside);
        unsupported->setProperty("text", outside);
        unsupported->setProperty("reason", outside);
        // The names in the list are the object names in the scene above, which is how a payload
        // finds its block. A name in one but not in the other stops the test at the assertion.
        for (const auto& [name, data] : payloadsAllOf(outside)) {
            QObject* block = scene.find(name);
            ASSERT_TRUE(block) << name;
            block->setProperty("payload", QVariant::fromValue(ResultPayloadValue(data)));
        }
        // The new texts have to be laid out before their widths are measured.
        testsupport::drainEvents();
        ASSERT_FALSE(scene.grab().isNull());
        // Each text holding the outside text is plain and as wide as its
        // characters in its font: markup read as markup would be narrower.
        int holding = 0;
        for (QQuickItem* item : itemsUnder(scene.window()->contentItem())) {
            const QString text = item->property("text").toString();
            // A text counts if it contains the outside text anywhere, since some fields are joined
            // with words of the block's own.
            if (!isText(item) || !shown(item) || !text.contains(outside)) {
                continue;
            }
            ++holding;
            EXPECT_EQ(item->property("textFormat").toInt(), 0) << text.toStdString();
            // The width is compared for Text items alone. Other kinds of text item are still
            // checked for plain format and still counted.
            if (item->inherits("QQuickText")) {
                const QFontMetricsF metrics(item->property("font").value<QFont>());
                // The implicit width is what the text needs, free of the width its layout gives
                // it. For "<b>b</b>" that is eight characters when plain and one when read as
                // markup, far more than the 2 pixels allowed for rounding.
                EXPECT_NEAR(item->implicitWidth(), metrics.horizontalAdvance(text), 2) << text.toStdString();
            }
        }
        // Two fields of the unsupported block, and every field of the others
        // (a unit and its title share the header cell, and so on).
        EXPECT_GE(holding, 25) << outside.toStdString();
        // The fallback text keeps its characters, the active-looking one
        // with each "<" turned into "‹".
        const QString shownText =
            scene.window()->contentItem()->findChild<QObject*>(u"unsupportedText"_s)->property("text").toString();
        // Of the three texts just the image tag counts as active, so the link and the bold text
        // must come back unchanged.
        EXPECT_EQ(shownText, outside.contains(u"<img"_s) ? QString(outside).replace(u'<', QChar(0x2039)) : outside);
    }
}

TEST(FilePreviewBlockView, OpenIsDisabledWithoutAnOpenerAndOpensTheArtifactWithOne) {
    OffscreenWindow scene(R"(
        Column {
            width: 400
            property var opened: []
            FilePreviewBlock { objectName: "withoutOpener"; width: parent.width }
            FilePreviewBlock { objectName: "withOpener"; width: parent.width
                               openFile: function(artifact) { parent.opened = parent.opened.concat([artifact]) } }
        }
    )",
                          420, 200, {});
    // The file has to be available, because the chip is not shown otherwise and neither block
    // could be tested.
    const ResultData file{FilePreviewData(u"artifact:7"_s, u"Notes.pdf"_s, u"application/pdf"_s, 2048, u"Runner"_s,
                                          ResultAvailability::Case::available)};
    for (const char* name : {"withoutOpener", "withOpener"}) {
        scene.find(name)->setProperty("payload", QVariant::fromValue(ResultPayloadValue(file)));
    }
    testsupport::drainEvents();
    // Both chips have the same object name, so the search starts from the block and not from the
    // scene. It gives null when there is no chip, and the assertions that follow catch that.
    const auto chip = [&scene](const char* block) {
        auto* item = qobject_cast<QQuickItem*>(scene.find(block));
        return item ? item->findChild<QQuickItem*>(u"fileOpen"_s) : nullptr;
    };
    ASSERT_TRUE(chip("withoutOpener"));
    ASSERT_TRUE(chip("withOpener"));
    // Without an opener the chip is still there, so the file does not look as if it could never be
    // opened.
    EXPECT_TRUE(chip("withoutOpener")->isVisible());
    EXPECT_FALSE(chip("withoutOpener")->isEnabled());
    EXPECT_TRUE(chip("withOpener")->isEnabled());
    // Both chips are clicked the same way. The list at the end holds one entry, which shows that
    // the click on the disabled chip did nothing.
    for (const char* block : {"withoutOpener", "withOpener"}) {
        QQuickItem* button = chip(block);
        // The events go to the window, so the middle of the chip has to be given in the window's
        // coordinates and not in its own.
        const QPointF centre = button->mapToScene(QPointF(button->width() / 2, button->height() / 2));
        QMouseEvent press(QEvent::MouseButtonPress, centre, centre, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(scene.window(), &press);
        QMouseEvent release(QEvent::MouseButtonRelease, centre, centre, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        // A click takes both press and release at the same spot. Draining the events afterwards
        // lets the opener finish before the next click or the final check.
        QCoreApplication::sendEvent(scene.window(), &release);
        testsupport::drainEvents();
    }
    // The list of opened files is kept on the Column, which is the parent of both blocks.
    auto* column = scene.find("withOpener")->parent();
    // The opener is handed the artifact's id, "artifact:7", and not the file name shown in the
    // block.
    EXPECT_EQ(column->property("opened").toStringList(), QStringList({u"artifact:7"_s}));
}

}  // namespace
