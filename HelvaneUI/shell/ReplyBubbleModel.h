#pragma once

#include "HelvaneKit/canvas/ReplySegment.h"
#include "HelvaneKit/conversation/ConversationMessage.h"
#include "HelvaneUI/foundation/ReplyDocument.h"
#include "HelvaneUI/shell/HomeAnswerModel.h"

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <vector>

// What the reply bubble of the home draws of one reply: nothing when there
// is no reply, its text is empty or a speech bubble of the canvas already
// said it; else the leading prose in the bubble (`head`), the structured
// rest from the first table, code or HTML on (`rest`), and, once the reply
// is written, "Show more" or "Show less" when it is long and "Open
// conversation". A finished reply is cut to a 480-character preview until
// the user unfolds it; one reply at a time is unfolded, kept in the shell
// view's state by its client request id.
struct ReplyBubbleLook {
    // The preview's budget in characters.
    static constexpr qint64 previewBudget = 480;

    bool shown = false;
    bool writing = false;
    bool unfolded = false;
    bool cut = false;
    std::vector<ReplySegment> head;
    std::vector<ReplySegment> rest;
    // The head's words line by line, by which the bubble takes the width
    // of its longest line.
    QString headText;
    // The fold control: "Show more" while cut, "Show less" while unfolded.
    bool folds = false;
    QString foldLabel;
    QString foldSymbol;
    QString openLabel;
    // Where the column stands and the bubble grows from, by the tail.
    bool alignsTrailing = false;
    bool fullWidth = false;
    // The bubble's growth anchor across its width: 0 leading, 0.5 the
    // middle, 1 trailing.
    double anchorX = 0;

    // `segments` are the reply's parsed segments the caller shows;
    // `bubbles` the texts of the canvas's speech bubbles.
    static ReplyBubbleLook of(const std::optional<ConversationMessage>& reply,
                              const std::vector<ReplySegment>& segments, const QStringList& bubbles,
                              const QString& tail, const QString& wholeReply);
};

// The reply bubble's model for `ReplyBubble.qml`: finds the reply by its
// client request id in the shell's store, parses it (again only when its
// text changed), takes all its segments or only its paragraphs, reads the
// canvas's bubble texts from the host and the unfolded reply from the
// shell view's state, and tells the view when the look changed.
//
// GUI thread only.
class ReplyBubbleModel : public HomeAnswerModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString replyId READ replyId WRITE setReplyId NOTIFY replyIdChanged)
    // "leading", "trailing", "top" or "none".
    Q_PROPERTY(QString tail READ tail WRITE setTail NOTIFY tailChanged)
    // Only the reply's paragraphs, for a bubble beside a document that
    // draws the rest.
    Q_PROPERTY(bool textOnly READ textOnly WRITE setTextOnly NOTIFY textOnlyChanged)
    Q_PROPERTY(bool shown READ shown NOTIFY lookChanged)
    Q_PROPERTY(bool writing READ writing NOTIFY lookChanged)
    Q_PROPERTY(ReplyDocument head READ head NOTIFY lookChanged)
    Q_PROPERTY(ReplyDocument rest READ rest NOTIFY lookChanged)
    Q_PROPERTY(QString headText READ headText NOTIFY lookChanged)
    Q_PROPERTY(bool folds READ folds NOTIFY lookChanged)
    Q_PROPERTY(QString foldLabel READ foldLabel NOTIFY lookChanged)
    Q_PROPERTY(QString foldSymbol READ foldSymbol NOTIFY lookChanged)
    Q_PROPERTY(QString openLabel READ openLabel NOTIFY lookChanged)
    Q_PROPERTY(bool alignsTrailing READ alignsTrailing NOTIFY lookChanged)
    Q_PROPERTY(bool fullWidth READ fullWidth NOTIFY lookChanged)
    Q_PROPERTY(double anchorX READ anchorX NOTIFY lookChanged)

public:
    explicit ReplyBubbleModel(QObject* parent = nullptr);

    const QString& replyId() const { return replyId_; }
    void setReplyId(const QString& id);
    const QString& tail() const { return tail_; }
    void setTail(const QString& tail);
    bool textOnly() const { return textOnly_; }
    void setTextOnly(bool textOnly);

    const ReplyBubbleLook& look() const { return look_; }
    bool shown() const { return look_.shown; }
    bool writing() const { return look_.writing; }
    ReplyDocument head() const { return head_; }
    ReplyDocument rest() const { return rest_; }
    const QString& headText() const { return look_.headText; }
    bool folds() const { return look_.folds; }
    const QString& foldLabel() const { return look_.foldLabel; }
    const QString& foldSymbol() const { return look_.foldSymbol; }
    const QString& openLabel() const { return look_.openLabel; }
    bool alignsTrailing() const { return look_.alignsTrailing; }
    bool fullWidth() const { return look_.fullWidth; }
    double anchorX() const { return look_.anchorX; }
    // How many times a reply's text was parsed, for tests.
    int parses() const { return parses_; }

    // "Show more" unfolds the cut reply, "Show less" folds it again.
    Q_INVOKABLE void toggleFold();
    // "Open conversation": the Chat page.
    Q_INVOKABLE void openConversation();

signals:
    void replyIdChanged();
    void tailChanged();
    void textOnlyChanged();
    void lookChanged();

private:
    void update() override;
    std::optional<ConversationMessage> reply() const;
    const std::vector<ReplySegment>& parsed(const ConversationMessage& reply);

    QString replyId_;
    QString tail_ = QStringLiteral("leading");
    bool textOnly_ = false;
    QString parsedId_;
    QString parsedText_;
    std::vector<ReplySegment> parsedSegments_;
    int parses_ = 0;
    struct Inputs {
        bool found = false;
        QString text;
        bool writing = false;
        bool unfolded = false;
        QStringList bubbles;
        QString tail;
        bool textOnly = false;

        bool operator==(const Inputs&) const = default;
    };
    std::optional<Inputs> inputs_;
    ReplyBubbleLook look_;
    ReplyDocument head_;
    ReplyDocument rest_;
};
