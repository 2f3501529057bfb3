// Where the put-away control stands for the answer's corner: out over it
// where the page has room, at the page's edge where the answer starts at it,
// so the page never cuts the control off.

#include "HelvaneUI/shell/HomePageLooks.h"

#include <gtest/gtest.h>

TEST(HomePageLooks, ThePutAwayControlStandsOutOverTheCornerOnlyWhereThePageHasRoom) {
    const struct {
        const char* what;
        QPointF corner;
        QPointF place;
    } cases[] = {
        {"the answer at the page's top and leading edge", {0, 0}, {0, 0}},
        {"the answer under the update line", {0, 44}, {0, 38}},
        {"the answer away from both edges", {20, 30}, {14, 24}},
        {"exactly the room it stands out by", {6, 6}, {0, 0}},
        {"less room than that", {3, 2}, {0, 0}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HomePageLooks::putAwayPlace(c.corner), c.place) << c.what;
    }
}
