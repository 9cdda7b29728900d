"""Serves the browser build: python3 serve.py [--timeout SECONDS] HOST PORT DIR

Files go out gzip-compressed to browsers that accept it (except PNG, which
is compressed already), with their proper types, the page's
Content-Security-Policy and no-cache, so a new build is seen at once (the
service worker keeps the offline copy). HOST may be an IPv6 address. PORT 0
takes a free port; the one taken is printed as "port N".

Only files inside DIR are served: a path whose symbolic links lead out of it
is not found. A single byte range is answered (206, or 416 when it lies past
the end); other ranges get the whole file. A connection that sends nothing
for SECONDS (default 10), or takes longer than that to send a request's
head, is closed, as is one that takes that long to take in 64 KiB.
"""
import gzip
import http.server
import io
import os
import socket
import sys
import threading
import time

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
USAGE = "usage: serve.py [--timeout SECONDS] HOST PORT DIR"

# Connections the kernel holds while every handler is busy.
BACKLOG = 512
# Handlers at once; further connections wait in the backlog.
MAX_HANDLERS = 256
CHUNK = 64 * 1024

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


def accepts_gzip(header):
    """Whether an Accept-Encoding value takes gzip: named with a q above 0,
    or covered by a '*' with one."""
    named = {}
    for item in header.split(","):
        fields = [f.strip() for f in item.split(";")]
        coding = fields[0].lower()
        if not coding:
            continue
        q = 1.0
        for param in fields[1:]:
            name, _, value = param.partition("=")
            if name.strip().lower() == "q":
                try:
                    q = float(value.strip())
                except ValueError:
                    q = 0.0
                if not 0.0 <= q <= 1.0:
                    q = 0.0
        named[coding] = max(q, named.get(coding, 0.0))
    for coding in ("gzip", "x-gzip"):
        if coding in named:
            return named[coding] > 0.0
    return named.get("*", 0.0) > 0.0


def digits(text):
    """Only 0-9: int() would take other scripts' digits, and isdigit() '²'."""
    return text.isascii() and text.isdigit()


def byte_range(header, size):
    """The (first, last) byte of a single 'bytes=' range, 'unsatisfiable', or
    None when the header is to be ignored (several ranges, another unit, bad
    syntax): then the whole file goes out, as HTTP allows."""
    unit, _, ranges = header.partition("=")
    if unit.strip().lower() != "bytes" or "," in ranges:
        return None
    first, dash, last = ranges.strip().partition("-")
    if not dash or not (digits(first) or first == "") or not (digits(last) or last == ""):
        return None
    if first == "":
        if last == "":
            return None
        length = int(last)
        if length == 0 or size == 0:
            return "unsatisfiable"
        return max(0, size - length), size - 1
    start = int(first)
    if last and int(last) < start:
        return None
    if start >= size:
        return "unsatisfiable"
    end = int(last) if last else size - 1
    return start, min(end, size - 1)


class DeadlineReader(io.RawIOBase):
    """Reads a socket with a per-read limit and an overall deadline, so a
    client that trickles its request a byte at a time is cut off too."""

    def __init__(self, sock, idle):
        self.sock, self.idle, self.deadline = sock, idle, None

    def readable(self):
        return True

    def readinto(self, buffer):
        wait = self.idle
        if self.deadline is not None:
            wait = min(wait, self.deadline - time.monotonic())
            if wait <= 0:
                raise socket.timeout("request too slow")
        self.sock.settimeout(wait)
        return self.sock.recv_into(buffer)


