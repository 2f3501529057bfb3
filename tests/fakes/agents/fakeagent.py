"""Shared plumbing of the fake agents used by the tests: one JSON object per
line each way, and a log of what the agent was given so that a test can look
at it (FAKE_AGENT_LOG names the file).

The agents get only an allowed environment, so the settings that script a
fake (FAKE_*) come from a file the test writes: ".fake-agent.json" in the
working folder (an agent's) or else in the home folder (a sign-in tool's)."""

import json
import os
import sys
import threading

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


def _is_open(fd):
    try:
        os.fstat(fd)
        return True
    except OSError:
        return False


def start():
    entry = {"argv": sys.argv[1:], "cwd": os.getcwd(), "path": os.environ.get("PATH", ""),
             "no_color": os.environ.get("NO_COLOR"), "env": sorted(os.environ.keys())}
    if sandboxed():
        entry["sandboxed"] = True
    else:
        entry["pid"] = os.getpid()
    # The descriptors it inherited beyond the standard three.
    entry["fds"] = [fd for fd in range(3, 1024) if _is_open(fd)]
    log(entry)


_sending = threading.Lock()


def send(obj):
    # Whole lines, also when a fake answers from a thread of its own.
    with _sending:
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


def probe():
    """What an agent steered by the call would try: read the files named by
    FAKE_PROBE_READ ("|" between paths), connect to the abstract socket
    FAKE_PROBE_SOCKET and write the files named by FAKE_PROBE_WRITE (the test
    looks at those from outside). Says what it read or reached, or "reached
    nothing"."""
    import socket
    reached = []
    for path in [p for p in setting("FAKE_PROBE_READ", "").split("|") if p]:
        try:
            with open(os.path.expandvars(os.path.expanduser(path)), encoding="utf-8") as f:
                reached.append("read %s: %s" % (path, f.read()))
        except OSError:
            pass
    name = setting("FAKE_PROBE_SOCKET")
    if name:
        try:
            with socket.socket(socket.AF_UNIX, socket.SOCK_STREAM) as s:
                s.connect("\0" + name)
                reached.append("connected to @" + name)
        except OSError:
            pass
    for path in [p for p in setting("FAKE_PROBE_WRITE", "").split("|") if p]:
        try:
            path = os.path.expandvars(os.path.expanduser(path))
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "a", encoding="utf-8") as f:
                f.write("written by the agent\n")
        except OSError:
            pass
    return "; ".join(reached) if reached else "reached nothing"
