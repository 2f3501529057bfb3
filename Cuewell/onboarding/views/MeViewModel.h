#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class Prompter;
namespace platform {
class Defaults;
}

// The user's profile: their name, what they do and what the AI should
// always know, kept in the user defaults as typed ("cuewell.me.name",
// "cuewell.me.work", "cuewell.me.more") and turned into the prompter's
// who-I-am text on every edit and once more when the view goes away.
// GUI thread only.
class MeViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The profile is made by its window.")
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QString work READ work WRITE setWork NOTIFY workChanged)
    Q_PROPERTY(QString more READ more WRITE setMore NOTIFY moreChanged)
    Q_PROPERTY(QString nameTitle READ nameTitle CONSTANT)
    Q_PROPERTY(QString nameHint READ nameHint CONSTANT)
    Q_PROPERTY(QString workTitle READ workTitle CONSTANT)
    Q_PROPERTY(QString workHint READ workHint CONSTANT)
    Q_PROPERTY(QString moreTitle READ moreTitle CONSTANT)
    Q_PROPERTY(QString moreHint READ moreHint CONSTANT)
    Q_PROPERTY(QString kept READ kept CONSTANT)

public:
    MeViewModel(Prompter& prompter, platform::Defaults& defaults, QObject* parent = nullptr);

    // The who-I-am text: "Name: " and the name, "What they do: " and the
    // work, then what it should always know, each trimmed, empty ones left
    // out, one line break between.
    static QString text(const QString& name, const QString& work, const QString& more);

    QString name() const { return name_; }
    QString work() const { return work_; }
    QString more() const { return more_; }
    void setName(const QString& value);
    void setWork(const QString& value);
    void setMore(const QString& value);
    static QString nameTitle();
    static QString nameHint();
    static QString workTitle();
    static QString workHint();
    static QString moreTitle();
    static QString moreHint();
    static QString kept();

    // The view came on screen: with nothing stored yet, the name is the
    // account's full name (an edit like any other). `accountName` is the
    // account's full name (tests give their own).
    Q_INVOKABLE void appear();
    void appear(const QString& accountName);
    // The view went away: the prompter's text is made again.
    Q_INVOKABLE void leave();

signals:
    void nameChanged();
    void workChanged();
    void moreChanged();

private:
    void store(QString& field, const QString& value, const QString& key);
    void tell();

    Prompter& prompter_;
    platform::Defaults& defaults_;
    QString name_;
    QString work_;
    QString more_;
};
