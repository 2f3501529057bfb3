// Which Widgets tabs count as the same tab: the id, the canvas's revision
// and the title, texts under canonical equivalence.

#include "HelvaneUI/shell/WidgetTab.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The id and the date are fixed, so two canvases made here differ just in the revision, title and
// blocks a case passes in.
CanvasView canvas(qint64 rev, std::optional<QString> title, std::vector<CanvasBlock> blocks = {}) {
    return CanvasView(u"tab-canvas"_s, std::move(title), std::move(blocks),
                      QDateTime::fromString(u"2026-12-20T04:00:00Z"_s, Qt::ISODate), std::nullopt, {}, std::nullopt,
                      rev);
}

}  // namespace

// Each comparison changes one thing against the same tab. The symbol and the canvas's own title
// may differ; the revision, the tab's title and the id may not.
TEST(WidgetTab, SameIdRevisionAndTitleAreTheSameTab) {
    const WidgetTab music{u"music"_s, u"Music"_s, u"music.note"_s, canvas(3, u"Music"_s)};
    WidgetTab otherSymbol = music;
    otherSymbol.symbol = u"star"_s;
    EXPECT_EQ(music, otherSymbol);
    const WidgetTab otherCanvas{u"music"_s, u"Music"_s, u"music.note"_s, canvas(3, u"Rebuilt"_s)};
    EXPECT_EQ(music, otherCanvas) << "the canvas counts by its revision alone";
    const WidgetTab newRevision{u"music"_s, u"Music"_s, u"music.note"_s, canvas(4, u"Music"_s)};
    EXPECT_FALSE(music == newRevision);
    const WidgetTab otherTitle{u"music"_s, u"Songs"_s, u"music.note"_s, canvas(3, u"Music"_s)};
    EXPECT_FALSE(music == otherTitle);
    const WidgetTab otherId{u"songs"_s, u"Music"_s, u"music.note"_s, canvas(3, u"Music"_s)};
    EXPECT_FALSE(music == otherId);
    // The first title has one character for the accented letter and the second an e followed by a
    // combining accent. Their code units differ, so a plain QString comparison would call these
    // tabs different.
    const WidgetTab composed{u"cafe"_s, u"Café"_s, {}, canvas(1, {})};
    const WidgetTab decomposed{u"cafe"_s, u"Cafe\u0301"_s, {}, canvas(1, {})};
    EXPECT_EQ(composed, decomposed) << "a composed and a decomposed title";
}
