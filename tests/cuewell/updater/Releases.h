#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

// Release trees and archives for the updater's tests, made the way a
// release is made: scripts/release, openssl and zip as child processes.
namespace releases {

struct KeyPair {
    // The private key's PEM file.
    QString privatePem;
    // The raw 32-byte public key.
    QByteArray publicKey;
};

// Runs a program to its end; its exit code, -1 when it did not end well.
int run(const QString& program, const QStringList& arguments, QByteArray* output = nullptr);

// A fresh Ed25519 key pair (openssl genpkey) in folder.
KeyPair makeKeyPair(const QString& folder, const QString& name);
// The raw public key of a private key's PEM file.
QByteArray publicKeyOf(const QString& privatePem);
// The test build's own release key, which the program trusts.
QString buildKey();

// A small stand-in program ("#!/bin/sh") at path.
void writeProgram(const QString& path);

// scripts/release of the program at the version into out (Cuewell.zip and
// version.json), signed with the key when one is given.
bool release(const QString& out, const QString& version, const QString& key, const QString& program);
// Unpacks an archive into folder; gives folder + "/Tavro.app".
QString unpack(const QString& zip, const QString& folder);
// Zips the named entries of folder into zip, links kept as links.
bool zipEntries(const QString& folder, const QStringList& names, const QString& zip);
// Writes an archive with crafted entries (crafted_zips.py kind).
bool craftZip(const QString& kind, const QString& zip, const QString& linkTarget = {});

QString sha256Hex(const QString& file);
QByteArray record(const QString& version, const QString& digest, qint64 size);

// Every entry under folder: its relative path with its type, mode and, for
// files, SHA-256; equal snapshots mean the tree is byte for byte the same.
QMap<QString, QString> snapshot(const QString& folder);
// The ".tavro-update-*" folders in folder.
QStringList stagingFolders(const QString& folder);

}  // namespace releases
