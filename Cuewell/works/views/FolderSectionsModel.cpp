#include "Cuewell/works/views/FolderSectionsModel.h"

#include "Cuewell/works/FolderLook.h"
#include "Cuewell/works/WorkTexts.h"
#include "Cuewell/works/Works.h"

#include <QVariantMap>

using namespace Qt::StringLiterals;

FolderSectionsModel::FolderSectionsModel(FolderLook& look, Works& works, QUuid id, std::function<QString()> name,
                                         QObject* parent)
    : QObject(parent), look_(look), works_(works), id_(id), name_(std::move(name)) {
    connect(&look_, &FolderLook::changed, this, &FolderSectionsModel::lookChanged);
    connect(&look_, &FolderLook::changed, this, &FolderSectionsModel::offerChanged);
    connect(&look_, &FolderLook::changed, this, &FolderSectionsModel::rowsChanged);
    // What the work holds decides what is still new in the AI's choice.
    connect(&works_, &Works::allChanged, this, &FolderSectionsModel::offerChanged);
    connect(&works_, &Works::allChanged, this, &FolderSectionsModel::rowsChanged);
}

void FolderSectionsModel::setWant(const QString& want) {
    if (want_ != want) {
        want_ = want;
        emit wantChanged();
    }
}

bool FolderSectionsModel::canSearch() const {
    return !want_.trimmed().isEmpty();
}

QString FolderSectionsModel::askPrompt() {
    return WorkTexts::askPrompt();
}

bool FolderSectionsModel::on() const {
    return look_.on();
}

QString FolderSectionsModel::symbol() const {
    return look_.mac() ? u"laptopcomputer"_s : u"folder.fill"_s;
}

QString FolderSectionsModel::title() const {
    return look_.title();
}

QString FolderSectionsModel::count() const {
    return look_.all().isEmpty() ? QString() : WorkTexts::documentCount(int(look_.all().size()));
}

QString FolderSectionsModel::ask() const {
    return look_.ask();
}

void FolderSectionsModel::setAsk(const QString& ask) {
    look_.setAsk(ask);
}

bool FolderSectionsModel::busy() const {
    return look_.busy();
}

bool FolderSectionsModel::canFind() const {
    if (look_.ask().isEmpty()) {
        return false;
    }
    return look_.mac() || !look_.all().isEmpty();
}

bool FolderSectionsModel::answered() const {
    return look_.found() && !look_.found()->isEmpty();
}

QVariantList FolderSectionsModel::rows() const {
    QVariantList rows;
    if (!answered()) {
        return rows;
    }
    const QStringList holding = held();
    for (const QString& path : *look_.found()) {
        const bool inWork = holding.contains(path);
        rows.append(QVariantMap{
            {u"path"_s, path},
            {u"label"_s, look_.path(path)},
            {u"held"_s, inWork},
            {u"ticked"_s, !inWork && look_.chosen().contains(path)},
            {u"note"_s, inWork ? WorkTexts::alreadyHeld() : QString()},
        });
    }
    return rows;
}

QStringList FolderSectionsModel::held() const {
    // The work lists each document by its exact path, as adding does.
    return works_.find(id_).value_or(Work{}).files;
}

QStringList FolderSectionsModel::newlyFound(bool tickedOnly) const {
    const QStringList holding = held();
    QStringList paths;
    for (const QString& path : look_.found().value_or(QStringList())) {
        if (!holding.contains(path) && (!tickedOnly || look_.chosen().contains(path))) {
            paths.append(path);
        }
    }
    return paths;
}

bool FolderSectionsModel::offersAdd() const {
    return answered() && !newlyFound(false).isEmpty();
}

QString FolderSectionsModel::addText() const {
    return WorkTexts::addChosen(int(newlyFound(true).size()));
}

bool FolderSectionsModel::canAdd() const {
    return !newlyFound(true).isEmpty();
}

QString FolderSectionsModel::line() const {
    return look_.note().value_or(WorkTexts::lookHint());
}

bool FolderSectionsModel::warns() const {
    return look_.note().has_value();
}

QString FolderSectionsModel::panelPrompt() {
    return WorkTexts::panelPrompt();
}

QString FolderSectionsModel::findLabel() {
    return WorkTexts::find();
}

QString FolderSectionsModel::cancelLabel() {
    return WorkTexts::cancel();
}

void FolderSectionsModel::search() {
    look_.search(want_, name_(), std::nullopt);
}

void FolderSectionsModel::again() {
    look_.again();
}

void FolderSectionsModel::cancel() {
    look_.clear();
}

void FolderSectionsModel::tick(const QString& path, bool ticked) {
    if (!held().contains(path)) {
        look_.setChosen(path, ticked);
    }
}

void FolderSectionsModel::add() {
    QList<QUrl> urls;
    for (const QString& path : newlyFound(true)) {
        urls.append(QUrl::fromLocalFile(path));
    }
    works_.add(urls, id_);
    look_.clear();
    setWant(QString());
}
