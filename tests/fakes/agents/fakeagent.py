"""Shared plumbing of the fake agents used by the tests: one JSON object per
line each way, and a log of what the agent was given so that a test can look
at it (FAKE_AGENT_LOG names the file).

The agents get only an allowed environment, so the settings that script a
fake (FAKE_*) come from a file the test writes: ".fake-agent.json" in the
working folder (an agent's) or else in the home folder (a sign-in tool's)."""

import json
import os
import sys

SETTINGS = ".fake-agent.json"


def setting(name, default=None):
    for folder in (os.getcwd(), os.environ.get("HOME", "")):
        try:
            with open(os.path.join(folder, SETTINGS), encoding="utf-8") as f:
                values = json.load(f)
        except (OSError, ValueError):
            continue
        if name in values:
            return values[name]
    return os.environ.get(name, default)


def log(entry):
    path = setting("FAKE_AGENT_LOG")
    if path:
        with open(path, "a", encoding="utf-8") as f:
            f.write(json.dumps(entry) + "\n")


def sandboxed():
    """Whether the agent runs in a sandbox with its own process list, where
    its process id means nothing outside."""
    try:
        with open("/proc/1/comm", encoding="utf-8") as f:
            return f.read().strip() == "bwrap"
    except OSError:
        return False


def start():
    entry = {"argv": sys.argv[1:], "cwd": os.getcwd(), "path": os.environ.get("PATH", ""),
             "no_color": os.environ.get("NO_COLOR"), "env": sorted(os.environ.keys())}
    if sandboxed():
        entry["sandboxed"] = True
    else:
        entry["pid"] = os.getpid()
    log(entry)


def send(obj):
    sys.stdout.write(json.dumps(obj) + "\n")
    sys.stdout.flush()


def lines():
    for raw in sys.stdin:
        raw = raw.rstrip("\n")
        log({"in": raw})
        try:
            yield json.loads(raw)
        except ValueError:
            continue


def commands(text):
    """A turn's text holds the fake's script: commands separated by ';'."""
    return [c for c in text.split(";") if c]
