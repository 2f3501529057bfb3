#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// The proof that a release tree ("<name>.app/Contents/...") is what a
// trusted release key signed. "Contents/_CodeSignature/manifest.json" names
// the version and, for every other entry under "Contents", its path, type
// ("file" or "folder") and, for a file, its executable bit, size and SHA-256;
// "manifest.sig" beside it is the Ed25519 signature of the manifest's exact
// bytes.
class BundleSignature {
public:
    static QString manifestPath() { return QStringLiteral("_CodeSignature/manifest.json"); }
    static QString signaturePath() { return QStringLiteral("_CodeSignature/manifest.sig"); }

    // The id of the key that signed the tree (ReleaseKeys::id) when the
    // signature verifies against one of the keys, the manifest's version is
    // the one "Contents/Info.json" states, every listed entry is there as
    // listed, and nothing unlisted and no symbolic link (nor any other kind
    // of special file) is under "Contents"; otherwise none. Reads every file:
    // call it off the GUI thread.
    static std::optional<QString> teamID(const QString& bundle, const QList<QByteArray>& keys);

    // The string under "version" in a tree's "Contents/Info.json"; empty
    // when the file, the key or a string there is missing.
    static QString version(const QString& bundle);
};
