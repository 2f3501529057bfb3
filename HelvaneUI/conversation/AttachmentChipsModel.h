#pragma once

#include "HelvaneUI/conversation/KeyedRowList.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

class PresentationStore;

// The draft's attachments as chips, over the conversation store: each
// with its title, its picture (an image file's thumbnail, else a document
// symbol) and a remove button that takes out every attachment with its id;
// a click on a pasted text opens it for reading, a click on a file does
// nothing.
class AttachmentChipsModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // {key, id, title, isImage, path, symbol}, in the draft's order.
    Q_PROPERTY(KeyedRowList* chips READ chips CONSTANT)
    Q_PROPERTY(QString reading READ reading NOTIFY readingChanged)
    Q_PROPERTY(QString readingText READ readingText NOTIFY readingChanged)

public:
    explicit AttachmentChipsModel(QObject* parent = nullptr);

    void setStore(PresentationStore* store);

    KeyedRowList* chips() const { return chips_; }
    // The id of the pasted text open for reading, or empty.
    const QString& reading() const { return reading_; }
    QString readingText() const;

    Q_INVOKABLE void remove(const QString& id);
    Q_INVOKABLE void open(const QString& id);
    Q_INVOKABLE void close();

signals:
    void readingChanged();

private:
    void refresh();

    QPointer<PresentationStore> store_;
    KeyedRowList* chips_;
    QString reading_;
};
