#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickTextDocument>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The content of a selectable plain text with extra space between its
// lines: writes the text into the item's document as it stands and gives
// every paragraph that many points between one line and the next.
class SpacedTextDocument : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickTextDocument* document READ document WRITE setDocument NOTIFY documentChanged)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(qreal lineSpacing READ lineSpacing WRITE setLineSpacing NOTIFY lineSpacingChanged)

public:
    using QObject::QObject;

    QQuickTextDocument* document() const { return document_; }
    void setDocument(QQuickTextDocument* document);
    QString text() const { return text_; }
    void setText(const QString& text);
    qreal lineSpacing() const { return lineSpacing_; }
    void setLineSpacing(qreal lineSpacing);

    // Writes the text into the document, each paragraph spaced.
    static void write(QTextDocument& document, const QString& text, qreal lineSpacing);

signals:
    void documentChanged();
    void textChanged();
    void lineSpacingChanged();

private:
    void refill();

    QPointer<QQuickTextDocument> document_;
    QString text_;
    qreal lineSpacing_ = 0;
};
