#include "Cuewell/works/views/DocumentPickers.h"

#include <QFileDialog>
#include <QPointer>

namespace {

void show(QObject* context, QFileDialog::FileMode mode, std::function<void(QList<QUrl>)> chosen) {
    auto* dialog = new QFileDialog();
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setFileMode(mode);
    if (mode == QFileDialog::Directory) {
        dialog->setOption(QFileDialog::ShowDirsOnly);
    }
    QObject::connect(context, &QObject::destroyed, dialog, &QFileDialog::close);
    QObject::connect(dialog, &QFileDialog::accepted, context,
                     [dialog, chosen = std::move(chosen)] { chosen(dialog->selectedUrls()); });
    dialog->open();
}

}  // namespace

void DocumentPickers::files(QObject* context, std::function<void(QList<QUrl>)> chosen) {
    show(context, QFileDialog::ExistingFiles, std::move(chosen));
}

void DocumentPickers::folder(QObject* context, std::function<void(QList<QUrl>)> chosen) {
    show(context, QFileDialog::Directory, std::move(chosen));
}
