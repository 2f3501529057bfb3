#pragma once

#include "HelvaneKit/results/ResultRef.h"
#include "HelvaneUI/shell/NotchResults.h"
#include "HelvaneUI/shell/ShellHost.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

// The Results page over the result catalogue, a short preview: at most the
// first five rows the host hands over, each opened by its "View" button
// through the host, and a link to every result once the catalogue holds six
// or more. Nothing here marks a result read. GUI thread only.
class CatalogueResultsPage : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ShellHost* host READ host WRITE setHost NOTIFY hostChanged)
    // {id, title, line, unseen, content, kind} per row shown, in order.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
    Q_PROPERTY(bool empty READ empty NOTIFY changed)
    // "All 12 results ↗", or empty while the catalogue holds fewer than six.
    Q_PROPERTY(QString allLink READ allLink NOTIFY changed)

public:
    // The most rows shown.
    static constexpr qsizetype mostRows = 5;
    // The smallest catalogue total that offers the link to every result.
    static constexpr qsizetype linkFrom = 6;

    struct Row {
        QString id;
        QString title;
        // The project label, " · " and the summary.
        QString line;
        bool unseen = false;
        ResultRef ref;
        bool operator==(const Row&) const = default;
    };

    // Whether the record's revision is past the one its receipt last read
    // (none read counting as 0).
    static bool unseen(const ResultRecord& record);
    static QString projectLabel(const ResultRecord& record, const QHash<QString, QString>& projectNames);
    static QList<Row> rowsOf(const NotchResults& results);
    static std::optional<QString> allLinkFor(qsizetype total);

    explicit CatalogueResultsPage(QObject* parent = nullptr);

    ShellHost* host() const { return host_; }
    void setHost(ShellHost* host);
    void setResults(const NotchResults& results);
    const NotchResults& results() const { return results_; }

    QVariantList rows() const { return rowValues_; }
    bool empty() const { return results_.rows.isEmpty(); }
    QString allLink() const { return allLinkFor(results_.total).value_or(QString()); }

    // "View" on the row of that id: the host opens that revision.
    Q_INVOKABLE void view(const QString& id) const;
    // The link: every result, in the host's own place.
    Q_INVOKABLE void openAll() const;

signals:
    void hostChanged();
    void changed();

private:
    QPointer<ShellHost> host_;
    NotchResults results_;
    QList<Row> rows_;
    QVariantList rowValues_;
};
