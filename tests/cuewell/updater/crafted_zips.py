"""Writes release archives no release tool would make, for the updater's
tests: python3 crafted_zips.py KIND ZIP."""
import stat
import sys
import zipfile

kind, path = sys.argv[1], sys.argv[2]


def tree(archive, app):
    archive.writestr(app + "/Contents/Info.json", '{"version":"2.0"}')
    archive.writestr(app + "/Contents/bin/tavro", "#!/bin/sh\n")


def link(archive, name, target):
    entry = zipfile.ZipInfo(name)
    entry.create_system = 3
    entry.external_attr = (stat.S_IFLNK | 0o777) << 16
    archive.writestr(entry, target)


with zipfile.ZipFile(path, "w") as archive:
    if kind == "two-apps":
        tree(archive, "Tavro.app")
        tree(archive, "Other.app")
    elif kind == "no-app":
        tree(archive, "Tavro")
    elif kind == "parent":
        tree(archive, "Tavro.app")
        archive.writestr("../escaped", "out of the folder")
    elif kind == "absolute":
        tree(archive, "Tavro.app")
        archive.writestr(zipfile.ZipInfo("/tmp/tavro-absolute-escape"), "out of the folder")
    elif kind == "link-then-file":
        link(archive, "Tavro.app/Contents/out", sys.argv[3] if len(sys.argv) > 3 else "/tmp")
        archive.writestr("Tavro.app/Contents/out/escaped", "through the link")
        tree(archive, "Tavro.app")
    else:
        sys.exit("unknown kind " + kind)
