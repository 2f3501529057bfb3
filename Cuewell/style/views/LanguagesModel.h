#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>

class Prompter;

// The languages section over the prompter's own settings: the user's own
// language, an optional second language of calls, whether cues stay in the
// user's language, and the note on where the speech of those languages is
// turned into words. Every pick goes to the prompter, which saves it; the
// note's facts are looked up once each time the call's languages change.
// GUI thread only.
class LanguagesModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The languages section is made by its window.")
    Q_PROPERTY(QVariantMap face READ face NOTIFY faceChanged)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString searchHint READ searchHint CONSTANT)
    Q_PROPERTY(QString nothingFound READ nothingFound CONSTANT)

public:
    // Whether this computer turns a language's speech into words, and
    // whether it hears every one of a list of languages at once; tests
    // give their own.
    using HasModel = std::function<bool(const QString& language)>;
    using Together = std::function<bool(const QStringList& languages)>;

    explicit LanguagesModel(Prompter& prompter, QObject* parent = nullptr);

    HasModel hasModel;
    Together together;

    // The rows, the note and its symbol.
    const QVariantMap& face() const { return face_; }
    // The section's heading on the You page.
    static QString title();
    static QString searchHint();
    static QString nothingFound();
    // The note: where the call languages' speech is turned into words.
    QString note() const;

    // The entries of a language list for a search: the "none" entry first
    // when the list has one and nothing is typed, then one per language.
    Q_INVOKABLE QVariantList entries(const QString& search, bool other) const;
    // What Return picks: the first language listed, or none.
    Q_INVOKABLE QString firstMatch(const QString& search) const;
    Q_INVOKABLE void chooseMine(const QString& language);
    // An empty language is "Just the one".
    Q_INVOKABLE void chooseOther(const QString& language);
    Q_INVOKABLE void setCuesMine(bool on);
    // Looks again at which languages this computer hears.
    void check();

signals:
    void faceChanged();

private:
    void redraw();
    QVariantMap row(const QString& icon, const QString& title, const QString& detail, const QString& label) const;

    Prompter& prompter_;
    QVariantMap face_;
    bool here_ = true;
    bool together_ = true;
    QStringList missing_;
};
