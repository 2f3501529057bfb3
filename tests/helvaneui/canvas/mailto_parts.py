"""Prints the parts of a mailto address as JSON, read by urllib.parse: the
recipients of the path and of "cc" as lists, the subject and the body."""
import json
import sys
import urllib.parse

address = urllib.parse.urlsplit(sys.argv[1])
query = urllib.parse.parse_qs(address.query, keep_blank_values=True)


def addresses(text):
    return [part for part in urllib.parse.unquote(text).split(",") if part]


print(json.dumps({
    "scheme": address.scheme,
    "to": addresses(address.path),
    "subject": query.get("subject", [""])[0],
    "body": query.get("body", [""])[0],
    "cc": addresses(query.get("cc", [""])[0]),
}))
