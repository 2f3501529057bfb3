#pragma once

#include "HelvaneUI/conversation/KeyShareCardLook.h"
#include "HelvaneUI/foundation/Motion.h"
#include "HelvaneUI/shell/KeyShareRequest.h"

#include <QColor>
#include <QFont>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <optional>

// The key share card of one request for a stored key. It starts with the
// request's suggestion picked, lets the user pick one of the offered keys
// and reports the answer through `given` (with the key's name) or
// `declined`. It knows key names only; the host checks the given name
// against the vault and the requester's membership of the project before
// it shares anything.
class KeyShareCardModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title READ title NOTIFY lookChanged)
    Q_PROPERTY(QString reason READ reason NOTIFY lookChanged)
    Q_PROPERTY(QString keysLabel READ keysLabel NOTIFY lookChanged)
    // The offered keys' names and tooltips, which change only with the
    // request, so a pick redraws the chips without making them anew.
    Q_PROPERTY(QStringList chipNames READ chipNames NOTIFY chipsChanged)
    Q_PROPERTY(QStringList chipTooltips READ chipTooltips NOTIFY chipsChanged)
    // The index of the selected chip; -1 for none.
    Q_PROPERTY(int selectedChip READ selectedChip NOTIFY lookChanged)
    Q_PROPERTY(QString noKeys READ noKeys NOTIFY lookChanged)
    Q_PROPERTY(QString footnote READ footnote NOTIFY lookChanged)
    Q_PROPERTY(QString declineTitle READ declineTitle NOTIFY lookChanged)
    Q_PROPERTY(QString giveTitle READ giveTitle NOTIFY lookChanged)
    Q_PROPERTY(bool canGive READ canGive NOTIFY lookChanged)
    // The card's looks.
    Q_PROPERTY(Motion enterMotion READ enterMotion CONSTANT)
    Q_PROPERTY(QColor accent READ accent CONSTANT)
    Q_PROPERTY(QColor fill READ fill CONSTANT)
    Q_PROPERTY(QColor border READ border CONSTANT)
    Q_PROPERTY(QColor chipFill READ chipFill CONSTANT)
    Q_PROPERTY(QColor selectedInk READ selectedInk CONSTANT)
    Q_PROPERTY(QFont titleFont READ titleFont CONSTANT)
    Q_PROPERTY(QFont reasonFont READ reasonFont CONSTANT)
    Q_PROPERTY(QFont labelFont READ labelFont CONSTANT)
    Q_PROPERTY(QFont chipFont READ chipFont CONSTANT)
    Q_PROPERTY(QFont footnoteFont READ footnoteFont CONSTANT)
    Q_PROPERTY(QFont declineFont READ declineFont CONSTANT)
    Q_PROPERTY(double padding READ padding CONSTANT)
    Q_PROPERTY(double topGap READ topGap CONSTANT)
    Q_PROPERTY(double radius READ radius CONSTANT)
    Q_PROPERTY(double borderWidth READ borderWidth CONSTANT)
    Q_PROPERTY(double spacing READ spacing CONSTANT)
    Q_PROPERTY(double headerSpacing READ headerSpacing CONSTANT)
    Q_PROPERTY(double keysSpacing READ keysSpacing CONSTANT)
    Q_PROPERTY(double chipSpacing READ chipSpacing CONSTANT)
    Q_PROPERTY(double chipPadX READ chipPadX CONSTANT)
    Q_PROPERTY(double chipPadY READ chipPadY CONSTANT)
    Q_PROPERTY(double checkSize READ checkSize CONSTANT)
    Q_PROPERTY(double symbolSize READ symbolSize CONSTANT)
    Q_PROPERTY(double enterRise READ enterRise CONSTANT)
    Q_PROPERTY(double preferredWidth READ preferredWidth CONSTANT)
    Q_PROPERTY(QString symbol READ symbol CONSTANT)
    Q_PROPERTY(QString checkSymbol READ checkSymbol CONSTANT)

public:
    explicit KeyShareCardModel(QObject* parent = nullptr);

    const KeyShareRequest& request() const { return request_; }
    // A request of another id starts again from its suggestion; the same
    // request anew keeps the user's pick.
    void setRequest(const KeyShareRequest& request);
    const KeyShareCardLook& look() const { return look_; }

    // A chip clicked: picks that key when the card offers it.
    Q_INVOKABLE void pick(const QString& name);
    // The give button: gives the picked key when it is one the card offers.
    Q_INVOKABLE void give();
    Q_INVOKABLE void decline();

    QString title() const { return look_.title; }
    QString reason() const { return look_.reason; }
    QString keysLabel() const { return look_.keysLabel; }
    QStringList chipNames() const { return chipNames_; }
    QStringList chipTooltips() const { return chipTooltips_; }
    int selectedChip() const;
    QString noKeys() const { return look_.noKeys; }
    QString footnote() const { return look_.footnote; }
    QString declineTitle() const { return look_.declineTitle; }
    QString giveTitle() const { return look_.giveTitle; }
    bool canGive() const { return !look_.giving.isEmpty(); }

    // A spring of response 0.3 s and damping 0.9.
    static Motion enterMotion();
    static QColor accent();
    static QColor fill();
    static QColor border();
    static QColor chipFill();
    static QColor selectedInk();
    static QFont titleFont();
    static QFont reasonFont();
    static QFont labelFont();
    static QFont chipFont();
    static QFont footnoteFont();
    static QFont declineFont();
    static double padding() { return 11; }
    static double topGap() { return 8; }
    static double radius() { return 12; }
    static double borderWidth() { return 0.75; }
    static double spacing() { return 9; }
    static double headerSpacing() { return 8; }
    static double keysSpacing() { return 6; }
    static double chipSpacing() { return 4; }
    static double chipPadX() { return 8; }
    static double chipPadY() { return 4; }
    static double checkSize() { return 9; }
    static double symbolSize() { return 12; }
    // How far below its place the card starts as it enters.
    static double enterRise() { return 12; }
    static double preferredWidth() { return 340; }
    static QString symbol();
    static QString checkSymbol();

signals:
    void lookChanged();
    void chipsChanged();
    void given(const QString& name);
    void declined();

private:
    void relook();

    KeyShareRequest request_;
    bool shown_ = false;
    QStringList chipNames_;
    QStringList chipTooltips_;
    std::optional<QString> choice_;
    KeyShareCardLook look_;
};
