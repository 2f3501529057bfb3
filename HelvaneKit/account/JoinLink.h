#pragma once

#include <QString>
#include <QStringView>
#include <QUrl>

#include <optional>

// Join codes, the server address they travel with, and the two kinds of
// link that carry both: the web link "<server>/join/<code>" and the
// custom-scheme link "helvane://join?server=<server>&code=<code>". Pure
// functions; refusals are none or an empty code, never an exception.
class JoinLink {
public:
    // What a pasted text holds: the code is empty exactly when the text held
    // no usable join code, and then the server is none too.
    struct Parsed {
        std::optional<QUrl> server;
        QString code;
        bool operator==(const Parsed&) const = default;
    };

    // The canonical base address of a platform server typed or pasted by a
    // person (https, or http on a loopback host; lower case; no default
    // port; empty path), or none.
    static std::optional<QUrl> serverURL(QStringView text);
    // The code without the characters around it that no code holds
    // (spaces, quotation marks, a final full stop), or empty text when what
    // remains is longer than 256 bytes or holds such a character inside.
    // Codes are the URL-safe Base64 alphabet and are never case-folded.
    static QString validatedCode(QStringView text);
    // Links for an acceptable server and a code that is already clean, or
    // none.
    static std::optional<QUrl> webInviteLink(const QUrl& server, const QString& code);
    static std::optional<QUrl> joinLink(const QUrl& server, const QString& code);
    // The server and code of a custom-scheme link, a web link or a bare
    // code found in the text; a custom-scheme link anywhere in the text
    // wins over a web link.
    static Parsed parseJoin(QStringView text);
};
