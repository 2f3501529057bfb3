#pragma once

#include "HelvaneKit/results/ResultCatalog.h"
#include "HelvaneKit/results/ResultContent.h"
#include "HelvaneKit/results/ResultRecord.h"

#include <QHash>
#include <QList>
#include <QString>

#include <utility>

// Sample results with their presentations and payloads, and catalogues made
// of them, for previews, screenshots and trying the result screens without
// a server. Every value is built afresh on each read from constants only;
// all times derive from the base instant 2026-11-27T09:00:00Z.
namespace ResultFixtures {

inline const QString operatorsId = QStringLiteral("fixture-operators-0001");
inline const QString legalId = QStringLiteral("fixture-legal-0001");
inline const QString weeklySeries = QStringLiteral("fixture-series-weekly-bookings");
inline const QString unknownId = QStringLiteral("fixture-unknown-0001");

// The base instant moved by a whole number of hours, as
// "YYYY-MM-DDTHH:MM:SSZ" in UTC.
QString timestamp(qint64 hoursFromBase);

ResultRecord operatorsRecord();
ResultRecord legalRecord();
ResultRecord unknownRecord();
ResultContent operatorsContent();
ResultContent legalContent();
ResultContent unknownContent();

// The four weekly reports, newest first.
QList<ResultRecord> weeklyRecords();
// The report of week index 0 (newest) to 3 for the given record, whose id
// and revision it copies. An index outside 0…3 is taken as the nearest of
// them.
ResultContent weeklyContent(const ResultRecord& record, int week);

// Project id to display name of the demonstration catalogue's projects.
const QHash<QString, QString>& projectNames();
// 56 results in three projects, with their contents.
ResultCatalog demoCatalog();
// A generated catalogue of the given size over projects p0, p1, …, with the
// names of the projects it used. A negative size, or results with no
// projects, give an empty catalogue.
std::pair<ResultCatalog, QHash<QString, QString>> scaleCatalog(qint64 results, qint64 projects);

}  // namespace ResultFixtures
