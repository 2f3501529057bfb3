#include "Cuewell/works/views/DocumentPickers.h"

#include <QDir>
#include <QFileDialog>
#include <QPointer>

namespace {

// Where the next dialog opens: the folder the last one was confirmed in,
// else the user's home (the toolkit's own choice is the program's working
// folder, which means nothing to the user).
QString& nextFolder() {
    static QString folder;
    return folder;
}

void show(QObject* context, QFileDialog::FileMode mode, std::function<void(QList<QUrl>)> chosen) {
    auto* dialog = new QFileDialog();
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setFileMode(mode);
    dialog->setDirectory(nextFolder().isEmpty() || !QDir(nextFolder()).exists() ? QDir::homePath() : nextFolder());
    if (mode == QFileDialog::Directory) {
        dialog->setOption(QFileDialog::ShowDirsOnly);
    }
    QObject::connect(context, &QObject::destroyed, dialog, &QFileDialog::close);
    QObject::connect(dialog, &QFileDialog::accepted, context, [dialog, chosen = std::move(chosen)] {
        nextFolder() = dialog->directory().absolutePath();
        chosen(dialog->selectedUrls());
    });
    dialog->open();
}

}  // namespace

void DocumentPickers::files(QObject* context, std::function<void(QList<QUrl>)> chosen) {
    show(context, QFileDialog::ExistingFiles, std::move(chosen));
}

void DocumentPickers::folder(QObject* context, std::function<void(QList<QUrl>)> chosen) {
    show(context, QFileDialog::Directory, std::move(chosen));
}
