#!/usr/bin/env python3
"""A stand-in SMS gateway on 127.0.0.1 for trying StoreDesk's SMS without a real one.

Every GET is answered "200 OK" with a short plain page and printed with its query values
decoded, so you see exactly what the gateway would have received. Nothing leaves the machine.

    scripts/fake-sms-gateway.py [port]        (default port 8099)
"""
import sys
from http.server import BaseHTTPRequestHandler, HTTPServer
from urllib.parse import parse_qsl, urlsplit


class Gateway(BaseHTTPRequestHandler):
    count = 0

    def do_GET(self):
        Gateway.count += 1
        parts = urlsplit(self.path)
        print(f"--- request {Gateway.count}: {parts.path}", flush=True)
        for key, value in parse_qsl(parts.query, keep_blank_values=True):
            print(f"    {key} = {value!r}", flush=True)
        if parts.path.endswith("credits.php") or "account.credits" in parts.query:
            body = "Credits left: 1000\n"
        else:
            body = f"OK: message {Gateway.count} queued\n"
        data = body.encode("utf-8")
        self.send_response(200)
        self.send_header("Content-Type", "text/plain; charset=utf-8")
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        self.wfile.write(data)

    def log_message(self, fmt, *args):
        pass


if __name__ == "__main__":
    port = int(sys.argv[1]) if len(sys.argv) > 1 else 8099
    print(f"Fake SMS gateway on http://127.0.0.1:{port}/ (Ctrl+C ends it)", flush=True)
    HTTPServer(("127.0.0.1", port), Gateway).serve_forever()
