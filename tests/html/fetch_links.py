# Serves a directory over HTTP on loopback and fetches, one by one, every
# link under a prefix that the given pages hold; prints "STATUS URL" per link.
import functools, http.server, re, sys, threading, urllib.error, urllib.request

served, prefix, pages = sys.argv[1], sys.argv[2], sys.argv[3:]
handler = functools.partial(http.server.SimpleHTTPRequestHandler, directory=served)
handler.func.log_message = lambda *args: None
server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
threading.Thread(target=server.serve_forever, daemon=True).start()
for page in pages:
    for link in re.findall(rb"HREF=([^ >]+)>", open(page, "rb").read()):
        link = link.decode("latin-1")
        if not link.startswith(prefix):
            continue
        url = "http://127.0.0.1:%d%s" % (server.server_address[1], link)
        try:
            with urllib.request.urlopen(url, timeout=10) as reply:
                reply.read()
                status = reply.status
        except urllib.error.HTTPError as error:
            status = error.code
        print(status, link)
server.shutdown()
