# Serves a site with nginx as an ordinary process on a loopback port: the
# pages at the root and the locations of a snippet beside them, as the
# README's recipe has it. Requests each path as given (no normalising by the
# client), prints "STATUS PATH" per path, and stops nginx.
#   nginx_fetch.py PREFIX SITE SNIPPET PATH...
import http.client, os, shutil, socket, subprocess, sys, time

prefix, site, snippet, paths = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4:]
nginx = shutil.which("nginx") or "/usr/sbin/nginx"


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def start(port):
    temp = os.path.join(prefix, "temp")
    os.makedirs(temp, exist_ok=True)
    conf = os.path.join(prefix, "nginx.conf")
    with open(conf, "w") as out:
        out.write(f"""daemon off;
master_process off;
pid {prefix}/nginx.pid;
error_log {prefix}/error.log;
events {{ worker_connections 16; }}
http {{
  access_log off;
  client_body_temp_path {temp}/body;
  proxy_temp_path {temp}/proxy;
  fastcgi_temp_path {temp}/fastcgi;
  uwsgi_temp_path {temp}/uwsgi;
  scgi_temp_path {temp}/scgi;
  server {{
    listen 127.0.0.1:{port};
    location / {{ root "{site}"; }}
    include "{snippet}";
  }}
}}
""")
    server = subprocess.Popen([nginx, "-p", prefix, "-c", conf, "-e", prefix + "/error.log"],
                              stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    for _ in range(100):
        if server.poll() is not None:
            return None
        try:
            socket.create_connection(("127.0.0.1", port), timeout=1).close()
            return server
        except OSError:
            time.sleep(0.05)
    server.kill()
    return None


for attempt in range(3):
    port = free_port()
    server = start(port)
    if server:
        break
else:
    log = os.path.join(prefix, "error.log")
    sys.exit("nginx did not start: " + (open(log).read() if os.path.exists(log) else nginx + " is not installed?"))

try:
    for path in paths:
        connection = http.client.HTTPConnection("127.0.0.1", port, timeout=10)
        connection.request("GET", path)
        reply = connection.getresponse()
        reply.read()
        print(reply.status, path)
        connection.close()
finally:
    server.terminate()
    server.wait(timeout=10)
