"""Shared plumbing of the fake agents used by the tests: one JSON object per
line each way, and a log of what the agent was given so that a test can look
at it (FAKE_AGENT_LOG names the file)."""

import json
import os
import sys


def log(entry):
    path = os.environ.get("FAKE_AGENT_LOG")
    if path:
        with open(path, "a", encoding="utf-8") as f:
            f.write(json.dumps(entry) + "\n")


def start():
    log({"pid": os.getpid(), "argv": sys.argv[1:], "cwd": os.getcwd(), "path": os.environ.get("PATH", ""),
         "no_color": os.environ.get("NO_COLOR")})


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
