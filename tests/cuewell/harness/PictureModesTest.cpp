// The rules of the see-through film and the connect screen shots: the
// film window's width, the glide of the see-through spot, the card that
// starts open and the line the paste prints.

#include "Cuewell/harness/views/ConnectShots.h"
#include "Cuewell/harness/views/HarnessWindow.h"
#include "Cuewell/harness/views/SeeThroughFilm.h"
#include "Cuewell/prompter/Prompter.h"
#include "Platform/defaults/Defaults.h"

#include <QCoro/QCoroTask>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace picturemodes {

TEST(PictureModes, TheFilmIsNarrowOnlyForTheFocusOfAnActivePrompter) {
    EXPECT_EQ(SeeThroughFilm::width(true, true), 380);
    EXPECT_EQ(SeeThroughFilm::width(true, false), 820);
    EXPECT_EQ(SeeThroughFilm::width(false, true), 820);
    EXPECT_EQ(SeeThroughFilm::width(false, false), 820);
    EXPECT_EQ(SeeThroughFilm::glidePoint(0), QPointF(200, 62));
    EXPECT_EQ(SeeThroughFilm::glidePoint(0.5), QPointF(360, 77));
    EXPECT_EQ(SeeThroughFilm::glidePoint(1), QPointF(520, 92));
    // The folder is used as given, a closing separator and all.
    EXPECT_EQ(HarnessWindow::picturePath(QStringLiteral("/tmp/shots/"), QStringLiteral("2")),
              QStringLiteral("/tmp/shots//2.png"));
}

TEST(PictureModes, TheGlidesSpotOnlyGrowsFromItsStartAndStaysShortOfItsEnd) {
    QTemporaryDir folder;
    platform::Defaults defaults(folder.filePath(QStringLiteral("defaults.conf")));
    Prompter prompter(defaults);
    SeeThroughFilm::prepare(prompter);
    ASSERT_TRUE(prompter.stage());
    ASSERT_EQ(prompter.lines().size(), 1);
    EXPECT_EQ(prompter.stage(), prompter.lines().constFirst().id);
    EXPECT_TRUE(prompter.shown());
    EXPECT_TRUE(prompter.active());
    EXPECT_EQ(prompter.top(), 38);
    EXPECT_EQ(prompter.notchWidth(), 209);
    EXPECT_FALSE(prompter.panel()) << "the prompter's own panel stays closed";

    QList<QPointF> points;
    QObject::connect(&prompter, &Prompter::waterChanged, [&] {
        ASSERT_TRUE(prompter.water());
        points.append(*prompter.water());
    });
    int passing = 0;
    std::optional<QPointF> passedAt;
    QCoro::waitFor(SeeThroughFilm::glide(prompter, [&] {
        ++passing;
        passedAt = prompter.water();
    }));
    ASSERT_FALSE(points.isEmpty());
    EXPECT_EQ(passing, 1) << "picture 2 is taken once";
    ASSERT_TRUE(passedAt);
    EXPECT_GE(passedAt->x(), 200 + 320 * 0.6);
    QPointF last(200, 62);
    for (const QPointF& point : points) {
        EXPECT_GE(point.x(), last.x());
        EXPECT_GE(point.y(), last.y());
        EXPECT_LT(point.x(), 520);
        EXPECT_LT(point.y(), 92);
        last = point;
    }
}

TEST(PictureModes, OnlyAProvidersExactRawValueOpensItsCard) {
    struct Case {
        std::optional<QString> raw;
        std::optional<Provider> opened;
    };
    const QList<Case> cases{{QStringLiteral("claude"), Provider(Provider::claude)},
                            {QStringLiteral("openai"), Provider(Provider::openai)},
                            {QStringLiteral("gemini"), Provider(Provider::gemini)},
                            {QStringLiteral("Gemini"), std::nullopt},
                            {QStringLiteral(" gemini"), std::nullopt},
                            {QString(), std::nullopt},
                            {std::nullopt, std::nullopt}};
    for (const Case& test : cases) {
        EXPECT_EQ(ConnectShots::opened(test.raw), test.opened)
            << test.raw.value_or(QStringLiteral("(none)")).toStdString();
    }
}

TEST(PictureModes, ThePastesLineHasFourItems) {
    EXPECT_EQ(ConnectShots::keptLine(false, QStringLiteral("Gemini refused this key.")),
              QStringLiteral("kept: false | Gemini refused this key."));
    EXPECT_EQ(ConnectShots::keptLine(true, std::nullopt), QStringLiteral("kept: true | -"));
    EXPECT_EQ(ConnectShots::placeholderKey().size(), 39);
}

}  // namespace picturemodes
