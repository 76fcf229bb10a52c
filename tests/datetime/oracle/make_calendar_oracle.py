#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Writes calendar_1900_2100.txt: an independent account of the calendar from 1899-12 to
2101-01, made with Python's datetime, for the date-time tests to check every day against.

One line per month: "YYYY MM days first-weekday", where days is the month's length and
first-weekday the weekday of its 1st (0 = Sunday .. 6 = Saturday). Every day of the range
follows from these lines: its weekday, the day before it and the day after it. The months
just outside 1900-2100 are there so the first and the last day have neighbours.

Run it from this folder to regenerate the file; the result is committed beside it.
"""
import datetime
import pathlib

FIRST = datetime.date(1899, 12, 1)
LAST = datetime.date(2101, 1, 31)


def months(first, last):
    d = first
    while d <= last:
        nxt = datetime.date(d.year + (d.month == 12), d.month % 12 + 1, 1)
        yield d, (nxt - d).days
        d = nxt


def main():
    lines = ["# year month days first-weekday (0 = Sunday); made by make_calendar_oracle.py"]
    for first_day, length in months(FIRST, LAST):
        sunday_based = first_day.isoweekday() % 7
        lines.append(f"{first_day.year} {first_day.month:02d} {length} {sunday_based}")
    out = pathlib.Path(__file__).with_name("calendar_1900_2100.txt")
    out.write_text("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
