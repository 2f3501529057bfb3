#pragma once

#include "HelvaneKit/following/CallLibrary.h"

#include <QCoro/QCoroTask>
#include <QFuture>
#include <QList>
#include <QString>
#include <QUrl>

#include <chrono>
#include <optional>

class Prompter;

// The call's file library: every file prepared for the call (the work's
// files, then those dropped, picked or added by a talk) read into page texts
// off the GUI thread and built into a CallLibrary within the budget for
// sending files whole. Reports a size per file, the files that gave no text
// and a summary line; when the files are too long to send whole, reads their
// passages into a meaning index in the background. Only the build of the
// files still current is ever stored. Runs on the GUI thread.
class CallFiles {
public:
    explicit CallFiles(Prompter& prompter) : prompter_(prompter) {}
    ~CallFiles();
    CallFiles(const CallFiles&) = delete;
    CallFiles& operator=(const CallFiles&) = delete;

    // Adds the files not prepared yet; zip archives go through the host's
    // unpack hook and their documents are added instead.
    void addContext(const QList<QUrl>& files);
    // Rebuilds the library of the current files.
    void indexFiles();
    // The library of the current files: the running build, or a new one
    // when none was ever started.
    QCoro::Task<CallLibrary> currentLibrary();

    // Reads each file in order and builds the library; files that give no
    // character are left out. Blocks: call it off the GUI thread.
    static CallLibrary library(const QList<QUrl>& files, qsizetype budget);
    // The page texts of one file by the kind its extension names.
    static QStringList pages(const QString& path);

private:
    void store(const CallLibrary& library, const QList<QUrl>& files);
    QCoro::Task<> readForMeaning(CallLibrary library);
    QCoro::Task<> unpackThenAdd(QString archive);
    qsizetype budget() const;

    Prompter& prompter_;
    // The running or last library build, and the meaning read.
    std::optional<QFuture<CallLibrary>> indexing_;
    QFuture<void> reading_;
    // Counts stored libraries, so a meaning read of an older one stops.
    quint64 generation_ = 0;
};
