#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// Every fixed text of the Projects page, its import steps and its cards,
// looked up in the views' one table with the English text as the key.
// Counts are plain digits; a plural "s" is chosen by comparing with 1. The
// busy pages' lines, the step names and the import rows' details, statuses
// and notes are shown as they are, never looked up.
namespace projectstexts {

QString yourProjects();
QString joinProject();
QString importExisting();
QString joinPlaceholder();
QString acceptInvite();
QString joining();
// "Joined " and the project's name and a full stop.
QString joined(const QString& name);
// "Imported " and the names joined by ", ", then " — files untouched.".
QString imported(const QStringList& names);
QString noProjects();

QString workingNow(qint64 count);
QString recent(qint64 count);
QString noAgentsYet();
// "+" and the number of workers besides the one shown.
QString moreWorkers(qint64 others);

QString importInPlace();
QString found(qint64 count);
QString cancel();
QString continueWith(qint64 count);
// The import rows' own lines.
QString alreadyImported();
QString lookingForPast();
// "Learn from " and the past work's line.
QString learnFrom(const QString& line);
QString noPast();
// "⎇ " and the branch.
QString branch(const QString& name);
// "clean" below 1, else the count and " uncommitted".
QString changes(qint64 count);
// "Choose", "Context", "Import".
QStringList stepNames();

// The busy pages: "Checking " + the path as carried + "…" over "Your files
// stay where they are.", and "Importing in place…" over "Files stay where
// they are.".
QString scanning(const QString& path);
QString filesStayWhereTheyAre();
QString importingInPlace();
QString filesStay();
QString contextIntro();
QString contextFootnote();
QString importInPlaceCount(qint64 count);
QString importAndLearn(qint64 count);

// The AIs' notes card.
QString notesTitle();
// The count and " note", "s" unless it is 1.
QString noteCount(qint64 count);
QString openNotes();
QString noNotesYet();
QString fewerNotes();
// "All ", the count and " notes".
QString allNotes(qint64 count);

// The project page is not built yet: what the stand-in page says of itself.
QString pageNotBuilt();
QString backToProjects();

}  // namespace projectstexts
