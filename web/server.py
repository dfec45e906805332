#!/usr/bin/env python3
# Serves the browser build (build-web/) on 127.0.0.1 with Python's built-in HTTP server, as
# make web-run, the browser tests and the measurements do. A file with a gzip twin beside it
# (mahjong.data.gz, mahjong.wasm.gz) goes out as that twin with Content-Encoding: gzip when
# the browser accepts it, so the browser unpacks it in its network stack.
import functools
import http.server
import os
import sys


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript"}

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
        self.send_header("Cache-Control", "no-cache")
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
