// A bounded, seeded fuzz run of the readers of server addresses, join codes
// and join links. Inputs are mutations of real links and codes, texts put
// together from the pieces links are made of, and random bytes. For every
// input:
// - no reader crashes (the sanitizers watch memory and undefined
//   behaviour);
// - an accepted server address is canonical: https, or http on a loopback
//   host, nothing but scheme, host and port, and reading it again gives it
//   back;
// - a code is empty or clean, and cleaning it again changes nothing;
// - what parseJoin finds is consistent (no server without a code, a clean
//   code, a canonical server) and both links built from it read back to it.
// Usage: helvanekit_account_fuzz [--seed N] [--seconds S] [--iterations N]

#include "HelvaneKit/account/JoinLink.h"
#include "support/Fuzz.h"

#include <cstdio>

namespace {

const QList<QByteArray> joinSamples = {
    "https://relay.example.com/join/Ab-_9",
    "Join: https://Relay.Example.com:8443/join/abc. Bye!",
    "helvane://join?server=https://relay.example.com&code=Ab-_9",
    "helvane://join?code=abc&server=http://%5B::1%5D:9000",
    "(helvane://join?server=localhost:8080&code=%20abc).",
    "http://127.0.0.1:8080",
    "  \"Ab-_9\". ",
    "relay.example.com:443/",
    "https://user:pw@host/join/x?y#z",
};

const char* const linkPieces[] = {
    "helvane://", "https://",  "http://",     "HTTPS://", "join",  "/join/", "?",  "&",      "=", "code=", "server=",
    "#",          "%",         "%2F",         "%5B",      "[::1]", ":",      "/",  ".",      " ", "\n",    "\xc3\xa9",
    "localhost",  "127.0.0.1", "example.com", "Ab",       "-_9",   ":8443",  ":0", ":99999", "@", ")",     "\"",
};

QByteArray assembled(std::mt19937& random) {
    QByteArray text;
    for (int pieces = 1 + int(random() % 10); pieces > 0; --pieces) {
        text += linkPieces[random() % std::size(linkPieces)];
    }
    return text;
}

bool isCanonicalServer(const QUrl& url) {
    const QString host = url.host();
    const bool loopback = host == u"localhost" || host == u"127.0.0.1" || host == u"::1";
    const bool scheme = url.scheme() == u"https" || (url.scheme() == u"http" && loopback);
    return scheme && host == host.toLower() && url.path().isEmpty() && !url.hasQuery() && !url.hasFragment() &&
           url.userInfo().isEmpty() && url.port() != 0 && url.port() != (url.scheme() == u"https" ? 443 : 80) &&
           JoinLink::serverURL(url.toString(QUrl::FullyEncoded)) == url;
}

bool isCleanCode(const QString& code) {
    return code.size() <= 256 && JoinLink::validatedCode(code) == code;
}

// Both links built from a server and a clean code read back to them.
bool linksReadBack(const std::optional<QUrl>& server, const QString& code) {
    if (!server) {
        return JoinLink::parseJoin(code) == JoinLink::Parsed{std::nullopt, code};
    }
    const std::optional<QUrl> custom = JoinLink::joinLink(*server, code);
    const std::optional<QUrl> web = JoinLink::webInviteLink(*server, code);
    if (!custom || !web ||
        JoinLink::parseJoin(custom->toString(QUrl::FullyEncoded)) != JoinLink::Parsed{server, code}) {
        return false;
    }
    return server->scheme() != u"https" ||
           JoinLink::parseJoin(web->toString(QUrl::FullyEncoded)) == JoinLink::Parsed{server, code};
}

bool holdsItsPromises(const QString& text) {
    const std::optional<QUrl> server = JoinLink::serverURL(text);
    if (server && !isCanonicalServer(*server)) {
        std::fprintf(stderr, "not canonical: %s\n", qPrintable(server->toString()));
        return false;
    }
    const QString code = JoinLink::validatedCode(text);
    if (!isCleanCode(code)) {
        std::fprintf(stderr, "not clean: %s\n", qPrintable(code));
        return false;
    }
    if (server && !code.isEmpty() && !linksReadBack(server, code)) {
        std::fprintf(stderr, "links of the address and the code do not read back\n");
        return false;
    }
    const JoinLink::Parsed parsed = JoinLink::parseJoin(text);
    if (parsed.code.isEmpty()) {
        return !parsed.server;
    }
    if (!isCleanCode(parsed.code) || (parsed.server && !isCanonicalServer(*parsed.server))) {
        std::fprintf(stderr, "inconsistent join: %s\n", qPrintable(parsed.code));
        return false;
    }
    if (!linksReadBack(parsed.server, parsed.code)) {
        std::fprintf(stderr, "links of the join do not read back: %s\n", qPrintable(parsed.code));
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    testsupport::FuzzRun run(argc, argv);
    return run.run("join link", [&](long long input) {
        const QByteArray bytes = input % 3 == 0 ? assembled(run.random()) : run.next(joinSamples);
        const QString text = QString::fromUtf8(bytes);
        if (!holdsItsPromises(text)) {
            std::fprintf(stderr, "input: %s\n", bytes.toHex().constData());
            return false;
        }
        return true;
    });
}
