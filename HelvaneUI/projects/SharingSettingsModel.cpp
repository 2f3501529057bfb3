/*
 * Turns one sharing record into a nested map for the card, and turns clicks on that card into
 * changed copies of the record. A click does not touch the stored record: pick() and step() copy
 * it, alter one value and pass the copy to the callback, so the card keeps its old look until
 * setSharing() brings a record back. Both setSharing() and a locale change run refresh(), which
 * rebuilds the whole map and signals when it differs from the last one.
 */
#include "HelvaneUI/projects/SharingSettingsModel.h"

#include "HelvaneUI/projects/ProjectsTexts.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLocale>

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// The files exchanged that the card lists.
constexpr qsizetype shownFiles = 5;

using Choices = QList<std::pair<QString, QString>>;

// The chip whose stored value equals the current one is marked. A current value that is not among
// the choices leaves the whole row unmarked.
QVariantMap choiceRow(const QString& field, const QString& title, const QString& note, const Choices& choices,
                      const QString& value) {
    QVariantList chips;
    for (const auto& [stored, label] : choices) {
        chips.append(QVariantMap{{u"value"_s, stored}, {u"label"_s, label}, {u"marked"_s, stored == value}});
    }
    return {{u"field"_s, field}, {u"title"_s, title}, {u"note"_s, note}, {u"chips"_s, chips}};
}

const Choices& documentChoices() {
    static const Choices choices{{u"ask"_s, u"Ask me"_s}, {u"allow"_s, u"Allow"_s}, {u"never"_s, u"Never"_s}};
    return choices;
}

// There is no "never" here, so pick() turns that value down for results though it takes it for
// documents and jobs.
const Choices& resultChoices() {
    static const Choices choices{{u"allow"_s, u"Allow"_s}, {u"ask"_s, u"Ask me each time"_s}};
    return choices;
}

// The stored "allow" means "Up to a limit" in this row, and it is the value that shows the daily
// limit and lets step() work. "full" carries no limit control.
const Choices& jobChoices() {
    static const Choices choices{
        {u"full"_s, u"Fully"_s}, {u"allow"_s, u"Up to a limit"_s}, {u"ask"_s, u"Ask me"_s}, {u"never"_s, u"Never"_s}};
    return choices;
}

}  // namespace

// The filter sits on the application object because that is where the locale change is delivered.
// The first refresh() finds no record and leaves the card an empty map.
SharingSettingsModel::SharingSettingsModel(QObject* parent) : QObject(parent) {
    if (QCoreApplication* application = QCoreApplication::instance()) {
        application->installEventFilter(this);
    }
    refresh();
}

void SharingSettingsModel::setSharing(ProjectSharing sharing) {
    sharing_ = std::move(sharing);
    refresh();
}

// The two thresholds differ so that 20 is the turning point both ways: 20 goes up to 30 but down
// to 19, and 30 goes down to 20. From 21 to 29 a step down can pass below 20, as 25 gives 15. The
// result is clamped last, so 495 goes up to 500 rather than 505.
qint64 SharingSettingsModel::stepped(qint64 value, bool up) {
    const qint64 next = up ? value + (value >= 20 ? 10 : 1) : value - (value >= 21 ? 10 : 1);
    return std::min(std::max(next, fewestJobs), mostJobs);
}

// Any room at all is enough, since stepped() shortens the last step: 495 can still go up, 500
// cannot.
bool SharingSettingsModel::canStep(qint64 value, bool up) {
    return up ? value <= mostJobs - 1 : value >= fewestJobs + 1;
}

QString SharingSettingsModel::documentsNote(const QString& documents) {
    return documents == u"ask" ? projectstexts::filesAskNote() : projectstexts::filesOtherNote();
}

// Does nothing before a record has arrived, for an unknown field, for a value the row does not
// offer, or for the value already held, so the callback hears of real changes alone.
void SharingSettingsModel::pick(const QString& field, const QString& value) {
    if (!sharing_) {
        return;
    }
    ProjectSharing changed = *sharing_;
    // Writes into the copy's field and tells whether it did. The field test stands before the call
    // in each pair below, so a value is never written into another field's slot.
    const auto choose = [&value](QString& slot, const Choices& choices) {
        const bool offered = std::any_of(choices.cbegin(), choices.cend(),
                                         [&value](const auto& choice) { return choice.first == value; });
        if (!offered || slot == value) {
            return false;
        }
        slot = value;
        return true;
    };
    const bool picked = (field == u"documents" && choose(changed.documents, documentChoices())) ||
                        (field == u"results" && choose(changed.results, resultChoices())) ||
                        (field == u"jobs" && choose(changed.jobs, jobChoices()));
    if (picked) {
        set_(changed);
    }
}

