#pragma once

#include <QList>
#include <QObject>
#include <QUrl>

#include <functional>

// The toolkit's dialogs for choosing documents: one for several files (or
// packages and folders given by name), one for a single folder, since one
// dialog cannot pick both here. Each opens without blocking and calls back
// only when the user confirms; it goes away with its context. The first
// opens in the user's home, each later one where the last was confirmed.
class DocumentPickers {
public:
    static void files(QObject* context, std::function<void(QList<QUrl>)> chosen);
    static void folder(QObject* context, std::function<void(QList<QUrl>)> chosen);
};
