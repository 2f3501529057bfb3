#pragma once

#include <QObject>
#include <QSettings>
#include <QStringList>
#include <QVariant>

#include <memory>

namespace platform {

// The user defaults: one INI file in the product's config folder, keyed by
// dotted names ("prompter.instant", "cuewell.onboarded"). Used on the GUI
// thread; `changed` fires only when a stored value really changes.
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
    void remove(const QString& key);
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
    // The file could not be written (a full disk, a lost folder): said once
    // per run, as a sentence for the user. The values stay in memory.
    void saveFailed(const QString& sentence);

private:
    // Writes the file now and reports a failure once.
    void save();

    std::unique_ptr<QSettings> settings_;
    bool saveFailedSaid_ = false;
    bool wiped_ = false;
};

}  // namespace platform
