#pragma once

#include "HelvaneKit/conversation/ConversationMessage.h"
#include "HelvaneUI/shell/HomeAnswerModel.h"
#include "HelvaneUI/shell/NewsLineLook.h"

#include <QObject>
#include <QStringList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>

// The user's question as the home shows it above the answer: the body in a
// bubble folded to three lines until tapped, the files sent with it, and
// the line telling how far it got.
struct AskedQuestionLook {
    QString id;
    QString body;
    QStringList attachments;
    bool folded = true;
    // 0 for no limit.
    int lineLimit = 0;
    QString help;
    QString delivery;
    // A symbol only for a message that was not delivered.
    QString deliverySymbol;
    bool failed = false;

    static AskedQuestionLook of(const ConversationMessage& question, const QString& wholeAsk);
    QVariantMap toMap() const;

    bool operator==(const AskedQuestionLook&) const = default;
};

// What stands above the answer on the home (`AskedLine.qml`): with a held
// home focus its question and the news line under it; otherwise the
// newest user turn after the host's `canvasSince`, as a note row
// ("Helvane → your AI") when it is a system note, else as the question;
// else nothing. At most one question is unfolded, kept in the shell view's
// state by its id.
//
// GUI thread only.
class AskedLineModel : public HomeAnswerModel {
    Q_OBJECT
    QML_ELEMENT
    // "none", "question" or "note".
    Q_PROPERTY(QString kind READ kind NOTIFY lookChanged)
    // The question comes from a held home focus, with the news line.
    Q_PROPERTY(bool held READ held NOTIFY lookChanged)
    // {id, body, attachments, folded, lineLimit, help, delivery,
    // deliverySymbol, failed}.
    Q_PROPERTY(QVariantMap question READ questionValue NOTIFY lookChanged)
    // {title, line} of the note row.
    Q_PROPERTY(QVariantMap note READ noteValue NOTIFY lookChanged)
    // The news line's {shown, line, state, help}.
    Q_PROPERTY(QVariantMap news READ newsValue NOTIFY lookChanged)

public:
    explicit AskedLineModel(QObject* parent = nullptr);

    const QString& kind() const { return kind_; }
    bool held() const { return held_; }
    const AskedQuestionLook& question() const { return question_; }
    QVariantMap questionValue() const { return question_.toMap(); }
    const QString& noteLine() const { return noteLine_; }
    QVariantMap noteValue() const;
    const NewsLineLook& news() const { return news_; }
    QVariantMap newsValue() const { return news_.toMap(); }

    // A tap on the question's bubble: unfolds it, or folds it again.
    Q_INVOKABLE void toggleQuestion();
    // A tap on the news line: the Chat page.
    Q_INVOKABLE void openNews();

signals:
    void lookChanged();

private:
    void update() override;

    QString kind_ = QStringLiteral("none");
    bool held_ = false;
    AskedQuestionLook question_;
    QString noteLine_;
    NewsLineLook news_;
};
