#pragma once

#include "HelvaneKit/canvas/CanvasCard.h"
#include "HelvaneKit/canvas/CanvasEquality.h"
#include "HelvaneKit/canvas/CanvasGroup.h"
#include "HelvaneKit/canvas/CanvasIdea.h"
#include "HelvaneKit/canvas/CanvasItem.h"
#include "HelvaneKit/canvas/CanvasMediaItem.h"
#include "HelvaneKit/canvas/CanvasMetric.h"
#include "HelvaneKit/canvas/CanvasMoment.h"
#include "HelvaneKit/canvas/CanvasOption.h"
#include "HelvaneKit/canvas/CanvasPoint.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <tuple>
#include <vector>

// The payloads of the canvas block kinds that have no record of their own
// (mail, preview and git events do: CanvasMail, CanvasPreview, GitEvent).
// Each is a plain value; equality compares its fields with CanvasEquality.
//
// Paths and folders named here (Files::paths, Repository::folder,
// Diff::worktree) come from the AI and are kept as written; whoever reads
// such a file or folder must pass it through CanvasPaths::confine and show
// nothing outside the allowed roots.
namespace canvasblocks {

template <typename T>
concept FieldRecord = requires(const T& value) {
    value.fields();
};

template <FieldRecord T>
bool operator==(const T& a, const T& b) {
    return CanvasEquality::fields(a.fields(), b.fields());
}

struct Text {
    QString text;
    auto fields() const { return std::tie(text); }
};
struct Cards {
    std::vector<CanvasCard> items;
    auto fields() const { return std::tie(items); }
};
struct Checklist {
    std::vector<CanvasItem> items;
    auto fields() const { return std::tie(items); }
};
struct Steps {
    std::vector<CanvasItem> items;
    auto fields() const { return std::tie(items); }
};
struct Metrics {
    std::vector<CanvasMetric> items;
    auto fields() const { return std::tie(items); }
};
struct Chart {
    QString style = QStringLiteral("bar");
    std::optional<QString> unit;
    std::vector<CanvasPoint> points;
    auto fields() const { return std::tie(style, unit, points); }
};
struct Table {
    QStringList columns;
    std::vector<QStringList> rows;
    auto fields() const { return std::tie(columns, rows); }
};
struct Files {
    QStringList paths;
    auto fields() const { return std::tie(paths); }
};
struct Agents {
    std::optional<QString> projectId;
    auto fields() const { return std::tie(projectId); }
};
struct Repository {
    QString folder;
    std::optional<QString> highlight;
    auto fields() const { return std::tie(folder, highlight); }
};
struct Costs {
    QString project;
    auto fields() const { return std::tie(project); }
};
struct Masters {
    QString projectId;
    auto fields() const { return std::tie(projectId); }
};
struct Bubble {
    QString text;
    QString tone = QStringLiteral("answer");
    QStringList chips;
    auto fields() const { return std::tie(text, tone, chips); }
};
struct Ideas {
    std::vector<CanvasIdea> items;
    auto fields() const { return std::tie(items); }
};
struct Compare {
    std::vector<CanvasOption> options;
    std::optional<qint64> pick;
    auto fields() const { return std::tie(options, pick); }
};
struct Timeline {
    std::vector<CanvasMoment> items;
    auto fields() const { return std::tie(items); }
};
struct Code {
    std::optional<QString> language;
    QString code;
    auto fields() const { return std::tie(language, code); }
};
struct Html {
    QString html;
    std::optional<double> height;
    auto fields() const { return std::tie(html, height); }
};
// "now", "files", "plans", "log" or "repo".
struct ProjectSection {
    QString section;
    auto fields() const { return std::tie(section); }
};
struct Widget {
    QString name;
    auto fields() const { return std::tie(name); }
};
struct Media {
    std::vector<CanvasMediaItem> items;
    QString style = QStringLiteral("grid");
    auto fields() const { return std::tie(items, style); }
};
struct Diff {
    QString worktree;
    auto fields() const { return std::tie(worktree); }
};
struct Activity {
    qint64 last = 20;
    auto fields() const { return std::tie(last); }
};
// Shared and immutable, so copying a block never copies its nested blocks.
struct Group {
    std::shared_ptr<const CanvasGroup> group;
    auto fields() const { return std::tie(group); }
};
struct Unsupported {
    QString kind;
    QString text;
    auto fields() const { return std::tie(kind, text); }
};
struct Skills {
    auto fields() const { return std::tie(); }
};
struct Health {
    auto fields() const { return std::tie(); }
};

}  // namespace canvasblocks
