/*
 * Finds usable models by looking through the model folder and matches them to a locale. Each call
 * reads the disk again, and a folder lacking any of the three parts is left out, so a model in the
 * list had all its files when it was looked at.
 */
#include "Platform/speech/SpeechModels.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace platform {
namespace {

// Both en-US and en_US give en.
QString languageOf(const QString& locale) {
    return locale.section(QRegularExpression(QStringLiteral("[-_]")), 0, 0).toLower();
}

// A model folder "en-us" holds "en-us/" (acoustic model), "en-us.lm.bin"
// and a dictionary ("*.dict").
std::optional<SpeechModel> modelIn(const QDir& folder) {
    const QString name = folder.dirName();
    const QStringList parts = name.split(u'-');
    if (parts.isEmpty() || parts.first().isEmpty()) {
        return std::nullopt;
    }
    SpeechModel model;
    // The locale comes from the folder's name: en-us becomes en-US, and a third part is ignored.
    model.locale = parts.first().toLower();
    if (parts.size() > 1) {
        model.locale += u'-' + parts.at(1).toUpper();
    }
    model.acousticModel = folder.filePath(name);
    // The mdef file shows that the inner folder of the same name really holds an acoustic model.
    if (!QFileInfo(model.acousticModel + QStringLiteral("/mdef")).isFile()) {
        return std::nullopt;
    }
    // The .lm.bin form is taken before the plain .lm when both are there.
    for (const QString& candidate : {name + QStringLiteral(".lm.bin"), name + QStringLiteral(".lm")}) {
        if (QFileInfo(folder.filePath(candidate)).isFile()) {
            model.languageModel = folder.filePath(candidate);
            break;
        }
    }
    const QStringList dictionaries = folder.entryList({QStringLiteral("*.dict")}, QDir::Files, QDir::Name);
    if (model.languageModel.isEmpty() || dictionaries.isEmpty()) {
        return std::nullopt;
    }
    model.dictionary = folder.filePath(dictionaries.first());
    return model;
}

}  // namespace

QString SpeechModels::folder() {
    return QStringLiteral("/usr/share/pocketsphinx/model");
}

QList<SpeechModel> SpeechModels::installed() {
    QList<SpeechModel> models;
    const QDir root(folder());
    for (const QString& entry : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        if (auto model = modelIn(QDir(root.filePath(entry)))) {
            models.append(*model);
        }
    }
    return models;
}

QStringList SpeechModels::locales() {
    QStringList locales;
    for (const SpeechModel& model : installed()) {
        locales.append(model.locale);
    }
    locales.sort();
    return locales;
}

std::optional<SpeechModel> SpeechModels::find(const QString& locale) {
    const QString wanted = QString(locale).replace(u'_', u'-');
    const QList<SpeechModel> models = installed();
    for (const SpeechModel& model : models) {
        if (model.locale.compare(wanted, Qt::CaseInsensitive) == 0) {
            return model;
        }
    }
    // With no exact match any region of the language will do, the first by folder name: en-AU gets
    // en-GB when en-gb and en-us are installed.
    for (const SpeechModel& model : models) {
        if (languageOf(model.locale) == languageOf(wanted)) {
            return model;
        }
    }
    return std::nullopt;
}

}  // namespace platform
