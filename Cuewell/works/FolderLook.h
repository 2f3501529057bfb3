#pragma once

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

class PrompterAI;

// The candidate documents of one folder, or of the user's usual places
// ranked by the words of a request, and an AI's choice among them by their
// paths alone (never their contents), which the user then ticks before
// anything is added. One lives in each open work editor. Every operation
// returns at once; the listing, the search and the AI's look run as one job
// at a time, and a job that was stopped applies nothing. GUI thread only.
class FolderLook : public QObject {
    Q_OBJECT
public:
    // Documents a listing or a search hands out at most.
    static constexpr int candidateLimit = 1'500;
    // Documents the AI may choose at most.
    static constexpr int choiceLimit = 30;
    // Answer length of an API client, in tokens.
    static constexpr int answerTokens = 4'096;

    explicit FolderLook(QObject* parent = nullptr);
    ~FolderLook() override;

    // The folder looked at; empty while searching this computer or when off.
    const QString& folder() const { return folder_; }
    // The look covers the user's usual places ("This computer").
    bool mac() const { return mac_; }
    // The candidates: newest first for a folder, best matches first for a
    // search.
    const QStringList& all() const { return all_; }
    // What the user wants, as typed.
    const QString& ask() const { return ask_; }
    void setAsk(const QString& ask);
    // The AI's choice in its order, at most 30; none until an answer.
    const std::optional<QStringList>& found() const { return found_; }
    const QSet<QString>& chosen() const { return chosen_; }
    void setChosen(const QString& path, bool ticked);
    // A listing, a search or an AI look is running.
    bool busy() const { return busy_; }
    // One short sentence for the user: a problem or an empty result.
    const std::optional<QString>& note() const { return note_; }

    // A folder is open or this computer is searched.
    bool on() const { return mac_ || !folder_.isEmpty(); }
    // "This computer", or the folder's name.
    QString title() const;

    // Lists the documents of a folder, newest first; the AI is not asked.
    void open(const QString& folder);
    // Gathers the documents of the folders (the usual places when none are
    // given) whose paths best match the wanted text and `about`, then lets
    // the AI pick. A blank wanted text does nothing.
    void search(const QString& want, const QString& about, const std::optional<QStringList>& folders = std::nullopt);
    // Asks the AI which candidates fit what the user wants.
    void look();
    // The last search again while on this computer, else look().
    void again();
    // Stops everything and empties the look.
    void clear();
    // Stops the running job and its AI client; what it found stays.
    void stop();

    // The short path shown for a document and sent to the AI.
    QString path(const QString& document) const;
    // The list indices an AI answer names: numbers in its order, each once,
    // within the list, at most 30.
    static QList<int> picked(const QString& answer, int count);
    // The instructions the AI gets.
    static QString rules();
    // The question: what is wanted and the numbered short paths.
    static QString message(const QString& want, const QStringList& paths);

signals:
    // Any of the fields above changed.
    void changed();

private:
    static QCoro::Task<> list(QPointer<FolderLook> self, int job, QString folder);
    static QCoro::Task<> gather(QPointer<FolderLook> self, int job, QString words, QStringList folders);
    static QCoro::Task<> choose(QPointer<FolderLook> self, int job, QString want, QStringList paths);

    // Starts a new job and gives its number; every earlier job is stale.
    int begin();
    bool current(int job) const { return job == job_; }
    template <typename T>
    void assign(T& field, T value);

    QString folder_;
    bool mac_ = false;
    QStringList all_;
    QString ask_;
    std::optional<QStringList> found_;
    QSet<QString> chosen_;
    bool busy_ = false;
    std::optional<QString> note_;

    int job_ = 0;
    // The client of the running look, and what its wait ends with.
    QPointer<PrompterAI> ai_;
    QPointer<QObject> ticket_;
    QString about_;
    std::optional<QStringList> places_;
};
