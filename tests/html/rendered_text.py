"""Prints what headless Chromium shows of a page: its title, a line end, then
the text of its body as drawn (innerText). Chromium is driven over its
DevTools pipe (file descriptors 3 and 4): the page is loaded as a browser
loads it, the text read once its load event has fired.

    rendered_text.py PROFILE_DIR PAGE [--no-sandbox]
"""
import json
import os
import subprocess
import sys

profile, page = sys.argv[1], os.path.abspath(sys.argv[2])
flags = sys.argv[3:]


def pipe_ends():
    # In the child: the command pipe's read end as fd 3, the reply pipe's
    # write end as fd 4, as --remote-debugging-pipe expects.
    commands, replies = os.dup(to_chromium), os.dup(from_chromium)
    os.dup2(commands, 3)
    os.dup2(replies, 4)


to_chromium, commands_in = os.pipe()
replies_out, from_chromium = os.pipe()
chromium = subprocess.Popen(
    ["chromium", "--headless", "--disable-gpu", "--no-first-run", "--disable-background-networking",
     "--disable-component-update", "--disable-sync", "--remote-debugging-pipe", "--user-data-dir=" + profile]
    + flags + ["about:blank"],
    preexec_fn=pipe_ends, close_fds=False, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
os.close(to_chromium)
os.close(from_chromium)
send_to = os.fdopen(commands_in, "wb", buffering=0)
read_from = os.fdopen(replies_out, "rb")
pending = b""
last_id = 0


def send(method, params=None, session=None):
    global last_id
    last_id += 1
    message = {"id": last_id, "method": method, "params": params or {}}
    if session:
        message["sessionId"] = session
    send_to.write(json.dumps(message).encode() + b"\0")
    return last_id


def receive():
    global pending
    while b"\0" not in pending:
        chunk = read_from.read1(65536)
        if not chunk:
            sys.exit("chromium ended before it answered")
        pending += chunk
    message, pending = pending.split(b"\0", 1)
    return json.loads(message)


def call(method, params=None, session=None):
    wanted = send(method, params, session)
    while True:
        message = receive()
        if message.get("id") == wanted:
            if "error" in message:
                sys.exit("%s: %s" % (method, message["error"]))
            return message["result"]


target = call("Target.createTarget", {"url": "about:blank"})["targetId"]
session = call("Target.attachToTarget", {"targetId": target, "flatten": True})["sessionId"]
call("Page.enable", session=session)
send("Page.navigate", {"url": "file://" + page}, session)
while receive().get("method") != "Page.loadEventFired":
    pass
shown = call("Runtime.evaluate", {"expression": "document.title + '\\n' + document.body.innerText",
                                  "returnByValue": True}, session)
sys.stdout.buffer.write(shown["result"]["value"].encode("utf-8") + b"\n")
call("Browser.close")
chromium.wait()
