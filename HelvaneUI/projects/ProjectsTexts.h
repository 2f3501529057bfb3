#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>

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

// A project's page: its header, folder link, customise row and bodies.
QString backToProjects();
QString browseFiles();
QString reveal();
QString done();
QString customizeView();
QString linkFolderSentence();
QString linkLocalFolder();
QString personalLayout();
QString customPageNote();
QString readingProject();

// Its insight sections.
QString nobodyWorking();
QString askAboutProject();
// The count and " files", for every count.
QString filesCount(qint64 count);
// Done, "/", all and " done".
QString plansDone(qint64 done, qint64 all);
QString noPlansYet();
QString nothingRecorded();
// "Open ", the folder's last component and " in Files".
QString openInFiles(const QString& folderName);
// Who, " · " and when.
QString logMeta(const QString& who, const QString& when);

// Its standard blocks.
QString noWorkRunning();
QString readingLocalFolder();
QString noVisibleFiles();
QString noLinkedFolder();
QString checkingGit();
QString repositoryStatus();
// The parts that exist joined by " · ", or "Not a Git repository".
QString gitLine(const std::optional<QString>& branch, const std::optional<QString>& remoteHost,
                const std::optional<qint64>& changedFiles);
QString noConnections();
QString resultsAppearHere();

// People and invites.
QString people();
QString projectMember();
QString peopleUnavailable();
QString loadingPeople();
// Every word's first letter upper case, the rest lower case.
QString capitalisedWords(const QString& text);
QString inviteTeammate();
QString closeInvitation();
QString projectRole();
QString memberRole();
QString viewerRole();
QString creatingInvite();
QString createInvite();
QString copied();
QString copyLink();
QString copyCode();
QString copyCodeHelp();
// "Single use · Expires " and when.
QString singleUseExpires(const QString& when);

// Sharing settings.
QString sharingTitle();
QString diskNeverSeen();
QString projectFiles();
QString resultsAndMessages();
QString theirAIUsingMine();
QString filesAskNote();
QString filesOtherNote();
// The note under the jobs row for its value and today's count.
QString jobsNote(const QString& jobs, qint64 today);
// The count and " a day".
QString perDay(qint64 count);
// What a screen reader calls the daily limit's two step buttons.
QString lowerLimit();
QString raiseLimit();
QString projectKeys();
QString noKeysYet();
QString filesExchanged();
// Who holds a key: "you · everyone", "you · " with a count and
// " member(s)", or "from " and the owner.
QString keyHolders(bool outgoing, bool everyone, qint64 holders, const QString& owner);
// "from " or "to " and the other party.
QString exchangedWith(bool incoming, const QString& who);
// "vault:" and the name.
QString vault(const QString& storeAs);

}  // namespace projectstexts
