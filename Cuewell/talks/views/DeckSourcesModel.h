#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <optional>

// The slide applications a deck can come from, one button each; the one
// the user picks shows how to export a deck from it, and picking it again
// closes that advice. No application is picked at first.
class DeckSourcesModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the application for the prompter's setup")
    // The applications' names, which never change (a view's buttons stay
    // while the choice changes), and the chosen one's index, -1 for none.
    Q_PROPERTY(QStringList names READ names CONSTANT)
    Q_PROPERTY(int chosenIndex READ chosenIndex NOTIFY changed)
    Q_PROPERTY(QString advice READ advice NOTIFY changed)
    Q_PROPERTY(bool adviceShown READ adviceShown NOTIFY changed)
    Q_PROPERTY(QString lastAdvice READ lastAdvice NOTIFY changed)

public:
    using QObject::QObject;

    static QStringList names();
    int chosenIndex() const { return chosen_.value_or(-1); }
    // Empty while none is picked.
    QString advice() const;
    bool adviceShown() const { return chosen_.has_value(); }
    // The advice of the application picked last, kept once the choice is
    // cleared, so the advice can fade out with its words.
    QString lastAdvice() const;
    std::optional<int> chosen() const { return chosen_; }
    Q_INVOKABLE void pick(int index);
    // Back to no application picked, as each time the view is built.
    void clear();

signals:
    void changed();

private:
    std::optional<int> chosen_;
    std::optional<int> last_;
};
