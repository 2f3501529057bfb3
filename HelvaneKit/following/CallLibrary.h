#pragma once

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

// The files given to a call as plain text, cut into passages of at most 900
// characters, with the statistics of a BM25 keyword index over them. An
// immutable value: built once, read from any thread. Building one from a
// call's files takes a noticeable moment, so the session builds it off the
// GUI thread, together with reading the files.
class CallLibrary {
public:
    struct Document {
        QString name;
        QStringList pages;

        qsizetype characters() const;
        // "12,345 characters" for one page, "3 pages" for more.
        QString size() const;
        bool operator==(const Document&) const = default;
    };

    struct Passage {
        int id = 0;
        QString file;
        std::optional<int> page;
        QString text;

        // The file name, with " · page N" when the passage has a page.
        QString heading() const;
        bool operator==(const Passage&) const = default;
    };

    static constexpr qsizetype passageSize = 900;

    CallLibrary(const QList<Document>& documents, qsizetype budget);

    const QList<Document>& documents() const { return documents_; }
    const QList<Passage>& passages() const { return passages_; }
    qsizetype budget() const { return budget_; }
    const QList<int>& lengths() const { return lengths_; }
    const QHash<QString, int>& df() const { return df_; }
    double avgLength() const { return avgLength_; }

    qsizetype characters() const;
    bool fits() const;
    QString summary() const;
    QString promptText() const;
    // Up to `limit` passages matching the text by keywords, best first.
    QList<Passage> search(const QString& text, int limit, const QSet<int>& excluding = {}) const;

    static QStringList tokens(const QString& text);
    static QStringList chunks(const QString& page, qsizetype size);
    static const QSet<QString>& stopwords();

private:
    QList<Document> documents_;
    QList<Passage> passages_;
    qsizetype budget_ = 0;
    // How often each index token occurs in each passage, kept by token:
    // a search looks up only the query's tokens and touches only the
    // passages that hold them.
    struct Posting {
        int passage = 0;
        int count = 0;
    };
    QHash<QString, int> termIds_;
    QList<QList<Posting>> postings_;
    QList<int> lengths_;
    QHash<QString, int> df_;
    double avgLength_ = 1.0;
};

size_t qHash(const CallLibrary::Passage& passage, size_t seed = 0);
