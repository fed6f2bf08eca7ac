#!/usr/bin/env python3
"""HTTPS picture endpoint for the downloader tests, on 127.0.0.1 only.

Usage: picture_server.py CERT KEY REQUEST_LOG
Prints the port it listens on for HTTPS, then serves until terminated; the same answers are
also given over plain http on a second port, so a followed http redirect would succeed. The first digit of the user id in
"/<id>/picture" picks the behaviour:
  1  redirect to "/pics/<id>.jpg", which answers "picture <id>"
  2  redirect to "/pics/<id>.png" (an address without ".jpg")
  3  redirect to the plain-http ".jpg" address of the same picture
  4  redirect to a ".jpg" that streams chunks well past any picture's size, announcing none
  5  404
  6  an endless chain of ".jpg" redirects
  8  wait half a second, then as 1
Every request line is appended to REQUEST_LOG.
"""
import http.server
import ssl
import sys
import threading
import time

CERT, KEY, REQUEST_LOG = sys.argv[1:4]
log_lock = threading.Lock()


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, format, *args):
        pass

    def send_body(self, status, body, content_type="image/jpeg"):
        self.send_response(status)
        self.send_header("Content-Type", content_type)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def redirect(self, location):
        self.send_response(302)
        self.send_header("Location", location)
        self.send_header("Content-Length", "0")
        self.end_headers()

    def stream_forever_chunked(self):
        self.send_response(200)
        self.send_header("Content-Type", "image/jpeg")
        self.send_header("Transfer-Encoding", "chunked")
        self.end_headers()
        chunk = b"x" * 65536
        try:
            for _ in range(64):  # 4 MiB, then the end, should the client still be reading
                self.wfile.write(b"%x\r\n%s\r\n" % (len(chunk), chunk))
            self.wfile.write(b"0\r\n\r\n")
        except OSError:
            pass
        self.close_connection = True

    def do_GET(self):
        with log_lock, open(REQUEST_LOG, "a") as log:
            log.write(self.path + "\n")
        parts = self.path.strip("/").split("/")
        if len(parts) == 2 and parts[1] == "picture" and parts[0]:
            uid = parts[0]
            kind = uid[0]
            if kind == "8":
                time.sleep(0.5)
                kind = "1"
            if kind == "1":
                return self.redirect(f"/pics/{uid}.jpg")
            if kind == "2":
                return self.redirect(f"/pics/{uid}.png")
            if kind == "3":
                return self.redirect(f"http://127.0.0.1:{plain.server_address[1]}/pics/{uid}.jpg")
            if kind == "4":
                return self.redirect(f"/big/{uid}.jpg")
            if kind == "6":
                return self.redirect(f"/hop/1/{uid}.jpg")
            return self.send_body(404, b"no such user", "text/plain")
        if len(parts) == 2 and parts[0] == "pics":
            return self.send_body(200, b"picture " + parts[1].split(".")[0].encode())
        if len(parts) == 2 and parts[0] == "big":
            return self.stream_forever_chunked()
        if len(parts) == 3 and parts[0] == "hop":
            return self.redirect(f"/hop/{int(parts[1]) + 1}/{parts[2]}")
        return self.send_body(404, b"not here", "text/plain")


class PlainServer(http.server.ThreadingHTTPServer):
    daemon_threads = True


class Server(PlainServer):
    def get_request(self):
        sock, address = super().get_request()
        return context.wrap_socket(sock, server_side=True), address

    def handle_error(self, request, client_address):
        pass  # refused handshakes and cut transfers are what the tests are about


context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
context.load_cert_chain(CERT, KEY)
server = Server(("127.0.0.1", 0), Handler)
plain = PlainServer(("127.0.0.1", 0), Handler)
threading.Thread(target=plain.serve_forever, daemon=True).start()
print(server.server_address[1], flush=True)
server.serve_forever()
