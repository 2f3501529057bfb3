#pragma once

#include "HelvaneKit/canvas/ReplySegment.h"
#include "HelvaneKit/conversation/HomeExchange.h"
#include "HelvaneUI/foundation/ReplyDocument.h"
#include "HelvaneUI/shell/HomeAnswerModel.h"

#include <QHash>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

// One row of the earlier exchanges: the question, while closed the first
// line of its answer after an arrow, and while open the start of the
// answer with "Read it all in Chat" when it was cut.
struct EarlierRowLook {
    // The preview's budget in characters.
    static constexpr qint64 previewBudget = 600;

    QString id;
    QString question;
    // "→ " and the answer's first line; empty while open or unanswered.
    QString answerLine;
    bool hasReply = false;
    bool open = false;
    double opacity = 1;
    QString help;
    std::vector<ReplySegment> answer;
    bool readsAll = false;

    bool operator==(const EarlierRowLook&) const = default;
};

// The earlier exchanges of the home's thread above the question being
// answered (`EarlierExchanges.qml`): at most the two latest questions
// asked after the host's `homeThreadSince`, before the anchor question
// and within three hours of the clock's now, oldest first; every row but
// the newest faint. One row is open at a time, kept in the shell view's
// state by its question's id; an answer is parsed only while its row is
// open, and again only when its text changed.
//
// GUI thread only.
class EarlierExchangesModel : public HomeAnswerModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int count READ count NOTIFY rowsChanged)
    // Per row {id, question, answerLine, hasReply, open, opacity, help,
    // answer (a reply document), readsAll, readAllLabel}.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)

public:
    // How many earlier exchanges are listed.
    static constexpr qint64 listed = 2;

    explicit EarlierExchangesModel(QObject* parent = nullptr);

    int count() const { return int(looks_.size()); }
    const QList<EarlierRowLook>& looks() const { return looks_; }
    QVariantList rows() const { return rows_; }
    // How many times an answer was parsed, for tests.
    int parses() const { return parses_; }

    // A tap on a row: opens it and closes any other, or closes it.
    Q_INVOKABLE void toggle(const QString& id);
    // "Read it all in Chat".
    Q_INVOKABLE void readAll();
    // Works the rows out again on the clock's now, as after the clock moved.
    Q_INVOKABLE void refresh() { update(); }

signals:
    void rowsChanged();

private:
    struct Parsed {
        QString text;
        std::vector<ReplySegment> shown;
        bool cut = false;
    };
    void update() override;
    std::optional<ConversationMessage> anchor() const;
    const Parsed& parsed(const ConversationMessage& reply);

    QHash<QString, Parsed> parsed_;
    int parses_ = 0;
    QList<EarlierRowLook> looks_;
    QVariantList rows_;
};