class Handler(http.server.BaseHTTPRequestHandler):
    root = "."
    idle = 10.0
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def setup(self):
        super().setup()
        self.reader = DeadlineReader(self.connection, self.idle)
        self.rfile = io.BufferedReader(self.reader)

    def handle_one_request(self):
        # The head of each request must arrive within the limit; the body
        # of the answer then goes out under the per-write limit only.
        self.reader.deadline = time.monotonic() + self.idle
        try:
            super().handle_one_request()
        except (socket.timeout, ConnectionError):
            self.close_connection = True
        self.reader.deadline = None

    def resolve(self):
        name = self.path.split("?", 1)[0].split("#", 1)[0]
        parts = [p for p in name.split("/") if p]
        if any(p in (".", "..") or "\\" in p or "\0" in p for p in parts):
            return None
        path = os.path.join(self.root, *parts) if parts else self.root
        if os.path.isdir(path):
            path = os.path.join(path, "index.html")
        # Symbolic links resolved, the file must still be under the root.
        path = os.path.realpath(path)
        if os.path.commonpath([self.root, path]) != self.root:
            return None
        return path if os.path.isfile(path) else None

    def do_HEAD(self):
        self.respond(body=False)

    def do_GET(self):
        self.respond(body=True)

    def respond(self, body):
        self.connection.settimeout(self.idle)
        path = self.resolve()
        if path is None:
            self.send_response(404)
            self.send_header("Content-Length", "0")
            self.end_headers()
            return
        ext = os.path.splitext(path)[1].lower()
        stat = os.stat(path)
        # Ranges are defined for GET only, and count bytes of the file itself.
        wanted = self.headers.get("Range") if body and "If-Range" not in self.headers else None
        span = byte_range(wanted, stat.st_size) if wanted else None
        if span == "unsatisfiable":
            self.send_response(416)
            self.send_header("Content-Range", "bytes */%d" % stat.st_size)
            self.send_header("Content-Length", "0")
            self.end_headers()
            return
        gzipped = span is None and ext not in UNCOMPRESSED and accepts_gzip(self.headers.get("Accept-Encoding", ""))
        if gzipped:
            data = packed(path, stat)
        else:
            with open(path, "rb") as f:
                data = f.read()
        if span is not None:
            first, last = span
            data = data[first:last + 1]
            self.send_response(206)
            self.send_header("Content-Range", "bytes %d-%d/%d" % (first, last, stat.st_size))
        else:
            self.send_response(200)
        self.send_header("Content-Type", TYPES.get(ext, "application/octet-stream"))
        self.send_header("Content-Length", str(len(data)))
        self.send_header("Accept-Ranges", "bytes")
        if gzipped:
            self.send_header("Content-Encoding", "gzip")
        if ext not in UNCOMPRESSED:
            self.send_header("Vary", "Accept-Encoding")
        self.send_header("Cache-Control", "no-cache")
        self.send_header("X-Content-Type-Options", "nosniff")
        if ext == ".html":
            self.send_header("Content-Security-Policy", POLICY)
        self.end_headers()
        if body:
            view = memoryview(data)
            for at in range(0, len(view), CHUNK):
                self.wfile.write(view[at:at + CHUNK])


class Server(http.server.ThreadingHTTPServer):
    daemon_threads = True
    request_queue_size = BACKLOG

    def __init__(self, host, port, handler):
        self.address_family = socket.AF_INET6 if ":" in host else socket.AF_INET
        self.handlers = threading.BoundedSemaphore(MAX_HANDLERS)
        super().__init__((host, port), handler)

    def process_request(self, request, client_address):
        self.handlers.acquire()
        try:
            super().process_request(request, client_address)
        except BaseException:
            self.handlers.release()
            raise

    def process_request_thread(self, request, client_address):
        try:
            super().process_request_thread(request, client_address)
        finally:
            self.handlers.release()

    def handle_error(self, request, client_address):
        # A client that goes away mid-answer is no fault of ours.
        if not isinstance(sys.exc_info()[1], (ConnectionError, socket.timeout)):
            super().handle_error(request, client_address)


def fail(message):
    print("serve.py: %s" % message, file=sys.stderr)
    sys.exit(2)


def parse(args):
    if args[:1] in (["-h"], ["--help"]):
        print(USAGE)
        sys.exit(0)
    timeout = 10.0
    if args[:1] == ["--timeout"]:
        if len(args) < 2:
            fail("--timeout needs a number of seconds (%s)" % USAGE)
        try:
            timeout = float(args[1])
        except ValueError:
            timeout = -1.0
        if not 0.0 < timeout <= 3600.0:
            fail("--timeout takes seconds from 0 to 3600, got '%s'" % args[1])
        args = args[2:]
    if len(args) != 3:
        fail("needs HOST PORT DIR, got %d argument(s) (%s)" % (len(args), USAGE))
    host, port, root = args
    if not digits(port) or int(port) > 65535:
        fail("PORT must be a number from 0 to 65535, got '%s'" % port)
    if not os.path.isdir(root):
        fail("DIR '%s' is not a folder" % root)
    return host, int(port), root, timeout


def main():
    host, port, root, timeout = parse(sys.argv[1:])
    Handler.root = os.path.realpath(root)
    Handler.idle = timeout
    try:
        server = Server(host, port, Handler)
    except (OSError, OverflowError, UnicodeError) as e:
        print("serve.py: cannot listen on %s port %d: %s" % (host, port, getattr(e, "strerror", None) or e),
              file=sys.stderr)
        sys.exit(1)
    if port == 0:
        print("port %d" % server.server_address[1], flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
