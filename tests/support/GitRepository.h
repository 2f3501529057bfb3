#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

// Runs the real git in a repository folder of a test, the way a reader of a
// canvas-named folder must: only in a folder that passed CanvasPaths::confine,
// with hooks and fsmonitor off, no pager, no optional locks, a fixed
// environment (no system configuration, a private HOME), no shell, stdin
// closed and a time limit. A failing command fails the test.
class GitRepository {
public:
    // `folder` must lie inside `root`; `home` is the private HOME.
    GitRepository(const QString& root, const QString& folder, const QString& home);

    const QString& folder() const { return folder_; }

    // Standard output of the command. Commits made with a time are authored
    // and committed at that moment.
    QByteArray git(const QStringList& arguments, const QDateTime& when = {}) const;

    // Writes a file of the working tree, creating its folders.
    void write(const QString& path, const QByteArray& content) const;

private:
    QString folder_;
    QString home_;
};
