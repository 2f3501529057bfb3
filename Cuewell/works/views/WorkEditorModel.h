#pragma once

#include "Cuewell/works/Work.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QUrl>
#include <QUuid>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>

class FolderLook;
class FolderSectionsModel;
namespace platform {
class WatchedFiles;
}
class WorkDocuments;
class Works;

// The editor of one work in the window "work": its name, its notes and its
// documents, each edit written to the store at once (there is no save
// button), "Delete" on the second press and "Done", which makes the work
// current when anything of it is filled in. A new editor is made each time
// the window opens; `closed()` stops its folder look and removes works left
// blank. GUI thread only.
class WorkEditorModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A work editor is made by the application for one work.")
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY workChanged)
    Q_PROPERTY(QString notes READ notes WRITE setNotes NOTIFY workChanged)
    Q_PROPERTY(bool naming READ naming CONSTANT)
    Q_PROPERTY(QString deleteLabel READ deleteLabel NOTIFY sureChanged)
    Q_PROPERTY(bool over READ over WRITE setOver NOTIFY overChanged)
    // Each row: path, name, its last modification on the disk (modified),
    // readable, note (empty for none) and whether the note warns (it does
    // unless the row's archive is being opened). The rows are read again
    // when a listed file changes on the disk.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)
    Q_PROPERTY(bool hasFiles READ hasFiles NOTIFY workChanged)
    Q_PROPERTY(QString hint READ hint NOTIFY overChanged)
    Q_PROPERTY(bool statusShown READ statusShown NOTIFY documentsChanged)
    Q_PROPERTY(bool opening READ opening NOTIFY documentsChanged)
    Q_PROPERTY(QString status READ status NOTIFY documentsChanged)
    // The status says an archive was refused.
    Q_PROPERTY(bool statusBad READ statusBad NOTIFY documentsChanged)
    Q_PROPERTY(FolderSectionsModel* folders READ folders CONSTANT)
    Q_PROPERTY(QString namePrompt READ namePrompt CONSTANT)
    Q_PROPERTY(QString notesPrompt READ notesPrompt CONSTANT)
    Q_PROPERTY(QString filesTitle READ filesTitle CONSTANT)
    Q_PROPERTY(QString filesKinds READ filesKinds CONSTANT)
    Q_PROPERTY(QString addFiles READ addFiles CONSTANT)
    Q_PROPERTY(QString fromFolder READ fromFolder CONSTANT)
    Q_PROPERTY(QString doneLabel READ doneLabel CONSTANT)
    // What Done will do (and what closing the window will not), said
    // beside it before it is pressed.
    Q_PROPERTY(QString doneNote READ doneNote NOTIFY doneNoteChanged)

public:
    // How the editor asks for files and folders: the picker calls back
    // with what the user chose, or not at all when the user cancels.
    using Picker = std::function<void(QObject* context, std::function<void(QList<QUrl>)> chosen)>;

    WorkEditorModel(Works& works, QUuid id, std::function<void()> done, QObject* parent = nullptr);
    ~WorkEditorModel() override;

    // The toolkit's file dialog (several items) and folder dialog.
    Picker pickFiles;
    Picker pickFolder;

    // The edited work; a fresh empty one when it no longer exists.
    Work work() const;
    QString name() const { return work().name; }
    void setName(const QString& name);
    QString notes() const { return work().notes; }
    void setNotes(const QString& notes);
    bool naming() const { return naming_; }
    QString deleteLabel() const;
    bool over() const { return over_; }
    void setOver(bool over);
    QVariantList rows() const;
    bool hasFiles() const { return !work().files.isEmpty(); }
    QString hint() const;
    bool statusShown() const;
    bool opening() const;
    QString status() const;
    bool statusBad() const;
    FolderSectionsModel* folders() const { return folders_; }
    FolderLook& look() const { return *look_; }
    WorkDocuments& documents() const { return *documents_; }
    static QString namePrompt();
    static QString notesPrompt();
    static QString filesTitle();
    static QString filesKinds();
    static QString addFiles();
    static QString fromFolder();
    static QString doneLabel();
    QString doneNote() const;

    // Files dropped on the window or picked.
    Q_INVOKABLE void add(const QList<QUrl>& urls);
    Q_INVOKABLE void removeFile(const QString& path);
    Q_INVOKABLE void chooseFiles();
    Q_INVOKABLE void chooseFolder();
    Q_INVOKABLE void pressDelete();
    Q_INVOKABLE void pressDone();
    // The window was shown; archives listed in the work are unpacked.
    void shown();
    // The window went away, whichever way.
    void closed();

signals:
    void workChanged();
    void rowsChanged();
    void sureChanged();
    void overChanged();
    void documentsChanged();
    void doneNoteChanged();

private:
    // A row's note; it warns unless it only says the row is being worked on.
    struct Note {
        QString text;
        bool warns = true;
    };
    // The note of a listed file that can be read from the disk.
    Note noteOn(const QString& readablePath) const;
    // Watches the files the work lists now, and no others.
    void watchFiles();

    Works& works_;
    QUuid id_;
    std::function<void()> done_;
    FolderLook* look_;
    WorkDocuments* documents_;
    FolderSectionsModel* folders_;
    bool naming_;
    bool sure_ = false;
    bool over_ = false;
    bool closed_ = false;
    QPointer<platform::WatchedFiles> watch_;
    QSet<QString> watched_;
};
