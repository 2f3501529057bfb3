#pragma once

#include "Cuewell/ai/Bench.h"
#include "Cuewell/settings/ModelComparison.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

class ConnectModel;
class Prompter;

// The card that compares the models of the user's plans, one row per model
// the plans' apps reach, fastest first; clicking a row makes its model the
// prompter's. The links and the Codex models cache are read again only when
// the connect model's revision or the prompter's model changes, or after a
// choice, never on a redraw. GUI thread only.
class CompareCardModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Comparison cards are made by their window.")
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString about READ about CONSTANT)
    Q_PROPERTY(QString rightHelp READ rightHelp CONSTANT)
    Q_PROPERTY(double barFrame MEMBER barFrame CONSTANT)
    Q_PROPERTY(double barHeight MEMBER barHeight CONSTANT)
    Q_PROPERTY(double rowHeight MEMBER rowHeight CONSTANT)
    Q_PROPERTY(double rowInset MEMBER rowInset CONSTANT)
    Q_PROPERTY(double rowRadius MEMBER rowRadius CONSTANT)
    Q_PROPERTY(double firstFrame MEMBER firstFrame CONSTANT)
    Q_PROPERTY(double rightFrame MEMBER rightFrame CONSTANT)
    Q_PROPERTY(double spacing MEMBER spacing CONSTANT)
    Q_PROPERTY(double headerSpacing MEMBER headerSpacing CONSTANT)
    Q_PROPERTY(double titleSize MEMBER titleSize CONSTANT)
    Q_PROPERTY(double aboutSize MEMBER aboutSize CONSTANT)
    Q_PROPERTY(double rowSpacing MEMBER rowSpacing CONSTANT)
    Q_PROPERTY(double itemSpacing MEMBER itemSpacing CONSTANT)
    Q_PROPERTY(double symbolSize MEMBER symbolSize CONSTANT)
    Q_PROPERTY(double nameSize MEMBER nameSize CONSTANT)
    Q_PROPERTY(double nameSpacing MEMBER nameSpacing CONSTANT)
    Q_PROPERTY(double lineSize MEMBER lineSize CONSTANT)
    Q_PROPERTY(double lineSpacing MEMBER lineSpacing CONSTANT)
    Q_PROPERTY(double firstSize MEMBER firstSize CONSTANT)
    Q_PROPERTY(double rightSize MEMBER rightSize CONSTANT)
    Q_PROPERTY(QColor onFill READ onFill CONSTANT)
    Q_PROPERTY(QColor barOff READ barOff CONSTANT)

public:
    static constexpr double barFrame = 84;
    static constexpr double barHeight = 5;
    static constexpr double rowHeight = 42;
    static constexpr double rowInset = 8;
    static constexpr double rowRadius = 9;
    static constexpr double firstFrame = 36;
    static constexpr double rightFrame = 38;
    static constexpr double spacing = 10;
    static constexpr double headerSpacing = 3;
    static constexpr double titleSize = 14;
    static constexpr double aboutSize = 12.5;
    static constexpr double rowSpacing = 2;
    static constexpr double itemSpacing = 10;
    static constexpr double symbolSize = 13;
    static constexpr double nameSize = 13;
    static constexpr double nameSpacing = 1;
    static constexpr double lineSize = 11.5;
    static constexpr double lineSpacing = 8;
    static constexpr double firstSize = 12.5;
    static constexpr double rightSize = 12;
    // The fill behind the row in use, and the bar of the others.
    static QColor onFill();
    static QColor barOff();

    // One row as the card shows it.
    struct Row {
        Bench bench;
        bool on = false;
        QString plus;
        QString minus;  // empty: none
        double barWidth = 0;
        QString first;  // "0.8 s"
        QString right;  // "24/24"
        bool operator==(const Row&) const = default;
    };

    CompareCardModel(Prompter& prompter, ConnectModel& connect, QObject* parent = nullptr);

    const QList<Row>& shownRows() const { return rows_; }
    QVariantList rows() const;
    static QString title();
    static QString about();
    static QString rightHelp();

    // Chooses the model of the row at the index.
    Q_INVOKABLE void use(int index);
    // Reads the links and the cache again (the page came into view).
    Q_INVOKABLE void reread();

    // The rows for the links and the model in use.
    static QList<Row> rowsFor(const ModelComparison::Links& links, PrompterModel model,
                              const std::optional<QString>& codexModel);

signals:
    void rowsChanged();

private:
    void refresh();

    Prompter& prompter_;
    QList<Row> rows_;
};
