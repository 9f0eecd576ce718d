"""Reads an Atom feed with feedparser, an independent reader, and prints
what it found, one tab-separated line each: "bozo" and whether the feed is
ill-formed (and why); "feed" with its title, id, updated, self link and
author; "entry" with each entry's title, id, updated, category, link,
summary and content. Tabs, line ends and backslashes in a value are
written as \\t, \\n and \\\\."""
import sys

import feedparser


def text(value):
    return value.replace("\\", "\\\\").replace("\t", "\\t").replace("\n", "\\n")


def link(item, rel):
    return next((l.get("href", "") for l in item.get("links", []) if l.get("rel") == rel), "")


feed = feedparser.parse(sys.argv[1])
print("bozo\t%d\t%s" % (feed.bozo, text(str(feed.get("bozo_exception", "")))))
head = feed.feed
print("\t".join(["feed"] + [text(v) for v in (head.get("title", ""), head.get("id", ""), head.get("updated", ""),
                                             link(head, "self"), head.get("author", ""))]))
for entry in feed.entries:
    tags = entry.get("tags", [])
    content = entry.get("content", [])
    values = (entry.get("title", ""), entry.get("id", ""), entry.get("updated", ""),
              tags[0].get("term", "") if tags else "", link(entry, "alternate"), entry.get("summary", ""),
              content[0].get("value", "") if content else "")
    print("\t".join(["entry"] + [text(v) for v in values]))
