#!/usr/bin/env python3
"""Serves the installed web page (cmake --install build-web --prefix FOLDER) on the loopback, as
a static host should: the folder's own files and nothing else, each with its type, the brotli or
gzip copy beside it to a browser that accepts it (Content-Encoding), and the page's
Content-Security-Policy. Used by scripts/web.sh --serve, the web checks and the bench.

Usage: scripts/serve-web.py FOLDER [PORT]   (PORT 0: any free port; the first line printed names
the address)
"""
import http.server
import os
import sys

POLICY = "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'"
TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".css": "text/css; charset=utf-8",
    ".wasm": "application/wasm",
    ".svg": "image/svg+xml",
    ".txt": "text/plain; charset=utf-8",
}
# Best first: brotli is the smaller.
ENCODINGS = (("br", ".br"), ("gzip", ".gz"))


def accepted(header):
    """The content codings an Accept-Encoding header accepts (q above 0)."""
    codings = set()
    for part in (header or "").split(","):
        name, _, params = part.strip().partition(";")
        q = 1.0
        for param in params.split(";"):
            key, _, value = param.strip().partition("=")
            if key == "q":
                try:
                    q = float(value)
                except ValueError:
                    q = 0.0
        if name and q > 0:
            codings.add(name.strip().lower())
    return codings


class PageHandler(http.server.BaseHTTPRequestHandler):
    folder = "."
    # Connections kept open: the page's files come on the connection that brought the page.
    protocol_version = "HTTP/1.1"
    def version_string(self):
        return "tendrelia"

    def do_GET(self):
        self.send(body=True)

    def do_HEAD(self):
        self.send(body=False)

    def send(self, body):
        name = self.path.split("?", 1)[0].split("#", 1)[0]
        name = "index.html" if name == "/" else name[1:]
        # Only the folder's own files, by their plain names: no other folder, no listing.
        if "/" in name or name.startswith(".") or not os.path.isfile(os.path.join(self.folder, name)):
            self.send_error(404)
            return
        path = os.path.join(self.folder, name)
        base, extension = os.path.splitext(name)
        coding = None
        if extension not in (".gz", ".br"):
            codings = accepted(self.headers.get("Accept-Encoding"))
            for candidate, suffix in ENCODINGS:
                if candidate in codings and os.path.isfile(path + suffix):
                    coding, path = candidate, path + suffix
                    break
        with open(path, "rb") as f:
            data = f.read()
        self.send_response(200)
        self.send_header("Content-Type", TYPES.get(extension, "application/octet-stream"))
        if coding:
            self.send_header("Content-Encoding", coding)
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("Content-Length", str(len(data)))
        self.send_header("Content-Security-Policy", POLICY)
        self.send_header("X-Content-Type-Options", "nosniff")
        self.send_header("Cache-Control", "no-cache")
        self.end_headers()
        if body:
            self.wfile.write(data)

    def log_message(self, format, *args):
        pass


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__.split("\n\n")[1])
    PageHandler.folder = sys.argv[1]
    if not os.path.isfile(os.path.join(PageHandler.folder, "index.html")):
        sys.exit(f"no index.html in {PageHandler.folder}: install the page there first")
    port = int(sys.argv[2]) if len(sys.argv) == 3 else 8000
    server = http.server.ThreadingHTTPServer(("127.0.0.1", port), PageHandler)
    print(f"http://127.0.0.1:{server.server_address[1]}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
