#!/usr/bin/env python3
"""Serves the built page: serve.py FOLDER [--lan] [--port N].

Binds 127.0.0.1 on a free port unless told otherwise; --lan binds this machine's
network address so a phone on the same network can play. Prints the address once it
listens. Every answer says no-cache, so the browser (and the service worker's update
check) always asks for a new build.
"""
import argparse
import functools
import http.server
import socket
import sys


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".js": "text/javascript",
        ".webmanifest": "application/manifest+json",
    }

    def end_headers(self):
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def log_message(self, format, *args):
        pass


def network_address():
    """The address this machine reaches other hosts from (no packet is sent)."""
    with socket.socket(socket.AF_INET, socket.SOCK_DGRAM) as probe:
        try:
            probe.connect(("192.0.2.1", 9))
            return probe.getsockname()[0]
        except OSError:
            return "127.0.0.1"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("folder")
    parser.add_argument("--lan", action="store_true", help="bind the network address, not 127.0.0.1")
    parser.add_argument("--port", type=int, default=0, help="port (default: any free one)")
    options = parser.parse_args()
    host = network_address() if options.lan else "127.0.0.1"
    handler = functools.partial(Handler, directory=options.folder)
    with http.server.ThreadingHTTPServer((host, options.port), handler) as server:
        print(f"Buzzwork: http://{host}:{server.server_address[1]}/", flush=True)
        if options.lan:
            print("Installing the game and playing offline need HTTPS hosting or localhost; "
                  "over plain http on the network it plays online only.", flush=True)
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            return 0
    return 0


if __name__ == "__main__":
    sys.exit(main())
