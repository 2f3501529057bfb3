#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <QUuid>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>

class FolderLook;
class Works;

// The two folder sections of the work editor over its folder look: the
// asking line, where the user tells the AI what to find on this computer, shown
// while the look is off; and the folder panel, shown while it is on, which
// names the folder or "This computer", takes what to pick, shows the AI's choice
// as a checklist and adds the ticked documents to the work. GUI thread only.
class FolderSectionsModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The folder sections belong to a work editor.")
    // The asking line.
    Q_PROPERTY(QString want READ want WRITE setWant NOTIFY wantChanged)
    Q_PROPERTY(bool canSearch READ canSearch NOTIFY wantChanged)
    Q_PROPERTY(QString askPrompt READ askPrompt CONSTANT)
    // The folder panel.
    Q_PROPERTY(bool on READ on NOTIFY lookChanged)
    Q_PROPERTY(QString symbol READ symbol NOTIFY lookChanged)
    Q_PROPERTY(QString title READ title NOTIFY lookChanged)
    Q_PROPERTY(QString count READ count NOTIFY lookChanged)
    Q_PROPERTY(QString ask READ ask WRITE setAsk NOTIFY lookChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY lookChanged)
    Q_PROPERTY(bool canFind READ canFind NOTIFY lookChanged)
    Q_PROPERTY(bool answered READ answered NOTIFY lookChanged)
    // Each row: path, label (the short path), held (the work already holds
    // it: it cannot be ticked and says so in its note), ticked and note.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)
    // The Add button counts and adds only the ticked documents the work
    // does not hold yet, and shows only while the AI's choice holds one.
    Q_PROPERTY(bool offersAdd READ offersAdd NOTIFY offerChanged)
    Q_PROPERTY(QString addText READ addText NOTIFY offerChanged)
    Q_PROPERTY(bool canAdd READ canAdd NOTIFY offerChanged)
    // The line under the panel while there is no checklist: the note (a
    // warning), or the hint.
    Q_PROPERTY(QString line READ line NOTIFY lookChanged)
    Q_PROPERTY(bool warns READ warns NOTIFY lookChanged)
    Q_PROPERTY(QString panelPrompt READ panelPrompt CONSTANT)
    Q_PROPERTY(QString findLabel READ findLabel CONSTANT)
    Q_PROPERTY(QString cancelLabel READ cancelLabel CONSTANT)

public:
    // The edited work's name, asked for afresh at every search.
    FolderSectionsModel(FolderLook& look, Works& works, QUuid id, std::function<QString()> name,
                        QObject* parent = nullptr);

    const QString& want() const { return want_; }
    void setWant(const QString& want);
    bool canSearch() const;
    static QString askPrompt();

    bool on() const;
    QString symbol() const;
    QString title() const;
    QString count() const;
    QString ask() const;
    void setAsk(const QString& ask);
    bool busy() const;
    bool canFind() const;
    bool answered() const;
    QVariantList rows() const;
    bool offersAdd() const;
    QString addText() const;
    bool canAdd() const;
    QString line() const;
    bool warns() const;
    static QString panelPrompt();
    static QString findLabel();
    static QString cancelLabel();

    // The asking line's search of this computer with the work's name; a blank
    // want does nothing.
    Q_INVOKABLE void search();
    // The panel's Find (or Return).
    Q_INVOKABLE void again();
    // The panel's Cancel: closes it; the asking line keeps its text.
    Q_INVOKABLE void cancel();
    // A document the work already holds keeps no tick.
    Q_INVOKABLE void tick(const QString& path, bool ticked);
    // Adds the ticked documents the work does not hold yet, in the AI's
    // order, and closes the panel.
    Q_INVOKABLE void add();

signals:
    void wantChanged();
    void lookChanged();
    // The look or the documents the work holds changed.
    void offerChanged();
    void rowsChanged();

private:
    // The AI's choice that the work does not hold yet, in its order; only
    // the ticked ones when asked.
    QStringList newlyFound(bool tickedOnly) const;
    // The documents the edited work lists, by their exact paths.
    QStringList held() const;

    FolderLook& look_;
    Works& works_;
    QUuid id_;
    std::function<QString()> name_;
    QString want_;
};
