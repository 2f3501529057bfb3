#pragma once

#include "HelvaneUI/canvas/CanvasContext.h"
#include "HelvaneUI/canvas/CanvasWidgetRecords.h"

#include <QColor>
#include <QFont>
#include <QObject>
#include <QQmlParserStatus>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The quick notes widget's list: loaded whole from the host's `notes` each
// time the widget comes on screen, and after every add, tick, pin or
// delete handed back whole, in stored order, to `saveNotes`. The first
// eight in display order are shown. A stored list the host could not read
// is shown as its error: no note can be added or changed, and nothing is
// ever saved over it.
class NotesModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(CanvasContext context READ context WRITE setContext NOTIFY contextChanged)
    Q_PROPERTY(bool shown READ shown WRITE setShown NOTIFY shownChanged)
    Q_PROPERTY(QString heading READ heading CONSTANT)
    Q_PROPERTY(QString placeholder READ placeholder CONSTANT)
    Q_PROPERTY(QString addLabel READ addLabel CONSTANT)
    Q_PROPERTY(QString deleteLabel READ deleteLabel CONSTANT)
    Q_PROPERTY(QString draft READ draft WRITE setDraft NOTIFY draftChanged)
    Q_PROPERTY(bool canAdd READ canAdd NOTIFY draftChanged)
    Q_PROPERTY(QString error READ error NOTIFY notesChanged)
    Q_PROPERTY(bool editable READ editable NOTIFY notesChanged)
    Q_PROPERTY(QVariantList rows READ rows NOTIFY notesChanged)

public:
    static constexpr int mostRows = 8;

    explicit NotesModel(QObject* parent = nullptr);

    CanvasContext context() const { return context_; }
    void setContext(const CanvasContext& context);
    bool shown() const { return shown_; }
    void setShown(bool shown);

    static QString heading();
    static QString placeholder();
    static QString addLabel();
    static QString deleteLabel();
    QString draft() const { return draft_; }
    void setDraft(const QString& draft);
    bool canAdd() const;
    QString error() const { return error_; }
    bool editable() const { return error_.isEmpty(); }
    // The notes in stored order.
    const QList<QuickNote>& notes() const { return notes_; }
    // The shown notes, in display order.
    const QList<QuickNote>& shownNotes() const { return shownNotes_; }
    QVariantList rows() const;

    // Turns the draft into a note at the front of the list.
    Q_INVOKABLE void add();
    // Ticks, pins or deletes the note of a shown row.
    Q_INVOKABLE void tick(int row);
    Q_INVOKABLE void pin(int row);
    Q_INVOKABLE void remove(int row);

    void classBegin() override { complete_ = false; }
    void componentComplete() override;

signals:
    void contextChanged();
    void shownChanged();
    void draftChanged();
    void notesChanged();

private:
    void load();
    void change(QList<QuickNote> notes);
    void save() const;
    void show(QList<QuickNote> notes, QString error);

    CanvasContext context_;
    bool shown_ = false;
    bool complete_ = true;
    QString draft_;
    QString error_;
    QList<QuickNote> notes_;
    QList<QuickNote> shownNotes_;
};

// The quick notes widget's fonts, sizes and fixed colours.
class NotesLooks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double spacing READ spacing CONSTANT)
    Q_PROPERTY(double inputSpacing READ inputSpacing CONSTANT)
    Q_PROPERTY(QFont fieldFont READ fieldFont CONSTANT)
    Q_PROPERTY(double fieldPadding READ fieldPadding CONSTANT)
    Q_PROPERTY(double fieldHeight READ fieldHeight CONSTANT)
    Q_PROPERTY(double fieldRadius READ fieldRadius CONSTANT)
    Q_PROPERTY(QColor fieldFill READ fieldFill CONSTANT)
    Q_PROPERTY(double rowSpacing READ rowSpacing CONSTANT)
    Q_PROPERTY(double tickSize READ tickSize CONSTANT)
    Q_PROPERTY(QFont textFont READ textFont CONSTANT)
    Q_PROPERTY(double gap READ gap CONSTANT)
    Q_PROPERTY(double pinSize READ pinSize CONSTANT)
    Q_PROPERTY(QColor pinnedColor READ pinnedColor CONSTANT)
    Q_PROPERTY(double deleteSize READ deleteSize CONSTANT)
    Q_PROPERTY(QFont errorFont READ errorFont CONSTANT)

public:
    using QObject::QObject;

    static double spacing() { return 8; }
    static double inputSpacing() { return 6; }
    static QFont fieldFont();
    static double fieldPadding() { return 9; }
    static double fieldHeight() { return 28; }
    static double fieldRadius() { return 8; }
    // Drawn for the notch's dark surface, as the other widgets' tracks.
    static QColor fieldFill();
    static double rowSpacing() { return 8; }
    static double tickSize() { return 14; }
    static QFont textFont();
    // The least room between a note's text and its pin.
    static double gap() { return 4; }
    static double pinSize() { return 10; }
    static QColor pinnedColor();
    static double deleteSize() { return 9; }
    static QFont errorFont();
};
