#pragma once

#include "Cuewell/works/ZipUnpacker.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QUrl>
#include <QUuid>

#include <optional>

class FolderLook;
class Works;

// How the work editor takes documents in: files are listed in the work at
// once (any kind; the list marks what cannot be read), a folder opens in
// the folder look to pick from, and each zip archive is unpacked off the
// GUI thread into the private folder of unpacked archives, its documents
// listed (or, above 40, offered in the folder look) and its outcome said in
// one status line: the last archive's, unless an archive of the same drop
// was refused. An archive already listed in the work stays listed while
// it is unpacked and gives way to its documents once that worked; one that
// cannot be unpacked stays listed, marked; one taken out of the list
// meanwhile brings nothing in. GUI thread only.
class WorkDocuments : public QObject {
    Q_OBJECT
public:
    // An archive with more documents than this opens in the folder look.
    static constexpr int listedAtMost = 40;

    // The last archive's outcome; `bad` for a refused one.
    struct Said {
        QString text;
        bool bad = false;
        bool operator==(const Said&) const = default;
    };

    WorkDocuments(Works& works, QUuid id, FolderLook& look, QObject* parent = nullptr);

    // What the editor knows of an archive's unpacking: not tried yet, under
    // way, or tried and refused.
    enum class Unpacking {
        untried,
        underWay,
        refused
    };

    // Archives being unpacked now.
    int opening() const { return opening_; }
    const std::optional<Said>& said() const { return said_; }
    Unpacking unpacking(const QString& archive) const;

    // Takes dropped or picked items in their order.
    void add(const QList<QUrl>& urls);
    // The editor is shown: archives listed in the work are unpacked, and
    // each that unpacks leaves the list for its documents.
    void unpackListed();
    // Takes every copy of a path out of the work; the file stays on disk.
    void remove(const QString& path);

    // Why a listed document will not be read, as its row's note: none for
    // a document of a kind the works read. A PDF is told by what it holds,
    // whatever its name (PdfSignature); a file named as a PDF that holds
    // none is empty or not a PDF; any other kind goes by its extension.
    static std::optional<QString> refusal(const QString& path);
    // A zip archive, by its name.
    static bool isArchive(const QString& path);
    // Unpacks an archive on the thread pool into the unpacked folder.
    static QCoro::Task<platform::Result<UnpackedArchive, UnpackError>> unpackInBackground(QString archive);

signals:
    void changed();

private:
    static QCoro::Task<> open(QPointer<WorkDocuments> self, Works& works, QUuid id, QPointer<FolderLook> look,
                              QString archive, bool listed);
    // `listed`: the archive was in the work's list when its unpacking began.
    void unpack(const QString& archive, bool listed);
    void finish(const QString& archive, std::optional<Said> said);

    Works& works_;
    QUuid id_;
    FolderLook& look_;
    int opening_ = 0;
    std::optional<Said> said_;
    // The unpackings under way of each archive, and the archives refused.
    QHash<QString, int> underWay_;
    QSet<QString> refused_;
};
