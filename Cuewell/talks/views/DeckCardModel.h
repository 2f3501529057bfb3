#pragma once

#include "Cuewell/talks/FlowModel.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>

class TalkShow;

// The deck card of the prompter's setup over the talk session: reading,
// the loaded deck with where its slides show, who writes its flow and how
// long the talk should be, the writing's progress or the way into the flow
// editor; a note alone without a deck. Every control changes the talk.
class DeckCardModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the application for the prompter's setup")
    Q_PROPERTY(int card READ card NOTIFY changed)
    Q_PROPERTY(QString deckName READ deckName NOTIFY changed)
    Q_PROPERTY(QString slideCount READ slideCount NOTIFY changed)
    Q_PROPERTY(QString placeLabel READ placeLabel NOTIFY changed)
    Q_PROPERTY(QString placeTip READ placeTip NOTIFY changed)
    Q_PROPERTY(QVariantList places READ places NOTIFY changed)
    Q_PROPERTY(int third READ third NOTIFY changed)
    Q_PROPERTY(QString note READ note NOTIFY changed)
    Q_PROPERTY(QString authorLabel READ authorLabel NOTIFY changed)
    Q_PROPERTY(QVariantList authorMenu READ authorMenu NOTIFY changed)
    Q_PROPERTY(bool writing READ writing NOTIFY changed)
    Q_PROPERTY(QString writingText READ writingText NOTIFY changed)
    Q_PROPERTY(double writingProgress READ writingProgress NOTIFY changed)
    Q_PROPERTY(bool ready READ ready NOTIFY changed)
    Q_PROPERTY(bool canWrite READ canWrite NOTIFY changed)
    Q_PROPERTY(QVariantMap texts READ texts CONSTANT)

public:
    // The card's states and the kinds of its third row, as QML reads them.
    enum Card {
        Reading,
        Deck,
        Note,
        Empty
    };
    Q_ENUM(Card)
    enum Third {
        Keys,
        NoteRow,
        Author,
        // The author's row with the note in place of its title.
        NotedAuthor,
        Nothing
    };
    Q_ENUM(Third)

    explicit DeckCardModel(TalkShow& show, QObject* parent = nullptr);

    int card() const;
    QString deckName() const;
    QString slideCount() const;
    QString placeLabel() const;
    QString placeTip() const;
    // {"title", "subtitle", "checked"} for each place in menu order.
    QVariantList places() const;
    int third() const;
    QString note() const;
    QString authorLabel() const;
    // {"header", "items": [{"id", "title", "checked"}]}, then the lengths.
    QVariantList sections() const;
    // {"label", "checked"} for each length in menu order.
    QVariantList lengths() const;
    // The author menu as one list: {"kind": "header", "text"}, then
    // {"kind": "author", "text", "id", "checked"} or {"kind": "length",
    // "text", "index", "checked"}.
    QVariantList authorMenu() const;
    bool writing() const;
    QString writingText() const;
    double writingProgress() const;
    bool ready() const;
    bool canWrite() const;
    static QVariantMap texts();

    Q_INVOKABLE void remove();
    Q_INVOKABLE void choosePlace(int index);
    Q_INVOKABLE void chooseAuthor(const QString& id);
    Q_INVOKABLE void chooseLength(int index);
    Q_INVOKABLE void makeFlow();
    Q_INVOKABLE void openFlow();
    Q_INVOKABLE void cancel();
    // Whether key presses can be made is looked at again.
    Q_INVOKABLE void checkKeys();

    // The authors that can write now; tests hand in theirs.
    std::function<QList<FlowModel>()> authors;

signals:
    void changed();

private:
    int slides() const;

    QPointer<TalkShow> show_;
};
