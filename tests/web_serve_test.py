"""tools/web/serve.py on 127.0.0.1: many clients at once, slow and idle
clients, symbolic links out of the folder, byte ranges, gzip choice and its
argument errors. Run: python3 tests/web_serve_test.py (ctest runs it)."""
import gzip
import os
import socket
import subprocess
import sys
import tempfile
import threading
import time
import unittest

SERVE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tools", "web", "serve.py")
TIMEOUT = 1.0  # the server's --timeout in these tests
BODY = b"0123456789" * 100  # 1,000 bytes


def start_server(root, *extra):
    proc = subprocess.Popen([sys.executable, SERVE, "--timeout", str(TIMEOUT), *extra, "127.0.0.1", "0", root],
                            stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    line = proc.stdout.readline()
    if not line.startswith("port "):
        proc.kill()
        raise RuntimeError("server did not start: %r %s" % (line, proc.stderr.read()))
    return proc, int(line.split()[1])


def read_response(sock, head_only=False):
    """(status, headers, body) of one response read from sock."""
    data = b""
    while b"\r\n\r\n" not in data:
        chunk = sock.recv(65536)
        if not chunk:
            raise ConnectionError("closed before the head: %r" % data)
        data += chunk
    head, _, rest = data.partition(b"\r\n\r\n")
    lines = head.decode("latin-1").split("\r\n")
    status = int(lines[0].split()[1])
    headers = {}
    for line in lines[1:]:
        name, _, value = line.partition(":")
        headers[name.strip().lower()] = value.strip()
    length = 0 if head_only else int(headers.get("content-length", "0"))
    while len(rest) < length:
        chunk = sock.recv(65536)
        if not chunk:
            break
        rest += chunk
    return status, headers, rest


class ServeTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory()
        base = cls.tmp.name
        cls.root = os.path.join(base, "site")
        os.mkdir(cls.root)
        os.mkdir(os.path.join(cls.root, "sub"))
        with open(os.path.join(cls.root, "index.html"), "wb") as f:
            f.write(b"<!doctype html><title>x</title>" * 20)
        with open(os.path.join(cls.root, "game.js"), "wb") as f:
            f.write(BODY)
        with open(os.path.join(cls.root, "empty.js"), "wb") as f:
            pass
        outside = os.path.join(base, "outside")
        os.mkdir(outside)
        with open(os.path.join(outside, "secret.txt"), "wb") as f:
            f.write(b"not for the web")
        os.symlink(os.path.join(outside, "secret.txt"), os.path.join(cls.root, "secret.txt"))
        os.symlink(outside, os.path.join(cls.root, "out"))
        os.symlink(os.path.join(outside, "secret.txt"), os.path.join(cls.root, "sub", "index.html"))
        os.symlink(os.path.join(cls.root, "game.js"), os.path.join(cls.root, "alias.js"))
        cls.proc, cls.port = start_server(cls.root)

    @classmethod
    def tearDownClass(cls):
        cls.proc.kill()
        cls.proc.wait()
        cls.proc.stdout.close()
        cls.proc.stderr.close()
        cls.tmp.cleanup()

    def connect(self):
        return socket.create_connection(("127.0.0.1", self.port), timeout=10)

    def get(self, path, headers=(), method="GET"):
        with self.connect() as s:
            head = "%s %s HTTP/1.1\r\nHost: x\r\n%s\r\n" % (method, path, "".join("%s: %s\r\n" % h for h in headers))
            s.sendall(head.encode("latin-1"))
            return read_response(s, head_only=method == "HEAD")

    def test_simultaneous_requests_are_all_answered(self):
        count = 200
        barrier = threading.Barrier(count)
        results = [None] * count

        def one(i):
            try:
                with socket.create_connection(("127.0.0.1", self.port), timeout=20) as s:
                    barrier.wait(timeout=20)
                    s.sendall(b"GET /game.js HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n")
                    results[i] = read_response(s)
            except Exception as e:  # noqa: BLE001 - recorded, checked below
                results[i] = e

        threads = [threading.Thread(target=one, args=(i,)) for i in range(count)]
        for t in threads:
            t.start()
        for t in threads:
            t.join(timeout=30)
        failed = [r for r in results if not (isinstance(r, tuple) and r[0] == 200 and r[2] == BODY)]
        self.assertEqual(failed, [], "%d of %d requests not answered with the file" % (len(failed), count))

    def assert_closed_within(self, sock, limit):
        started = time.monotonic()
        sock.settimeout(limit)
        try:
            while sock.recv(4096):
                pass
        except socket.timeout:
            self.fail("connection still open after %.1f s" % limit)
        except ConnectionError:
            pass
        return time.monotonic() - started

    def test_idle_connection_is_closed(self):
        with self.connect() as s:
            self.assert_closed_within(s, TIMEOUT + 3)

    def test_idle_keep_alive_connection_is_closed_after_an_answer(self):
        with self.connect() as s:
            s.sendall(b"GET /game.js HTTP/1.1\r\nHost: x\r\n\r\n")
            self.assertEqual(read_response(s)[0], 200)
            self.assert_closed_within(s, TIMEOUT + 3)

    def test_trickling_client_is_cut_off(self):
        # A byte every 0.2 s keeps each read within the idle limit; the head
        # as a whole must still arrive within it.
        with self.connect() as s:
            request = b"GET /game.js HTTP/1.1\r\nHost: x\r\nX-Slow: " + b"a" * 100
            started = time.monotonic()
            cut = False
            for byte in request:
                try:
                    s.sendall(bytes([byte]))
                except (BrokenPipeError, ConnectionResetError):
                    cut = True
                    break
                time.sleep(0.2)
                if time.monotonic() - started > TIMEOUT + 4:
                    break
            if not cut:
                self.assert_closed_within(s, 2)
            self.assertLess(time.monotonic() - started, TIMEOUT + 4)

    def test_files_are_served_only_from_inside_the_folder(self):
        cases = [
            ("/game.js", 200),
            ("/alias.js", 200),  # a link that stays inside
            ("/secret.txt", 404),  # a link to a file outside
            ("/out/secret.txt", 404),  # through a linked folder outside
            ("/sub/", 404),  # a folder whose index is a link outside
            ("/../outside/secret.txt", 404),
            ("/missing.js", 404),
        ]
        for path, status in cases:
            with self.subTest(path=path):
                got, _, body = self.get(path)
                self.assertEqual(got, status)
                self.assertNotIn(b"not for the web", body)

    def test_ranges(self):
        size = len(BODY)
        cases = [
            # Range, status, body, Content-Range
            ("bytes=0-9", 206, BODY[0:10], "bytes 0-9/%d" % size),
            ("bytes=990-", 206, BODY[990:], "bytes 990-999/%d" % size),
            ("bytes=-5", 206, BODY[-5:], "bytes 995-999/%d" % size),
            ("bytes=995-5000", 206, BODY[995:], "bytes 995-999/%d" % size),
            ("bytes=-5000", 206, BODY, "bytes 0-999/%d" % size),
            ("bytes=1000-", 416, b"", "bytes */%d" % size),
            ("bytes=-0", 416, b"", "bytes */%d" % size),
            ("bytes=0-1,5-6", 200, BODY, None),  # several ranges: the whole file
            ("bytes=9-3", 200, BODY, None),  # not a valid range: ignored
            ("lines=0-3", 200, BODY, None),
            ("bytes=\u00b2-", 200, BODY, None),  # a digit to Python, not to HTTP
        ]
        for header, status, body, content_range in cases:
            with self.subTest(range=header):
                got, headers, data = self.get("/game.js", [("Range", header), ("Accept-Encoding", "gzip")])
                self.assertEqual(got, status)
                if status == 200 and headers.get("content-encoding") == "gzip":
                    data = gzip.decompress(data)
                else:
                    self.assertNotIn("content-encoding", headers)  # a range counts the file's own bytes
                self.assertEqual(data, body)
                self.assertEqual(headers.get("content-range"), content_range)
        got, _, _ = self.get("/empty.js", [("Range", "bytes=0-")])
        self.assertEqual(got, 416)
        got, headers, _ = self.get("/game.js", [("Range", "bytes=0-9")], method="HEAD")
        self.assertEqual((got, headers["content-length"]), (200, str(size)))

    def test_accept_encoding_quality_values(self):
        cases = [
            ("gzip", True),
            ("GZIP", True),
            ("gzip;q=0.5", True),
            ("deflate, gzip ; q=1.0", True),
            ("*", True),
            ("x-gzip", True),
            ("gzip;q=0", False),
            ("gzip; q=0.000", False),
            ("*;q=0", False),
            ("*, gzip;q=0", False),
            ("identity", False),
            ("br", False),
            ("gzip;q=abc", False),
            ("", False),
        ]
        for header, gzipped in cases:
            with self.subTest(accept=header):
                got, headers, data = self.get("/game.js", [("Accept-Encoding", header)])
                self.assertEqual(got, 200)
                self.assertEqual(headers.get("content-encoding"), "gzip" if gzipped else None)
                self.assertEqual(gzip.decompress(data) if gzipped else data, BODY)


class ArgumentsTest(unittest.TestCase):
    def run_serve(self, *args):
        return subprocess.run([sys.executable, SERVE, *args], capture_output=True, text=True, timeout=20)

    def test_bad_arguments_give_one_line(self):
        with tempfile.TemporaryDirectory() as root:
            afile = os.path.join(root, "a.txt")
            open(afile, "w").close()
            cases = [
                (),
                ("127.0.0.1", "8080"),
                ("127.0.0.1", "http", root),
                ("127.0.0.1", "70000", root),
                ("127.0.0.1", "-1", root),
                ("127.0.0.1", "\u0663", root),  # an Arabic-Indic three
                ("127.0.0.1", "0", os.path.join(root, "missing")),
                ("127.0.0.1", "0", afile),
                ("no.such.host.invalid", "0", root),
                ("--timeout", "soon", "127.0.0.1", "0", root),
                ("--timeout", "0", "127.0.0.1", "0", root),
                ("--timeout",),
            ]
            for args in cases:
                with self.subTest(args=args):
                    r = self.run_serve(*args)
                    self.assertNotEqual(r.returncode, 0)
                    self.assertNotIn("Traceback", r.stderr)
                    self.assertEqual(len(r.stderr.strip().splitlines()), 1, r.stderr)
                    self.assertTrue(r.stderr.startswith("serve.py: "), r.stderr)

    def test_port_in_use_gives_one_line(self):
        with tempfile.TemporaryDirectory() as root, socket.socket() as taken:
            taken.bind(("127.0.0.1", 0))
            taken.listen(1)
            r = self.run_serve("127.0.0.1", str(taken.getsockname()[1]), root)
            self.assertEqual(r.returncode, 1)
            self.assertNotIn("Traceback", r.stderr)
            self.assertIn("cannot listen on 127.0.0.1", r.stderr)
            self.assertEqual(len(r.stderr.strip().splitlines()), 1, r.stderr)

    def test_help(self):
        r = self.run_serve("--help")
        self.assertEqual(r.returncode, 0)
        self.assertIn("usage: serve.py", r.stdout)


if __name__ == "__main__":
    unittest.main()
