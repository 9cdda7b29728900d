"""Serves the browser build: python3 serve.py HOST PORT DIR

Files go out gzip-compressed to browsers that accept it (except PNG, which
is compressed already), with their proper types, the page's
Content-Security-Policy and no-cache, so a new build is seen at once (the
service worker keeps the offline copy). HOST may be an IPv6 address. PORT 0
takes a free port; the one taken is printed as "port N".
"""
import gzip
import http.server
import os
import socket
import sys
import threading

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".css": "text/css; charset=utf-8",
    ".wasm": "application/wasm",
    ".data": "application/octet-stream",
    ".webmanifest": "application/manifest+json",
    ".json": "application/json",
    ".png": "image/png",
}
UNCOMPRESSED = {".png"}
POLICY = ("default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; style-src 'self'; img-src 'self'; "
          "connect-src 'self'; worker-src 'self'; manifest-src 'self'; object-src 'none'; base-uri 'none'; "
          "form-action 'none'; frame-ancestors 'none'")

_packed = {}
_packed_lock = threading.Lock()


def packed(path, stat):
    """The gzip copy of a file, made once per version of it."""
    key = (path, stat.st_mtime_ns, stat.st_size)
    with _packed_lock:
        hit = _packed.get(key)
    if hit is None:
        with open(path, "rb") as f:
            hit = gzip.compress(f.read(), compresslevel=9, mtime=0)
        with _packed_lock:
            _packed[key] = hit
    return hit


class Handler(http.server.BaseHTTPRequestHandler):
    root = "."
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def resolve(self):
        name = self.path.split("?", 1)[0].split("#", 1)[0]
        parts = [p for p in name.split("/") if p]
        if any(p in (".", "..") or "\\" in p or "\0" in p for p in parts):
            return None
        path = os.path.join(self.root, *parts) if parts else self.root
        if os.path.isdir(path):
            path = os.path.join(path, "index.html")
        return path if os.path.isfile(path) else None

    def do_HEAD(self):
        self.respond(body=False)

    def do_GET(self):
        self.respond(body=True)

    def respond(self, body):
        path = self.resolve()
        if path is None:
            self.send_response(404)
            self.send_header("Content-Length", "0")
            self.end_headers()
            return
        ext = os.path.splitext(path)[1].lower()
        stat = os.stat(path)
        accepts = "gzip" in self.headers.get("Accept-Encoding", "")
        if accepts and ext not in UNCOMPRESSED:
            data, encoding = packed(path, stat), "gzip"
        else:
            with open(path, "rb") as f:
                data, encoding = f.read(), None
        self.send_response(200)
        self.send_header("Content-Type", TYPES.get(ext, "application/octet-stream"))
        self.send_header("Content-Length", str(len(data)))
        if encoding:
            self.send_header("Content-Encoding", encoding)
        if ext not in UNCOMPRESSED:
            self.send_header("Vary", "Accept-Encoding")
        self.send_header("Cache-Control", "no-cache")
        self.send_header("X-Content-Type-Options", "nosniff")
        if ext == ".html":
            self.send_header("Content-Security-Policy", POLICY)
        self.end_headers()
        if body:
            self.wfile.write(data)


class Server(http.server.ThreadingHTTPServer):
    daemon_threads = True

    def __init__(self, host, port, handler):
        self.address_family = socket.AF_INET6 if ":" in host else socket.AF_INET
        super().__init__((host, port), handler)


def main():
    host, port, root = sys.argv[1], int(sys.argv[2]), sys.argv[3]
    Handler.root = os.path.abspath(root)
    server = Server(host, port, Handler)
    if port == 0:
        print("port %d" % server.server_address[1], flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
