#pragma once

#include "Platform/defaults/SettingsFile.h"

#include <QMap>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <QVariant>

#include <memory>
#include <optional>

namespace platform {

// The user defaults: one INI file in the product's config folder, keyed by
// dotted names ("prompter.instant", "cuewell.onboarded"). Used on the GUI
// thread; `changed` fires only when a stored value really changes.
//
// A change is read back at once in this program (by every Defaults of the
// same file), and reaches the file soon after: the changes of one turn of
// the event loop are written together, once, as the loop turns again, and
// whatever is left is written when the application quits or the object
// ends. A caller whose next step needs the file itself (another program
// reads it) calls `flush` first. A write replaces the file only once the
// new one is known to hold every value (see SettingsFile).
class Defaults : public QObject {
    Q_OBJECT
public:
    // The defaults of the running product, at <config>/<product>/<product>.conf.
    static Defaults& standard();

    // Defaults kept in a given file (tests and tools).
    explicit Defaults(const QString& filePath, QObject* parent = nullptr);
    ~Defaults() override;

    QString filePath() const;

    bool contains(const QString& key) const;
    QVariant value(const QString& key, const QVariant& fallback = {}) const;
    QString string(const QString& key, const QString& fallback = {}) const;
    bool flag(const QString& key, bool fallback = false) const;
    int integer(const QString& key, int fallback = 0) const;
    double number(const QString& key, double fallback = 0.0) const;
    QStringList strings(const QString& key) const;
    QByteArray data(const QString& key) const;

    void set(const QString& key, const QVariant& value);
    // Whether the stored values reached the file at the last write; false
    // when the file could not be written.
    bool stored() const;
    // While the last write failed, why, as a sentence for the user; empty
    // otherwise.
    QString saveProblem() const;
    void remove(const QString& key);
    // Writes the changes not yet in the file now; returns `stored()`.
    bool flush();
    QStringList keys() const;

    // Forgets every stored value; tests start each case from nothing.
    void clear();

    // Forgets every stored value and deletes the file; for the rest of the
    // run nothing is stored any more (a later set or remove changes
    // nothing), so whatever quitting saves cannot bring the settings back.
    // False when the file is still there.
    bool wipe();
    bool wiped() const { return wiped_; }

signals:
    void changed(const QString& key);
    // The file could not be written (a full disk, a lost folder, a file
    // whose values could not be read and so may not be replaced), as a
    // sentence for the user (`saveProblem`, which follows the reason of the
    // latest failure): said when writes start failing, not again for each
    // write that fails after. The values stay in memory, and the next write
    // takes them along.
    void saveFailed(const QString& sentence);
    // A write reached the file after one failed: the problem is over.
    void saved();

private:
    // What the Defaults of one file share in this program.
    struct Shared {
        QMap<QString, QVariant> values;
        // The file as this program last read or wrote it, and the changes
        // made here since it last wrote it (a removed key has no value; a
        // clear drops whatever the file held): when another program wrote
        // the file meanwhile, its values are read again and these changes
        // go on top, as Qt's own settings do.
        settingsfile::Stamp seen;
        QMap<QString, std::optional<QVariant>> changes;
        bool cleared = false;
        // Why the file is there but its values could not be read; empty
        // when they were. Such a file is read again before each write, and
        // no write replaces it until it is read (or everything is cleared).
        QString unread;
        bool unwritten = false;
        bool stored = true;
        QString problem;
    };
    static std::shared_ptr<Shared> sharedFor(const QString& filePath);
    // Reads the file again if another program wrote it since.
    static void catchUp(Shared& shared, const QString& filePath);

    // Has the file written as the event loop turns again.
    void writeSoon();

    QString filePath_;
    std::shared_ptr<Shared> shared_;
    QTimer writeTimer_;
    bool wiped_ = false;
};

}  // namespace platform
