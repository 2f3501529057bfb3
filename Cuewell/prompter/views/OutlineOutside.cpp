#include "Cuewell/prompter/views/OutlineOutside.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

using Span = std::pair<double, double>;

struct Edge {
    QPointF from;
    QPointF to;
    double top() const { return std::min(from.y(), to.y()); }
    double bottom() const { return std::max(from.y(), to.y()); }
    // Where the edge crosses the line at `y`; not asked of a level edge.
    double xAt(double y) const { return from.x() + (to.x() - from.x()) * (y - from.y()) / (to.y() - from.y()); }
};

// The spans of the line at `y` inside the outline (even-odd), from the
// edges that reach the line.
void addInside(double y, const std::vector<const Edge*>& edges, std::vector<double>& crossings,
               std::vector<Span>& spans) {
    crossings.clear();
    for (const Edge* edge : edges) {
        // Half-open, so a vertex on the line counts once.
        const bool down = edge->from.y() <= y && y < edge->to.y();
        const bool up = edge->to.y() <= y && y < edge->from.y();
        if (down || up) {
            crossings.push_back(edge->xAt(y));
        }
    }
    std::sort(crossings.begin(), crossings.end());
    for (size_t i = 0; i + 1 < crossings.size(); i += 2) {
        spans.emplace_back(crossings[i], crossings[i + 1]);
    }
}

// The horizontal reach of each edge's part between `top` and `bottom`.
void addEdges(double top, double bottom, const std::vector<const Edge*>& edges, std::vector<Span>& spans) {
    for (const Edge* edge : edges) {
        const double from = std::clamp(edge->from.y(), top, bottom);
        const double to = std::clamp(edge->to.y(), top, bottom);
        // A level edge reaches its whole length.
        const bool level = edge->from.y() == edge->to.y();
        const double a = level ? edge->from.x() : edge->xAt(from);
        const double b = level ? edge->to.x() : edge->xAt(to);
        spans.emplace_back(std::min(a, b), std::max(a, b));
    }
}

// The spans of [left, right) that no kept span covers, in whole pixels.
void outside(std::vector<Span>& kept, double left, double right, double pixel, std::vector<Span>& cut) {
    std::sort(kept.begin(), kept.end());
    cut.clear();
    double from = left;
    const auto close = [&](double to) {
        const double start = std::ceil(from / pixel - 1e-9) * pixel;
        const double end = std::floor(to / pixel + 1e-9) * pixel;
        if (end > start) {
            cut.emplace_back(start, end);
        }
    };
    for (const Span& span : kept) {
        if (span.first > from) {
            close(std::min(span.first, right));
        }
        from = std::max(from, span.second);
        if (from >= right) {
            return;
        }
    }
    close(right);
}

}  // namespace

QList<QRectF> OutlineOutside::rects() const {
    if (outline.size() < 3 || bounds.isEmpty() || pixel <= 0) {
        return {};
    }
    QList<Edge> edges;
    edges.reserve(outline.size());
    for (qsizetype i = 0; i < outline.size(); ++i) {
        const QPointF from = outline[i];
        const QPointF to = outline[(i + 1) % outline.size()];
        if (from != to) {
            edges.append({from, to});
        }
    }
    std::sort(edges.begin(), edges.end(), [](const Edge& a, const Edge& b) { return a.top() < b.top(); });

    const double left = std::floor(bounds.left() / pixel - 1) * pixel;
    const double right = std::ceil(bounds.right() / pixel + 1) * pixel;
    const auto firstRow = static_cast<long>(std::floor(bounds.top() / pixel - 1));
    const auto lastRow = static_cast<long>(std::ceil(bounds.bottom() / pixel + 1));

    QList<QRectF> rects;
    // Kept from row to row, so no row asks for memory of its own.
    std::vector<const Edge*> near;
    std::vector<double> crossings;
    std::vector<Span> kept;
    std::vector<Span> cut;
    std::vector<Span> above;
    double aboveTop = 0;
    const auto flush = [&](double bottom) {
        for (const Span& span : above) {
            rects.append(QRectF(QPointF(span.first, aboveTop), QPointF(span.second, bottom)));
        }
    };
    qsizetype next = 0;
    for (long row = firstRow; row < lastRow; ++row) {
        const double top = row * pixel;
        const double bottom = top + pixel;
        // The band of the outline that comes within the margin of the row.
        const double reachTop = top - margin;
        const double reachBottom = bottom + margin;
        while (next < edges.size() && edges[next].top() <= reachBottom) {
            near.push_back(&edges[next]);
            ++next;
        }
        std::erase_if(near, [&](const Edge* edge) { return edge->bottom() < reachTop; });
        // The outline's part in the band reaches as far as its edges there
        // and its inside along the band's two lines.
        kept.clear();
        addEdges(reachTop, reachBottom, near, kept);
        addInside(reachTop, near, crossings, kept);
        addInside(reachBottom, near, crossings, kept);
        for (Span& span : kept) {
            span = {span.first - margin, span.second + margin};
        }
        outside(kept, left, right, pixel, cut);
        if (row == firstRow || cut != above) {
            flush(top);
            std::swap(above, cut);
            aboveTop = top;
        }
    }
    flush(lastRow * pixel);
    return rects;
}
