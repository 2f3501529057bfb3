#include "Platform/defaults/Defaults.h"

#include "Platform/defaults/DecodedValues.h"
#include "Platform/defaults/DefaultsLogging.h"
#include "Platform/places/Places.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

namespace platform {
namespace {

QString standardFilePath() {
    const auto folder = Places::config();
    // Without a writable config folder the defaults still work for this run,
    // in a file QSettings cannot create; nothing else can be done here.
    const QString base = folder.ok() ? folder.value() : Places::xdgConfigHome() + u'/' + Places::productFolder();
    return base + u'/' + Places::productFolder() + QStringLiteral(".conf");
}

void dropDecodedValues(const QString& filePath) {
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly)) {
        return;
    }
    const QByteArray text = file.readAll();
    file.close();
    int dropped = 0;
    const QByteArray kept = decodedvalues::withoutThem(text, dropped);
    if (dropped == 0) {
        return;
    }
    QSaveFile rewritten(filePath);
    if (rewritten.open(QIODevice::WriteOnly) && rewritten.write(kept) == kept.size() && rewritten.commit()) {
        QFile::setPermissions(filePath, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    qCInfo(lcDefaults).noquote()
        << QStringLiteral("settings: left out %1 values of a kind Tavro never writes").arg(dropped);
}

// Writes what the program's QSettings objects of the file hold that is not
// in the file yet: they share those values. A QSettings keeps the first
// error it met for as long as it lives, so a writer of its own tells how
// this write went.
bool writeUnwritten(const QString& filePath) {
    QSettings writer(filePath, QSettings::IniFormat);
    writer.sync();
    return writer.status() == QSettings::NoError;
}

void flushStandard() {
    Defaults::standard().flush();
}

}  // namespace

Defaults& Defaults::standard() {
    static Defaults* instance = [] {
        auto* made = new Defaults(standardFilePath());
        // The program's defaults last as long as it does: what is still
        // unwritten reaches the file as the application object ends, after
        // whatever quitting itself changed.
        qAddPostRoutine(flushStandard);
        return made;
    }();
    return *instance;
}

Defaults::Defaults(const QString& filePath, QObject* parent) : QObject(parent) {
    dropDecodedValues(filePath);
    settings_ = std::make_unique<QSettings>(filePath, QSettings::IniFormat);
    stored_ = settings_->status() == QSettings::NoError;
    writeTimer_.setSingleShot(true);
    writeTimer_.setInterval(0);
    connect(&writeTimer_, &QTimer::timeout, this, &Defaults::flush);
}

Defaults::~Defaults() {
    flush();
}

QString Defaults::filePath() const {
    return settings_->fileName();
}

bool Defaults::contains(const QString& key) const {
    return settings_->contains(key);
}

QVariant Defaults::value(const QString& key, const QVariant& fallback) const {
    return settings_->value(key, fallback);
}

QString Defaults::string(const QString& key, const QString& fallback) const {
    return settings_->value(key, fallback).toString();
}

bool Defaults::flag(const QString& key, bool fallback) const {
    return settings_->value(key, fallback).toBool();
}

int Defaults::integer(const QString& key, int fallback) const {
    bool ok = false;
    const int result = settings_->value(key, fallback).toInt(&ok);
    return ok ? result : fallback;
}

double Defaults::number(const QString& key, double fallback) const {
    bool ok = false;
    const double result = settings_->value(key, fallback).toDouble(&ok);
    return ok ? result : fallback;
}

QStringList Defaults::strings(const QString& key) const {
    const QVariant stored = settings_->value(key);
    if (!stored.isValid()) {
        return {};
    }
    // INI stores a one-element list as a plain string.
    if (stored.typeId() == QMetaType::QString) {
        return {stored.toString()};
    }
    return stored.toStringList();
}

QByteArray Defaults::data(const QString& key) const {
    return settings_->value(key).toByteArray();
}

void Defaults::set(const QString& key, const QVariant& value) {
    if (wiped_ || (settings_->contains(key) && settings_->value(key) == value)) {
        return;
    }
    settings_->setValue(key, value);
    writeSoon();
    emit changed(key);
}

bool Defaults::stored() const {
    return stored_;
}

void Defaults::remove(const QString& key) {
    if (wiped_ || !settings_->contains(key)) {
        return;
    }
    settings_->remove(key);
    writeSoon();
    emit changed(key);
}

void Defaults::writeSoon() {
    unwritten_ = true;
    QCoreApplication* application = QCoreApplication::instance();
    if (application == nullptr) {
        // No event loop turns without an application.
        flush();
        return;
    }
    if (!writeTimer_.isActive()) {
        connect(application, &QCoreApplication::aboutToQuit, this, &Defaults::flush, Qt::UniqueConnection);
        writeTimer_.start();
    }
}

bool Defaults::flush() {
    writeTimer_.stop();
    if (!unwritten_ || wiped_) {
        return stored_;
    }
    stored_ = writeUnwritten(settings_->fileName());
    // The values stay in memory, and a later write takes them along.
    unwritten_ = !stored_;
    if (stored_) {
        QFile::setPermissions(settings_->fileName(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        return true;
    }
    if (saveFailedSaid_) {
        return false;
    }
    saveFailedSaid_ = true;
    const QString sentence = QStringLiteral("Tavro couldn't save its settings (is the disk full?); changes last "
                                            "only until it quits.");
    qCInfo(lcDefaults).noquote() << QStringLiteral("settings: couldn't write ") + settings_->fileName();
    emit saveFailed(sentence);
    return false;
}

QStringList Defaults::keys() const {
    return settings_->allKeys();
}

void Defaults::clear() {
    if (wiped_) {
        return;
    }
    const QStringList stored = settings_->allKeys();
    settings_->clear();
    writeSoon();
    for (const QString& key : stored) {
        emit changed(key);
    }
}

bool Defaults::wipe() {
    const QStringList stored = settings_->allKeys();
    writeTimer_.stop();
    unwritten_ = false;
    settings_->clear();
    settings_->sync();
    wiped_ = true;
    const QString file = settings_->fileName();
    const bool gone = !QFile::exists(file) || QFile::remove(file);
    for (const QString& key : stored) {
        emit changed(key);
    }
    return gone;
}

}  // namespace platform
