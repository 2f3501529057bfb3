#pragma once

#include "Cuewell/ai/PrompterModel.h"
#include "HelvaneKit/following/CallLibrary.h"

#include <QCoro/QCoroTask>
#include <QFuture>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QUrl>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class MeaningIndex;

// The call's file library: every file prepared for the call (the work's
// files, then those dropped, picked or added by a talk) read into page texts
// off the GUI thread and built into a CallLibrary within the budget for
// sending files whole. Reports a size per file, the files that gave no text
// and a summary line; when the files are too long to send whole, reads their
// passages into a meaning index in the background. Only the build of the
// files still current is ever stored. Runs on the GUI thread.
class CallFiles {
public:
    // A readable size per file read.
    using FileSizes = QHash<QUrl, QString>;

    // What the library reads of the session.
    struct Facts {
        // The chosen model, whose budget for files sent whole applies.
        std::function<PrompterModel()> model;
        // The files prepared for the call, and those with the work's first.
        std::function<QList<QUrl>()> context;
        std::function<QList<QUrl>()> allFiles;
    };
    // What the library changes in the session.
    struct Calls {
        std::function<void(const QList<QUrl>&)> setContext;
        std::function<void()> remember;
        std::function<void(const std::optional<QString>&)> setStatus;
        // What a stored library read: sizes, files without text, summary.
        std::function<void(const FileSizes&, const QSet<QUrl>& unreadable, const QString& summary)> report;
    };

    // `context` owns the watchers of the builds, and a build or read that
    // ends after it is gone stores nothing.
    CallFiles(QObject* context, Facts facts, Calls calls)
        : context_(context), facts_(std::move(facts)), calls_(std::move(calls)) {}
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
    // The page texts of one file: a PDF's by what the file holds, the other
    // kinds' by the kind their extension names.
    static QStringList pages(const QString& path);

    // The library of the current files, once read.
    const std::optional<CallLibrary>& library() const { return library_; }
    // The meaning index of the library's passages, only while the files
    // are too long to send whole.
    const std::shared_ptr<MeaningIndex>& meaning() const { return meaning_; }

private:
    void store(const CallLibrary& library, const QList<QUrl>& files);
    QCoro::Task<> readForMeaning(CallLibrary library);
    QCoro::Task<> unpackThenAdd(QString archive);
    qsizetype budget() const;

    QObject* context_;
    Facts facts_;
    Calls calls_;
    std::optional<CallLibrary> library_;
    std::shared_ptr<MeaningIndex> meaning_;
    // The running or last library build, and the meaning read.
    std::optional<QFuture<CallLibrary>> indexing_;
    QFuture<void> reading_;
    // Counts stored libraries, so a meaning read of an older one stops.
    quint64 generation_ = 0;
};
