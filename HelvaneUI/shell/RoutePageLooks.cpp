#include "HelvaneUI/shell/RoutePageLooks.h"

#include "HelvaneUI/foundation/Fonts.h"
#include "HelvaneUI/shell/NotchLooks.h"

#include <algorithm>

using namespace Qt::StringLiterals;

// The keys are the contract with the QML files: one renamed only here reads as undefined there and
// does not fail the build.
QVariantMap RoutePageLooks::fonts() {
    const QVariantMap activity{
        {u"assistant"_s, Fonts::font(12.5, QFont::DemiBold)},
        {u"scope"_s, Fonts::font(11)},
        {u"timer"_s, Fonts::tabular(10.5)},
        {u"status"_s, Fonts::font(12)},
        {u"jobTitle"_s, Fonts::font(12, QFont::Medium)},
        {u"jobDetail"_s, Fonts::font(10.5)},
        {u"project"_s, Fonts::font(12.5, QFont::DemiBold)},
        {u"count"_s, Fonts::font(11)},
        {u"workerTitle"_s, Fonts::font(12)},
        {u"workerOwner"_s, Fonts::font(10.5)},
        {u"workerPhase"_s, Fonts::font(10.5)},
    };
    const QVariantMap results{
        {u"unseenHeader"_s, Fonts::font(11.5, QFont::Medium)},
        {u"rowSymbol"_s, Fonts::font(14)},
        {u"rowTitle"_s, Fonts::font(12.5)},
        {u"rowTitleUnread"_s, Fonts::font(12.5, QFont::DemiBold)},
        {u"rowLine"_s, Fonts::font(11)},
        {u"rowTime"_s, Fonts::font(10.5)},
        {u"trash"_s, Fonts::font(11)},
        {u"back"_s, Fonts::font(11, QFont::DemiBold)},
        {u"openTitle"_s, Fonts::font(14, QFont::DemiBold)},
        {u"openLine"_s, Fonts::font(11)},
        {u"evidence"_s, Fonts::font(10.5)},
        {u"fileName"_s, Fonts::font(10.5)},
        {u"fileSymbol"_s, Fonts::font(22)},
    };
    const QVariantMap catalogue{
        {u"title"_s, Fonts::font(12.5)},
        {u"titleUnseen"_s, Fonts::font(12.5, QFont::DemiBold)},
        {u"line"_s, Fonts::font(11)},
        {u"link"_s, Fonts::font(11.5)},
    };
    const QVariantMap todo{
        {u"field"_s, Fonts::font(13)},
        {u"add"_s, Fonts::font(13, QFont::DemiBold)},
        {u"hint"_s, Fonts::font(11)},
        {u"note"_s, Fonts::font(12)},
        {u"group"_s, Fonts::font(11)},
        {u"text"_s, Fonts::font(13)},
        {u"due"_s, Fonts::font(10.5, QFont::Medium)},
        {u"byAI"_s, Fonts::font(9.5)},
        {u"project"_s, Fonts::font(10.5)},
    };
    return {{u"activity"_s, activity}, {u"results"_s, results}, {u"catalogue"_s, catalogue}, {u"todo"_s, todo}};
}

QColor RoutePageLooks::iconTile() {
    return QColor::fromRgb(28, 28, 30);
}

QColor RoutePageLooks::unreadDot() {
    return NotchLooks::unreadDot();
}

QColor RoutePageLooks::failure() {
    return QColor::fromRgb(255, 105, 97);
}

QColor RoutePageLooks::thumbHue() {
    return NotchLooks::neutralHue();
}

QColor RoutePageLooks::rowHairline() {
    // White at 5% opacity, so the ground behind shows through; fromRgbF takes parts of 1, not of
    // 255.
    return QColor::fromRgbF(1, 1, 1, 0.05f);
}

QColor RoutePageLooks::trashFill() {
    return QColor::fromRgbF(1, 1, 1, 0.08f);
}

QColor RoutePageLooks::previewFill() {
    return QColor::fromRgbF(1, 1, 1, 0.06f);
}

namespace {

// Shared by both functions below, so that the columns counted and the width given to them agree.
constexpr double smallestCell = 120;
constexpr double cellSpacing = 8;

}  // namespace

int RoutePageLooks::fileColumns(double width) {
    // Cells have one gap fewer than their number, so adding one gap to the width lets each cell
    // count as 128. A width of 376 gives 384 / 128 = 3 columns, while 375 is cut down to 2. The
    // minimum of 1 covers narrow and zero widths and keeps the division below from dividing by
    // zero.
    return std::max(1, int((width + cellSpacing) / (smallestCell + cellSpacing)));
}

double RoutePageLooks::fileCellWidth(double width) {
    const int columns = fileColumns(width);
    // Shares out what the gaps leave: 400 wide has 3 columns of (400 - 16) / 3 = 128. Below 120
    // the single column takes the full width, and a negative width gives 0.
    return std::max(0.0, (width - cellSpacing * (columns - 1)) / columns);
}