void SharingSettingsModel::lower() {
    step(false);
}

void SharingSettingsModel::raise() {
    step(true);
}

void SharingSettingsModel::step(bool up) {
    // The same canStep() that enables the buttons is asked again, since lower() and raise() can be
    // called while the limit is hidden or at its bound.
    if (!sharing_ || sharing_->jobs != u"allow" || !canStep(sharing_->jobs_per_day, up)) {
        return;
    }
    ProjectSharing changed = *sharing_;
    changed.jobs_per_day = stepped(sharing_->jobs_per_day, up);
    set_(changed);
}

// Without a record the card stays an empty map. The rows, keys and files are built first, because
// the final map derives its "empty" and "shown" flags from the finished lists.
void SharingSettingsModel::refresh() {
    QVariantMap card;
    if (sharing_) {
        const ProjectSharing& sharing = *sharing_;
        const QVariantList rows{
            choiceRow(u"documents"_s, projectstexts::projectFiles(), documentsNote(sharing.documents),
                      documentChoices(), sharing.documents),
            choiceRow(u"results"_s, projectstexts::resultsAndMessages(), QString(), resultChoices(), sharing.results),
            choiceRow(u"jobs"_s, projectstexts::theirAIUsingMine(),
                      projectstexts::jobsNote(sharing.jobs, sharing.jobsToday), jobChoices(), sharing.jobs),
        };
        QVariantList keys;
        for (const ProjectKeyItem& key : sharing.keys) {
            // A direction other than "out" is worded as received from the owner. A missing
            // "everyone" counts as false and a missing holder list as 0.
            const bool outgoing = key.direction == u"out";
            keys.append(QVariantMap{
                {u"what"_s, key.what},
                {u"holders"_s, projectstexts::keyHolders(outgoing, key.everyone.value_or(false),
                                                         key.holders ? key.holders->size() : 0, key.owner)},
                {u"vault"_s, projectstexts::vault(key.store_as)},
            });
        }
        QVariantList files;
        // Takes the first five in the order the record holds them. Nothing is sorted here, so the
        // record's order decides which files appear.
        for (const SharedFileItem& file : sharing.files.mid(0, shownFiles)) {
            const bool incoming = file.direction == u"in";
            files.append(QVariantMap{
                {u"id"_s, file.id},
                {u"incoming"_s, incoming},
                {u"name"_s, file.name},
                {u"party"_s, projectstexts::exchangedWith(incoming, file.who)},
                {u"size"_s, QLocale().formattedDataSize(file.size, 1, QLocale::DataSizeSIFormat)},
                {u"tooltip"_s, file.path.value_or(file.name)},
            });
        }
        // The limit's entries are filled in even when "shown" is false, so the view finds the same
        // keys whatever the jobs value is.
        card = {
            {u"title"_s, projectstexts::sharingTitle()},
            {u"note"_s, projectstexts::diskNeverSeen()},
            {u"rows"_s, rows},
            {u"limit"_s, QVariantMap{{u"shown"_s, sharing.jobs == u"allow"},
                                     {u"text"_s, projectstexts::perDay(sharing.jobs_per_day)},
                                     {u"canLower"_s, canStep(sharing.jobs_per_day, false)},
                                     {u"canRaise"_s, canStep(sharing.jobs_per_day, true)},
                                     {u"lowerName"_s, projectstexts::lowerLimit()},
                                     {u"raiseName"_s, projectstexts::raiseLimit()}}},
            {u"keys"_s, QVariantMap{{u"title"_s, projectstexts::projectKeys()},
                                    {u"empty"_s, keys.isEmpty()},
                                    {u"emptyText"_s, projectstexts::noKeysYet()},
                                    {u"lines"_s, keys}}},
            {u"files"_s, QVariantMap{{u"shown"_s, !files.isEmpty()},
                                     {u"title"_s, projectstexts::filesExchanged()},
                                     {u"lines"_s, files}}},
        };
    }
    // Maps compare by value, so a record that changes nothing visible causes no signal and no
    // rebinding in the view.
    if (card == card_) {
        return;
    }
    card_ = card;
    emit cardChanged();
}

// An application-wide filter sees the events of other objects too, hence the test on the watched
// object. The file sizes are formatted with the default locale, so they must be made anew. The
// event is passed on, not consumed.
bool SharingSettingsModel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == QCoreApplication::instance() && event->type() == QEvent::LocaleChange) {
        refresh();
    }
    return QObject::eventFilter(watched, event);
}
