#pragma once

#include "HelvaneUI/canvas/AgentsFlowProjects.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The agents flow block: a column per project (its first four workers'
// cards, each over a flow line, then the project's pill), the columns
// side by side when they fit the offered width, else two to a row, else
// one under another. The ideal widths are measured at the block's fonts
// and the arrangement is chosen again whenever the width changes.
class AgentsFlowModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AgentsFlowProjects projects READ projects WRITE setProjects NOTIFY projectsChanged)
    Q_PROPERTY(double offeredWidth READ offeredWidth WRITE setOfferedWidth NOTIFY offeredWidthChanged)
    Q_PROPERTY(bool empty READ empty NOTIFY projectsChanged)
    // One entry per shown project: `id`, `name`, `idle` (no workers),
    // `live` (any worker active, the ones not shown too), `width` (the
    // column's ideal width) and `workers`, each with `title`, `line` (owner
    // and phase), `provider` (its mark) and `active`.
    Q_PROPERTY(QVariantList columns READ columns NOTIFY projectsChanged)
    Q_PROPERTY(Arrangement arrangement READ arrangement NOTIFY arrangementChanged)
    // The shown projects' positions, row by row, in the chosen arrangement.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY arrangementChanged)

public:
    enum class Arrangement {
        Row,
        Pairs,
        Column
    };
    Q_ENUM(Arrangement)

    explicit AgentsFlowModel(QObject* parent = nullptr);

    AgentsFlowProjects projects() const { return projects_; }
    void setProjects(const AgentsFlowProjects& projects);
    double offeredWidth() const { return offeredWidth_; }
    void setOfferedWidth(double width);

    bool empty() const { return projects_.count() == 0; }
    QVariantList columns() const { return columns_; }
    Arrangement arrangement() const { return arrangement_; }
    QVariantList rows() const;
    // The shown columns' ideal widths, in order.
    QList<double> widths() const { return widths_; }

    // The width a project's column asks for: its cards' and its pill's,
    // whichever is wider.
    static double idealWidth(const ShellProject& project);
    // The first arrangement whose ideal width fits, the column when none.
    static Arrangement arrangementFor(const QList<double>& widths, double offered);
    // The positions of `count` columns, row by row.
    static QList<QList<int>> rowsOf(Arrangement arrangement, int count);

signals:
    void projectsChanged();
    void offeredWidthChanged();
    void arrangementChanged();

private:
    void arrange();

    AgentsFlowProjects projects_;
    double offeredWidth_ = 0;
    QVariantList columns_;
    QList<double> widths_;
    Arrangement arrangement_ = Arrangement::Row;
};
