#!/usr/bin/env python3
# Serves the browser build's page (build-web/seite/) on 127.0.0.1 with Python's built-in HTTP
# server, as make web-run, the browser tests and the measurements do. A file with a gzip twin
# beside it (mahjong.<hash>.wasm.gz) goes out as that twin with Content-Encoding: gzip when the
# browser accepts it, so the browser unpacks it in its network stack. Files named by their
# content may be kept for good; the page, its worker and anything else are not kept.
import functools
import http.server
import os
import re
import sys


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript",
                      ".webp": "image/webp", ".flac": "audio/flac",
                      ".webmanifest": "application/manifest+json"}

    def send_head(self):
        pfad = self.translate_path(self.path)
        gz = pfad + ".gz"
        if "gzip" in self.headers.get("Accept-Encoding", "") and os.path.isfile(gz):
            try:
                f = open(gz, "rb")
            except OSError:
                return super().send_head()
            self.send_response(200)
            self.send_header("Content-Type", self.guess_type(pfad))
            self.send_header("Content-Encoding", "gzip")
            self.send_header("Content-Length", str(os.fstat(f.fileno()).st_size))
            self.end_headers()
            return f
        return super().send_head()

    def end_headers(self):
        name = self.path.split("?")[0].rsplit("/", 1)[-1]
        benannt = re.fullmatch(r"[^.]+\.[0-9a-f]{12}\.[a-z]+", name)
        self.send_header("Cache-Control", "max-age=31536000, immutable" if benannt else "no-store")
        super().end_headers()

    def log_message(self, *args):
        pass


def main():
    verzeichnis, port = sys.argv[1], int(sys.argv[2]) if len(sys.argv) > 2 else 8016
    handler = functools.partial(Handler, directory=verzeichnis)
    with http.server.ThreadingHTTPServer(("127.0.0.1", port), handler) as server:
        print(f"Mahjong im Browser: http://127.0.0.1:{server.server_address[1]}/", flush=True)
        server.serve_forever()


if __name__ == "__main__":
    main()
