#pragma once

#include <QString>

// The device link's errors, each with the sentence a user reads.
struct DirectLinkError {
    enum class Case {
        wrongKind,
        wrongPlatform,
        noSuchDevice,
        noMac,
        tooLarge,
    };

    Case which = Case::noSuchDevice;
    // wrongKind: the wire name asked for and the one received;
    // wrongPlatform: the whole text.
    QString first;
    QString second;

    static DirectLinkError wrongKind(QString expected, QString got) {
        return {Case::wrongKind, std::move(expected), std::move(got)};
    }
    static DirectLinkError wrongPlatform(QString text) { return {Case::wrongPlatform, std::move(text), {}}; }
    static DirectLinkError noSuchDevice() { return {Case::noSuchDevice, {}, {}}; }
    static DirectLinkError noMac() { return {Case::noMac, {}, {}}; }
    static DirectLinkError tooLarge() { return {Case::tooLarge, {}, {}}; }

    QString errorDescription() const;
    bool operator==(const DirectLinkError&) const = default;
};
