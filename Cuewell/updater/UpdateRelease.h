#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// One record of the release feed ("version.json"): the newest published
// version and the archive that holds it.
struct UpdateRelease {
    // The release's dotted version ("1.10.2").
    QString version;
    // The archive's SHA-256 in hexadecimal, in either letter case.
    QString zipSha256;
    // The archive's size in bytes, as the record states it.
    std::optional<qint64> zipSize;
    // Short lines about the release.
    std::optional<QStringList> notes;
    // Where the archive is; "Cuewell.zip" beside the record when absent.
    std::optional<QString> zipUrl;

    bool operator==(const UpdateRelease&) const = default;

    // The record a body holds: a JSON object with the string keys "version"
    // and "zip_sha256", and optionally the integer "zip_size", the array of
    // strings "notes" and the string "zip_url"; other keys are ignored. None
    // when a required key is missing or any known key has another type.
    static std::optional<UpdateRelease> decode(const QByteArray& body);
};
