#pragma once

#include "HelvaneKit/conversation/MastersThread.h"
#include "HelvaneUI/conversation/KeyedRowList.h"

#include <QDateTime>
#include <QObject>
#include <QSet>
#include <QString>
#include <QtQml/qqmlregistration.h>

class MastersAnswers;

// The thread in which the user's AI talks with the teammates' AIs about one
// project: who takes part, what the user's AI may say, the proposals that
// wait for the user's answer as cards, and the newest messages as bubbles
// with a separator at each new day. An answer becomes an instruction for
// the user's own AI, handed to the host through `tellRequested`; the view
// never answers the other AIs itself. The answers are kept for the
// program's run, so a view made anew does not offer them again.
class MastersConversationModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString participants READ participants NOTIFY lookChanged)
    // Empty for a thread without messages.
    Q_PROPERTY(QString messageCount READ messageCount NOTIFY lookChanged)
    Q_PROPERTY(QString trust READ trust NOTIFY lookChanged)
    // Empty when the host offers no sharing settings.
    Q_PROPERTY(QString sharingTitle READ sharingTitle NOTIFY lookChanged)
    // Empty unless the thread has no messages.
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY lookChanged)
    // Empty while every message shows.
    Q_PROPERTY(QString showEarlierTitle READ showEarlierTitle NOTIFY lookChanged)
    // The waiting cards and the message bubbles, one row each.
    Q_PROPERTY(KeyedRowList* cards READ cards CONSTANT)
    Q_PROPERTY(QString agreeTitle READ agreeTitle CONSTANT)
    Q_PROPERTY(QString declineTitle READ declineTitle CONSTANT)
    Q_PROPERTY(QString draftTitle READ draftTitle CONSTANT)
    Q_PROPERTY(int cardLineLimit READ cardLineLimit CONSTANT)
    Q_PROPERTY(int bubbleLineLimit READ bubbleLineLimit CONSTANT)
    Q_PROPERTY(KeyedRowList* rows READ rows CONSTANT)

public:
    // How many of the newest messages show at first, and how many more
    // each "Show earlier" adds.
    static constexpr int firstWindow = 12;
    static constexpr int windowStep = 20;
    // Line limits of the fold in a waiting card and in a bubble.
    static constexpr int cardLines = 4;
    static constexpr int bubbleLines = 6;

    explicit MastersConversationModel(QObject* parent = nullptr);

    void setThread(const MastersThread& thread);
    void setProject(const QString& project);
    // Whether the host takes instructions, drafts and the sharing link.
    void setCanTell(bool can);
    void setCanDraft(bool can);
    void setCanShare(bool can);
    // The moment the relative times and the day labels are counted from.
    void setNow(const QDateTime& now);
    // The book the answers are kept in; the program's own by default.
    void setAnswers(MastersAnswers* answers);

    Q_INVOKABLE void showEarlier();
    Q_INVOKABLE void toggleFold(const QString& id);
    Q_INVOKABLE void agree(const QString& id);
    Q_INVOKABLE void decline(const QString& id);
    // "Tell my AI…": hands the start of an instruction for the user to
    // complete.
    Q_INVOKABLE void tellMyAi(const QString& id);
    Q_INVOKABLE void openSharing();

    QString participants() const;
    QString messageCount() const;
    QString trust() const;
    QString sharingTitle() const;
    QString emptyText() const;
    QString showEarlierTitle() const;
    KeyedRowList* cards() const { return cards_; }
    KeyedRowList* rows() const { return rows_; }
    int limit() const { return limit_; }
    static QString agreeTitle() { return QStringLiteral("Agree"); }
    static QString declineTitle() { return QStringLiteral("Decline"); }
    static QString draftTitle() { return QStringLiteral("Tell my AI…"); }
    static int cardLineLimit() { return cardLines; }
    static int bubbleLineLimit() { return bubbleLines; }

signals:
    void lookChanged();
    void tellRequested(const QString& instruction);
    void draftRequested(const QString& text);
    void sharingRequested();

private:
    void relook();
    void answer(const QString& id, bool agreeing);
    std::optional<MastersThread::Message> waitingMessage(const QString& id) const;
    QVariantMap cardOf(const MastersThread::Message& message) const;
    QVariantMap rowOf(const MastersThread::Message& message, const QString& day) const;
    QVariantMap foldOf(const MastersThread::Message& message, int lines) const;

    MastersThread thread_;
    QList<MastersThread::Message> waiting_;
    QString project_;
    bool canTell_ = false;
    bool canDraft_ = false;
    bool canShare_ = false;
    QDateTime now_ = QDateTime::currentDateTimeUtc();
    MastersAnswers* answers_;
    int limit_ = firstWindow;
    QSet<QString> open_;
    KeyedRowList* cards_;
    KeyedRowList* rows_;
};
