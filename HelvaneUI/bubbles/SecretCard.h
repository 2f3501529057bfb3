#pragma once

#include "HelvaneUI/shell/SecretPrompt.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <functional>

// The card that asks the user for a secret an AI needs and must not see:
// its name and purpose, a masked field to paste it into, and a zone to drop
// or choose the text file that holds it. The card stores and checks nothing
// beyond emptiness; it hands the value, the file or the wish to choose one
// to its host, which stores the secret in the desktop keyring through
// `platform::KeyStore` (Secret Service) and refuses when no keyring
// answers, never falling back to a file. The typed value lives only in the
// view's field until it is handed on once; it is never kept, logged or
// shown here.
class SecretCard : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The host makes the secret card for a prompt.")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString vault READ vault CONSTANT)
    Q_PROPERTY(QString hint READ hint CONSTANT)
    Q_PROPERTY(bool targeted READ targeted NOTIFY targetedChanged)
    Q_PROPERTY(QString dropText READ dropText NOTIFY targetedChanged)

public:
    struct Actions {
        std::function<void(const QString& value)> submit;
        std::function<void(const QUrl& file)> submitFile;
        std::function<void()> chooseFile;
        std::function<void()> cancel;
    };

    SecretCard(SecretPrompt prompt, Actions actions, QObject* parent = nullptr);

    // The purpose, or "Your AI needs a key" without one.
    QString title() const;
    // "vault:" and the secret's name.
    QString vault() const;
    // Empty when the prompt has none.
    QString hint() const;
    bool targeted() const { return targeted_; }
    QString dropText() const;

    // Return in the field or "Save": the field's text exactly as typed, when
    // it is not empty, goes to `submit` once and the field is emptied.
    Q_INVOKABLE void submitFrom(QObject* field);
    // A drag over the zone counts only while it carries a local file.
    Q_INVOKABLE static bool carriesFile(const QList<QUrl>& urls);
    Q_INVOKABLE void setTargeted(bool targeted);
    // A drop of nothing is refused. Of a drop of files only the first is
    // taken, handed to `submitFile` on the next turn of the event loop, and
    // only when it is a local file; its type and content are the host's to
    // check.
    Q_INVOKABLE bool drop(const QList<QUrl>& urls);
    Q_INVOKABLE void choose() const;
    Q_INVOKABLE void cancel() const;

signals:
    void targetedChanged();

private:
    SecretPrompt prompt_;
    Actions actions_;
    bool targeted_ = false;
};

// The fixed colours, fonts and texts of the secret card.
class SecretCardLooks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString placeholder READ placeholder CONSTANT)
    Q_PROPERTY(QString save READ save CONSTANT)
    Q_PROPERTY(QString footer READ footer CONSTANT)
    Q_PROPERTY(QString cancel READ cancel CONSTANT)
    Q_PROPERTY(QColor amber READ amber CONSTANT)
    Q_PROPERTY(QColor cardFill READ cardFill CONSTANT)
    Q_PROPERTY(QColor cardBorder READ cardBorder CONSTANT)
    Q_PROPERTY(QColor fieldFill READ fieldFill CONSTANT)
    Q_PROPERTY(QColor dropBorder READ dropBorder CONSTANT)
    Q_PROPERTY(QColor dropBorderTargeted READ dropBorderTargeted CONSTANT)
    Q_PROPERTY(QFont titleFont READ titleFont CONSTANT)
    Q_PROPERTY(QFont keyFont READ keyFont CONSTANT)
    Q_PROPERTY(QFont vaultFont READ vaultFont CONSTANT)
    Q_PROPERTY(QFont hintFont READ hintFont CONSTANT)
    Q_PROPERTY(QFont fieldFont READ fieldFont CONSTANT)
    Q_PROPERTY(QFont dropFont READ dropFont CONSTANT)
    Q_PROPERTY(QFont footerFont READ footerFont CONSTANT)
    Q_PROPERTY(QFont cancelFont READ cancelFont CONSTANT)

public:
    using QObject::QObject;

    static QString placeholder();
    static QString save();
    static QString footer();
    static QString cancel();
    static QColor amber();
    static QColor cardFill();
    static QColor cardBorder();
    static QColor fieldFill();
    static QColor dropBorder();
    static QColor dropBorderTargeted();
    static QFont titleFont();
    static QFont keyFont();
    static QFont vaultFont();
    static QFont hintFont();
    static QFont fieldFont();
    static QFont dropFont();
    static QFont footerFont();
    static QFont cancelFont();
    // The dashed border of the drop zone, inside a w × h rounded rectangle.
    Q_INVOKABLE static QString dropOutline(double width, double height);
};
