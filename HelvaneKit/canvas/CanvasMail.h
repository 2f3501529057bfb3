#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>
#include <tuple>

// A mail draft the AI wrote into a canvas. It is never sent from here: the
// user's mail program receives it through mailto.
struct CanvasMail {
    QString status = QStringLiteral("draft");
    std::optional<QString> from;
    QStringList to;
    QStringList cc;
    QString subject;
    QString body;
    QStringList attachments;
    std::optional<QString> at;

    // mailto:<to joined by ","> with the query items subject, body and (when
    // there are copies) cc, in that order. Every value is percent-encoded so
    // that "&", "=", "#", "+" and spaces reach the mail program as written
    // (RFC 6068). Nothing when no valid address can be formed.
    std::optional<QUrl> mailto() const;
    // From, To and Cc lines when they have content, the subject line, an
    // empty line and the body.
    QString plainText() const;

    auto fields() const { return std::tie(status, from, to, cc, subject, body, attachments, at); }
    bool operator==(const CanvasMail& other) const;
};
