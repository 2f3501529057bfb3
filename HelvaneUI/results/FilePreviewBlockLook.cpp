/*
 * Describes one file of a result for its preview block, deriving the icon, the size line and the
 * state of the "Open" chip.
 */
#include "FilePreviewBlockLook.h"

#include "HelvaneUI/foundation/SymbolName.h"

#include <QCoreApplication>
#include <QLocale>

QString FilePreviewBlockLook::sizeText(qint64 bytes) {
    // SI units step by 1000 with one decimal, so 1200000 bytes become "1.2 MB"; the number follows
    // the default locale.
    return QLocale().formattedDataSize(bytes, 1, QLocale::DataSizeSIFormat);
}

FilePreviewBlockLook FilePreviewBlockLook::of(const FilePreviewData& data, bool canOpen) {
    FilePreviewBlockLook look;
    look.symbol = data.mime.contains(QStringLiteral("pdf")) ? symbolName("doc.richtext") : symbolName("doc");
    look.name = data.name;
    look.sizeLine = QCoreApplication::translate("ResultBlocks", "%1 · %2").arg(sizeText(data.bytes), data.storage);
    look.note = data.availability.label();
    look.showsOpen = data.availability.value() == ResultAvailability::Case::available;
    // Never true for a hidden chip, so an unavailable file cannot be opened even when the host can
    // open files.
    look.opens = look.showsOpen && canOpen;
    look.openTitle = QCoreApplication::translate("ResultBlocks", "Open");
    return look;
}
