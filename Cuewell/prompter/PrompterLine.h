#pragma once

#include <QMetaType>
#include <QString>
#include <QUuid>

#include <optional>

// What a row of the strip is. The raw value is the word stored and logged.
enum class PrompterKind {
    say,
    note,
    reply,
    screen,
    explain
};

namespace prompterkind {
// The kind whose raw value equals the word exactly; nothing otherwise.
std::optional<PrompterKind> fromRawValue(const QString& raw);
QString rawValue(PrompterKind kind);
}  // namespace prompterkind

// One row of the strip. `read` and `heardTo` count words as the read-along
// word cutter cuts them: the said span is the first `read` words, the voice
// span runs on to `heardTo`.
struct PrompterLine {
    Q_GADGET
    Q_PROPERTY(QUuid id MEMBER id CONSTANT)
    Q_PROPERTY(QString text MEMBER text)
    Q_PROPERTY(QString question READ questionText)
    Q_PROPERTY(int read MEMBER read)
    Q_PROPERTY(bool done MEMBER done)
    Q_PROPERTY(int heardTo MEMBER heardTo)

public:
    QUuid id;
    QString text;
    PrompterKind kind = PrompterKind::note;
    std::optional<QString> question;
    int read = 0;
    bool done = false;
    int heardTo = 0;

    // A new row with a fresh identifier and nothing said yet.
    static PrompterLine make(const QString& text, PrompterKind kind, std::optional<QString> question = std::nullopt);

    QString questionText() const { return question.value_or(QString()); }

    bool operator==(const PrompterLine&) const = default;
};
