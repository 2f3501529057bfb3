/*
 * Works out a table's column widths and its total width. Every header and cell is first measured
 * unwrapped, the widest in each column gives its natural width, and these are then fitted into the
 * space left after padding and gaps. Measuring uses the fonts offered here, so the widths hold
 * only for text drawn in them.
 */
#include "TableLayout.h"

#include "HelvaneUI/canvas/InlineMarkdown.h"
#include "HelvaneUI/canvas/StyledRunsFormat.h"
#include "HelvaneUI/foundation/Fonts.h"

#include <QFontMetricsF>
#include <QTextDocument>

#include <algorithm>
#include <cmath>
#include <numeric>

QFont TableLayout::headerFont() {
    return Fonts::font(10.5, QFont::DemiBold);
}

QFont TableLayout::cellFont() {
    return Fonts::font(12);
}

QColor TableLayout::fill() {
    return QColor::fromRgbF(1, 1, 1, 0.04F);
}

QColor TableLayout::divider() {
    return QColor::fromRgbF(1, 1, 1, 0.08F);
}

double TableLayout::cellWidth(const QString& markdown) {
    QTextDocument document;
    document.setDefaultFont(cellFont());
    document.setDocumentMargin(0);
    document.setUseDesignMetrics(true);
    writeRuns(document, md(markdown), StyledRunsLook{Fonts::monoFamily()});
    // No text width is set, so the ideal width is that of the longest unwrapped line. Rounding up
    // and adding 1 leaves slack against wrapping: 41.2 becomes 43.
    return std::ceil(document.idealWidth()) + 1;
}

double TableLayout::headerWidth(const QString& text) {
    return std::ceil(QFontMetricsF(headerFont()).horizontalAdvance(text)) + 1;
}

QList<double> TableLayout::columnWidths(const QList<double>& natural, double available) {
    QList<double> widths = natural;
    if (std::accumulate(natural.begin(), natural.end(), 0.0) <= available) {
        return widths;
    }
    // From the narrowest up: a column under the even share of what is left
    // keeps its width; from the first that is not, all share the rest.
    QList<qsizetype> order(natural.size());
    // Sorting indexes instead of widths lets each result go back to its own column.
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) { return natural[a] < natural[b]; });
    double left = std::max(0.0, available);
    // Natural widths 30, 200 and 100 in 210: the first share is 70, so 30 stays and 180 is left;
    // the next share is 90, below 100, so the other two get 90 each. The result is 30, 90, 90.
    for (qsizetype index = 0; index < order.size(); ++index) {
        const double share = left / double(order.size() - index);
        if (natural[order[index]] > share) {
            for (qsizetype rest = index; rest < order.size(); ++rest) {
                widths[order[rest]] = share;
            }
            break;
        }
        left -= natural[order[index]];
    }
    return widths;
}

TableLayout TableLayout::of(const QStringList& columns, const std::vector<QStringList>& rows, double width) {
    TableLayout layout;
    layout.columns = int(columns.size());
    for (const QStringList& row : rows) {
        // Counting the longest row keeps every index into `natural` below in range; shorter rows
        // just add nothing to the later columns.
        layout.columns = std::max(layout.columns, int(row.size()));
    }
    QList<double> natural(layout.columns, 0.0);
    for (qsizetype column = 0; column < columns.size(); ++column) {
        natural[column] = headerWidth(columns[column]);
    }
    for (const QStringList& row : rows) {
        for (qsizetype column = 0; column < row.size(); ++column) {
            natural[column] = std::max(natural[column], cellWidth(row[column]));
        }
    }
    const double spacing = columnSpacing * std::max(0, layout.columns - 1);
    // Three columns in a width of 300 get 300 - 20 - 28 = 252 to share.
    layout.widths = columnWidths(natural, std::max(0.0, width - 2 * padding - spacing));
    const double content = std::accumulate(layout.widths.begin(), layout.widths.end(), 0.0) + spacing;
    layout.width = std::min(width, content + 2 * padding);
    return layout;
}
