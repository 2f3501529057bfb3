"""Reads ctest's own logs: each entry's output and the list of failed entries."""
import re


def outputs(log):
    """Yields (entry name, its whole output) from LastTest.log's lines."""
    name, output = None, []
    for line in log:
        start = re.match(r'^"(.+)" start time: ', line)
        if start:
            name, output = start.group(1), []
            continue
        if name is None:
            continue
        if line.startswith("Test Failed") or line.startswith("Test Passed"):
            yield name, "".join(output)
            name = None
            continue
        output.append(line)


def read_outputs(path):
    with open(path, encoding="utf-8", errors="replace") as log:
        return dict(outputs(log))


def failed_entries(path):
    """ctest's list of what failed ("7:name" per line), timeouts included."""
    with open(path, encoding="utf-8") as listed:
        return [line.strip().split(":", 1)[1] for line in listed if ":" in line]
