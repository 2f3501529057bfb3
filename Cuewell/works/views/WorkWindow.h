#pragma once

#include <QSize>
#include <QString>
#include <QUrl>
#include <QVariantMap>

class WorkEditorModel;
class WorkRowModel;

// What the keyed window "work" is made of, and where the work row's view
// lives for the prompter's setup card.
struct WorkWindow {
    static QString key();
    static QString title();
    static QSize size();
    static QUrl view();
    static QVariantMap properties(WorkEditorModel* model);
    static QUrl rowView();
};
