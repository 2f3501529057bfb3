#pragma once

#include "HelvaneKit/conversation/ConversationMessage.h"
#include "HelvaneKit/conversation/VisualShelf.h"

#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QUuid>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

class PresentationStore;
class ShellViewState;

// The rows of the Chat page, top to bottom: the empty note (no message and
// no repository status), the button that lists 30 earlier messages with the
// hidden count, one row per message of the newest `chatLimit` shown with
// the visuals drawn under it, the live steps of a turn in progress and the
// host's repository status. Rows are keyed (a message by its client request
// id) and change one by one, never by a reset, so a streaming reply keeps
// its delegate and the list its place. Which visuals are open under a row
// lives here too, so a row made again after scrolling far away shows them
// as the user left them, which were drawn whole, so those show whole at
// once instead of revealing their blocks anew, and the order the user
// dragged a canvas's blocks into, which it keeps. The page's scroll state
// lives in the shell's view state: the rows count the messages that arrive
// while the list is scrolled up, and say when the list is to show its
// newest message.
//
// GUI thread only.
class ChatRows : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    // Whether the pill of messages that arrived while scrolled up shows, and
    // its text ("New message" while it is hidden).
    Q_PROPERTY(bool unseenShown READ unseenShown NOTIFY unseenChanged)
    Q_PROPERTY(QString unseenText READ unseenText NOTIFY unseenChanged)

public:
    enum class Kind {
        Note,
        Earlier,
        Message,
        Steps,
        Repository
    };
    Q_ENUM(Kind)

    enum Role {
        KindRole = Qt::UserRole + 1,
        KeyRole,
        EntryRole,
        // The keys of the canvases open under the row, each mapped to true.
        OpenRole,
        // The keys of the canvases drawn whole under the row before, each
        // mapped to true.
        SeenRole,
        // The keys of the canvases under the row whose blocks the user
        // moved, each mapped to the block positions in their order.
        ArrangedRole,
        // The form of a message's bubble ("user", "assistant",
        // "systemNote"), empty for the other kinds: a list keeps a row that
        // leaves it for a row of the same shape.
        ShapeRole
    };

    // How a message's bubble and a visual's canvas reach the view, given by
    // the page's feed.
    struct Looks {
        std::function<QVariantMap(const ConversationMessage&)> bubble = [](const ConversationMessage&) {
            return QVariantMap();
        };
        std::function<QVariant(const CanvasView&)> canvas = [](const CanvasView&) { return QVariant(); };
    };

    explicit ChatRows(QObject* parent = nullptr);

    // The conversation and the view state it pages and scrolls by; a
    // conversation given anew counts no message as new and opens at its end.
    void setStore(PresentationStore* store);
    void setViewState(ShellViewState* state);
    void setShelf(const std::optional<VisualShelf>& shelf);
    // Whether the host gives a repository status view, and its identity;
    // each new identity asks for the list to show that row.
    void setRepositoryStatus(bool given, const std::optional<QUuid>& id);
    // Every bubble is drawn again with the new looks.
    void setLooks(Looks looks);

    // What the visible messages show under each of them: a question's
    // canvases go under the newest visible answer to it, else under the
    // question; an empty map without a shelf.
    static QHash<QString, QList<CanvasView>> visualsOf(const QList<ConversationMessage>& visible,
                                                       const std::optional<VisualShelf>& shelf);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    bool unseenShown() const;
    QString unseenText() const;

    // The row of a message id or of the repository status identity, or -1.
    Q_INVOKABLE int indexOf(const QString& key) const;
    // The row that ends the turn of a message: the live steps of the turn in
    // progress when they follow it, else the message's own row (-1 when the
    // key has no row). The list follows this row's bottom, so what the AI
    // does now is read while the list is at its end.
    Q_INVOKABLE int turnEndOf(const QString& key) const;
    // Lists 30 more earlier messages; returns the id of the message that was
    // first until now (empty with none), which the view keeps at its top.
    Q_INVOKABLE QString showEarlier();
    // The list's scroll geometry after any change: its offset from the top,
    // its height and its content's height.
    Q_INVOKABLE void scrolled(double offset, double height, double contentHeight);
    // Whether the list is at its end, following the newest turn.
    Q_INVOKABLE bool atEnd() const;
    // The row of the live steps, or -1 while there are none.
    Q_INVOKABLE int stepsRow() const;
    // A row changed its height. Whether the list is to bring the newest
    // turn's bottom to its foot before the next frame: the row belongs to
    // the newest turn (the newest message or the live steps under it, which
    // grow as the turn goes on) and the list is at its end. The offset the
    // list stood at is kept until that frame.
    Q_INVOKABLE bool turnGrew(int row);
    // In that frame: the row whose bottom the list brings to its foot (see
    // `turnEndOf`; the live steps alone when no message is listed), or -1
    // when there is none or the list was moved up since the turn grew.
    Q_INVOKABLE int turnEndToKeepInView();
    // The page came on screen.
    Q_INVOKABLE void appeared();
    // The pill was pressed.
    Q_INVOKABLE void pillPressed();
    // A visual's chip under the row was pressed: the canvases of that key
    // open, or close when they were open. They stay so while the row keeps
    // a visual of that key.
    Q_INVOKABLE void toggleVisual(const QString& row, const QString& canvas);
    // The canvases of that key under the row were drawn whole, their reveal
    // ended; remembered while the row keeps a visual of that key.
    Q_INVOKABLE void visualSeen(const QString& row, const QString& canvas);
    // The user moved the blocks of the canvases of that key under the row
    // into `order` (block positions; null for the canvas's own order);
    // remembered while the row keeps a visual of that key.
    Q_INVOKABLE void arrangeVisual(const QString& row, const QString& canvas, const QVariant& order);

