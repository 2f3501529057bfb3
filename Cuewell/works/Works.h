#pragma once

#include "Cuewell/works/Work.h"
#include "Cuewell/works/WorkSession.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QUuid>

#include <functional>
#include <optional>

namespace platform {
class Defaults;
}

// The one store of the user's works and of the current work. It keeps them
// in the user defaults (written on every change), hands the current work to
// the call session and swaps the session's brief when the user moves from
// one work to another; a call that runs keeps its work. Stored works are
// read one by one: a record that does not read is left out, and everything
// stored is first copied to a backup key so no save loses it. GUI thread
// only; one lives for the whole run.
class Works : public QObject {
    Q_OBJECT
public:
    // Where the works, the current work and the plain brief are kept.
    static QString worksKey();
    static QString currentKey();
    static QString plainBriefKey();
    // Where stored works that did not read are kept, untouched.
    static QString unreadableKey();

    // Where the brief that a pick took off the card waits: with the work
    // it was written for, or, with no work, for calls without a work.
    struct KeptBrief {
        std::optional<QUuid> work;
        bool operator==(const KeptBrief&) const = default;
    };

    using Edit = std::function<void(Work&)>;
    // Starts the clean-up of the unpacked archives, keeping the given paths;
    // the store does not wait for it.
    using Tidier = std::function<void(const QStringList& keeping)>;

    // Loads the stored works, settles the current one, tells the session
    // and starts the clean-up of the unpacked archives unless some stored
    // work did not read (its documents may lie there).
    Works(platform::Defaults& defaults, WorkSession& session, Tidier tidier = tidyInBackground,
          QObject* parent = nullptr);

    // Tidies the folder of unpacked archives on the thread pool.
    static void tidyInBackground(const QStringList& keeping);

    const QList<Work>& all() const { return all_; }
    std::optional<QUuid> current() const { return current_; }
    // The work picked during the running call for the call after it.
    std::optional<QUuid> next() const { return next_; }
    // The brief the last swap took off the card, while it is not back and
    // its work (if it has one) is kept: a pick puts a written brief away
    // where the incoming one differs from it, and a pick of the work it
    // waits with brings it back. None when no written brief is put away.
    std::optional<KeptBrief> keptBrief() const { return kept_; }
    // A call is running, which keeps its work.
    bool inCall() const { return session_.active(); }
    // The brief being written for the coming call, which a pick swaps.
    QString brief() const { return session_.brief(); }
    // The work with that id, or none.
    std::optional<Work> find(const QUuid& id) const;

    // Asked to open the editor for a work; does nothing until the
    // application sets it.
    std::function<void(QUuid)> onEdit = [](QUuid) {};

    // Appends an empty work, saves and gives its id; it does not become
    // current.
    QUuid make();
    // Edits a work in place, saves, and tells the session when it is the
    // current one; nothing for an unknown id.
    void change(const QUuid& id, const Edit& edit);
    // Appends the paths of urls to a work, each unless already listed.
    void add(const QList<QUrl>& urls, const QUuid& id);
    // Makes a work current (or none), keeping the outgoing brief with its
    // work and giving the session the incoming one. Refused during a call.
    void pick(const std::optional<QUuid>& id);
    // Makes a work current for the coming call: at once, or, while a call
    // runs (which keeps its own work), as soon as that call ends.
    void pickForNextCall(const QUuid& id);
    // The running call ended: the work picked for the next call becomes
    // current, unless it was removed meanwhile.
    void callEnded();
    // A call started or ended: tells those who show what a pick will do,
    // and, once the call is over, makes the work picked for the next call
    // current.
    void followCall();
    // Deletes a work; when it was current, none is picked first.
    void remove(const QUuid& id);
    // Removes every work whose name, notes and files are all empty.
    void tidy();

signals:
    void allChanged();
    void currentChanged();
    void nextChanged();
    void keptBriefChanged();
    // A call started or ended.
    void callChanged();

private:
    // Reads the stored works; gives how many did not read.
    int load();
    void save();
    void tell();
    void setCurrent(const std::optional<QUuid>& id);
    void setNext(const std::optional<QUuid>& id);
    void setKept(const std::optional<KeptBrief>& kept);

    platform::Defaults& defaults_;
    WorkSession& session_;
    QList<Work> all_;
    std::optional<QUuid> current_;
    // Picked while a call ran, for the call after it.
    std::optional<QUuid> next_;
    std::optional<KeptBrief> kept_;
};
