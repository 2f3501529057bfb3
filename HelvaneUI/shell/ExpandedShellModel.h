#pragma once

#include "HelvaneUI/shell/HomeAnswer.h"
#include "HelvaneUI/shell/ReplySegmentCache.h"

#include <QList>
#include <QObject>
#include <QStringList>
#include <QUrl>
#include <QVariant>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class NotchShellModel;
Q_MOC_INCLUDE("HelvaneUI/shell/NotchShellModel.h")

// What the expanded shell's column draws of the page on screen, over its
// `NotchShellModel`: the pieces the page stacks, its header, the cover over
// an agent's requests while the user presents (and whether the user asked
// to see them), the first card of each kind of request, the turn strip and
// the prompter row beside the notch. Each slice is worked out again when an
// input changes and notified only when it changed; time windows are tested
// on the shell's clock when a slice is built.
//
// GUI thread only.
class ExpandedShellModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Each NotchShellModel makes its own.")
    Q_PROPERTY(NotchShellModel* shell READ shell CONSTANT)
    // `updateBar`, `header`, `turnStrip`, `homeDeck`, `composer`,
    // `prompterRow`, `topTrailing` (shown) and `topPadding`.
    Q_PROPERTY(QVariant column READ columnValue NOTIFY columnChanged)
    // `title`, `assistantMark`, `subtitle` (empty for none), `connectionRow`,
    // `connected`, `connection`, `provenance`, `prompterButton`,
    // `workspaceButton`, `pinned` and the buttons' texts and symbols.
    Q_PROPERTY(QVariant header READ headerValue NOTIFY headerChanged)
    // `covered` with the cover's texts; `signIn`, `keyShare`, `handoff`,
    // `secret` (whether the first of each kind shows) and `approval` (its
    // card's look, or empty).
    Q_PROPERTY(QVariant requests READ requestsValue NOTIFY requestsChanged)
    Q_PROPERTY(QVariant turnStrip READ turnStripValue NOTIFY turnStripChanged)
    // `prompter` (the button shows), `label` ("Prompter", empty beside a
    // goal chip), `help`, `goal` (a goal chip shows) and `paddingH`.
    Q_PROPERTY(QVariant prompterRow READ prompterRowValue NOTIFY prompterRowChanged)
    // The page's body: `kind` ("home", "hostView", "notice", "projects",
    // "widgets", "map", "customize", "activity", "liveResults",
    // "catalogueResults", "todo", "usage", "history", "empty"),
    // `route`, and the notice's `symbol`, `title` and `detail`.
    Q_PROPERTY(QVariant page READ pageValue NOTIFY pageChanged)
    // The home: `kind` ("talk", "answer", "restingUpdate", "restingPins",
    // "hidden", "resting"), `working`, `layout` (the reply's or canvas's
    // placement), `width`, `updateLine`, `question`, `reply`, `segments`
    // (how many), the orb's `draft`, `listening` and `level`, `pins`.
    Q_PROPERTY(QVariant home READ homeValue NOTIFY homeChanged)

public:
    explicit ExpandedShellModel(NotchShellModel& shell);

    NotchShellModel* shell() const { return &shell_; }
    const QVariantMap& column() const { return column_; }
    QVariant columnValue() const { return column_; }
    const QVariantMap& header() const { return header_; }
    QVariant headerValue() const { return header_; }
    const QVariantMap& requests() const { return requests_; }
    QVariant requestsValue() const { return requests_; }
    const QVariantMap& turnStrip() const { return turnStrip_; }
    QVariant turnStripValue() const { return turnStrip_; }
    const QVariantMap& prompterRow() const { return prompterRow_; }
    QVariant prompterRowValue() const { return prompterRow_; }
    const QVariantMap& page() const { return page_; }
    QVariant pageValue() const { return page_; }
    const QVariantMap& home() const { return home_; }
    QVariant homeValue() const { return home_; }
    // The segments of the reply the home shows now, parsed once per
    // version of the reply.
    const std::vector<ReplySegment>& homeSegments() const;
    // What the home shows, as last worked out.
    const HomeAnswer& homeAnswer() const { return homeAnswer_; }
    const ReplySegmentCache& segmentCache() const { return segments_; }
    bool revealed() const { return revealed_; }

    // Works every slice out again; the shell calls it on each change of
    // its inputs.
    void refresh();
    // Only the voice level moved: the home page's orb follows it.
    void voiceLevelMoved();

    // The cover's "Show": the requests show until their ids change.
    Q_INVOKABLE void reveal();
    // The approval card's primary button, "Always allow" (nothing for a
    // prompt that does not offer it) and "Deny", for the prompt of that id.
    Q_INVOKABLE void allow(const QString& id) const;
    Q_INVOKABLE void alwaysAllow(const QString& id) const;
    Q_INVOKABLE void deny(const QString& id) const;
    // Ctrl+Return on the page: answers the first approval as its main
    // button does, unless it is a payment or `focusItem` is a text field.
    Q_INVOKABLE void answerByKeystroke(QObject* focusItem) const;
    // The turn strip opens the Chat page; its chip shows the answer's files.
    Q_INVOKABLE void openChat() const;
    Q_INVOKABLE void showAnswerFiles() const;
    // The answer's canvas actions: send a text as a turn in the selected
    // scope (the host hears of it when a turn went out), or put it into
    // the draft, after what is there and one space.
    Q_INVOKABLE void canvasSend(const QString& text) const;
    Q_INVOKABLE void canvasDraft(const QString& text) const;

signals:
    void columnChanged();
    void headerChanged();
    void requestsChanged();
    void turnStripChanged();
    void prompterRowChanged();
    void pageChanged();
    void homeChanged();

private:
    void follow();
    QVariantMap columnLook() const;
    QVariantMap headerLook() const;
    QVariantMap requestsLook() const;
    QVariantMap turnStripLook() const;
    QVariantMap prompterRowLook() const;
    QVariantMap pageLook() const;
    QVariantMap homeLook() const;

    NotchShellModel& shell_;
    QList<QMetaObject::Connection> storeConnections_;
    QStringList requestIds_;
    bool seenRequests_ = false;
    bool revealed_ = false;
    QVariantMap column_;
    QVariantMap header_;
    QVariantMap requests_;
    QVariantMap turnStrip_;
    QVariantMap prompterRow_;
    QVariantMap page_;
    QVariantMap home_;
    mutable ReplySegmentCache segments_;
    mutable HomeAnswer homeAnswer_;
};