signals:
    void unseenChanged();
    // The list is to show the bottom of the newest message's turn, `id`,
    // now and once more on the next turn of the event loop; after a press of
    // the pill it moves there on the canvas spring.
    void latestWanted(const QString& id, bool animated);
    // The newest message, or the live steps under it, grew while the list
    // was at its end: the bottom of its turn is to stay in view, at once.
    void newestGrew(const QString& id);
    // The repository status row, `key`, is to be brought to the list's
    // bottom.
    void repositoryWanted(const QString& key);

private:
    struct Row {
        Kind kind;
        QString key;
        QVariantMap entry;
    };

    void refresh();
    QList<Row> rowsOf(const QList<ConversationMessage>& window, qsizetype shown);
    // The newest shown message's id, empty with none.
    QString newestId() const;
    // The live steps' entry, empty while there are none.
    QVariantMap stepsEntry() const;
    void apply(const QList<Row>& next);
    QVariantMap messageEntry(const ConversationMessage& message, const QList<CanvasView>& visuals);
    // The message row `row` when it offers a visual of key `canvas`.
    std::optional<int> offering(const QString& row, const QString& canvas) const;
    // Forgets what is kept of the canvases of rows that no longer show them.
    template <typename Kept>
    static void keepShownVisuals(QHash<QString, Kept>& kept, const QHash<QString, QList<CanvasView>>& visuals);

    QPointer<PresentationStore> store_;
    QPointer<ShellViewState> state_;
    QList<QMetaObject::Connection> storeConnections_;
    QList<QMetaObject::Connection> stateConnections_;
    std::optional<VisualShelf> shelf_;
    bool repositoryGiven_ = false;
    std::optional<QUuid> repositoryId_;
    Looks looks_;
    // Each listed message as last given to its row: the bubble's look, and
    // the row's entry while no visual stands under it, so an unchanged row
    // gives the same shared entry again and compares as unchanged at once.
    struct Bubble {
        ConversationMessage message;
        QVariantMap look;
        QVariantMap plainEntry;
    };
    QHash<QString, Bubble> bubbles_;
    QHash<QString, QSet<QString>> openVisuals_;
    QHash<QString, QSet<QString>> seenVisuals_;
    // Each row's canvas keys mapped to their block positions, as the
    // arranged role gives them.
    QHash<QString, QVariantMap> arrangedVisuals_;
    QList<Row> rows_;
    double offset_ = 0;
    std::optional<double> grewAt_;
    qsizetype shownCount_ = 0;
    qsizetype newestLength_ = -1;
};
