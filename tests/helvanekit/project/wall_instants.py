# The instant of each wall time "ZONE YYYY-MM-DD HH:MM" read from stdin, one
# line each, as milliseconds since the epoch, by Python's zoneinfo: of a
# repeated time the first (fold 0), of a time inside a gap the instant the
# clocks move forward, which is the next wall time that exists.
import datetime
import sys
import zoneinfo

utc = datetime.timezone.utc
minute = datetime.timedelta(minutes=1)

for line in sys.stdin:
    zone_name, day, time = line.split()
    zone = zoneinfo.ZoneInfo(zone_name)
    wall = datetime.datetime.fromisoformat(day + "T" + time)
    first = wall.replace(tzinfo=zone, fold=0)
    instant = first.astimezone(utc)
    if instant.astimezone(zone).replace(tzinfo=None) != wall:
        later = wall.replace(tzinfo=zone, fold=1).astimezone(utc)
        after_offset = max(instant, later).astimezone(zone).utcoffset()
        instant = min(instant, later)
        while instant.astimezone(zone).utcoffset() != after_offset:
            instant += minute
    print(int(instant.timestamp() * 1000))
