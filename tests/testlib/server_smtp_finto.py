# SPDX-License-Identifier: LicenseRef-Proprietary
"""Fake SMTP server for the mail tests (Debian's python3-aiosmtpd).

usage: /usr/bin/python3 server_smtp_finto.py --outdir DIR [--port 0] [--user U --password P]
         [--auth required|optional|none] [--tls-cert C --tls-key K] [--starttls]
         [--reject-data] [--reject-rcpt ADDR]

--auth required: AUTH LOGIN/PLAIN offered and needed; optional: offered, not needed;
none: not offered at all. --tls-* alone makes the socket implicit TLS; with --starttls
the socket is plain and STARTTLS is offered instead. Each accepted message is written to
DIR/NNNN.eml (raw bytes) with DIR/NNNN.json beside it (envelope, EHLO name, TLS, login).
Port 0 picks a free port. Prints "READY host:port" when listening; stops on SIGTERM.
"""
import argparse
import json
import os
import signal
import socket
import ssl
import threading

from aiosmtpd.controller import Controller
from aiosmtpd.smtp import AuthResult, LoginPassword

ap = argparse.ArgumentParser()
ap.add_argument("--host", default="127.0.0.1")
ap.add_argument("--port", type=int, default=0)
ap.add_argument("--user", default="avvocato@example.it")
ap.add_argument("--password", default="segreto")
ap.add_argument("--outdir", required=True)
ap.add_argument("--auth", choices=["required", "optional", "none"], default="required")
ap.add_argument("--tls-cert")
ap.add_argument("--tls-key")
ap.add_argument("--starttls", action="store_true")
ap.add_argument("--reject-data", action="store_true")
ap.add_argument("--reject-rcpt")
ap.add_argument("--reject-mail", action="store_true")  # a temporary refusal of MAIL FROM
a = ap.parse_args()
os.makedirs(a.outdir, exist_ok=True)

if a.port == 0:
    s = socket.socket()
    s.bind((a.host, 0))
    a.port = s.getsockname()[1]
    s.close()


def authenticator(server, session, envelope, mechanism, auth_data):
    ok = (isinstance(auth_data, LoginPassword)
          and auth_data.login == a.user.encode() and auth_data.password == a.password.encode())
    print(f"AUTH {mechanism} {'ok' if ok else 'FAILED'}", flush=True)
    return AuthResult(success=ok, handled=False, auth_data=auth_data.login if ok else None)


class Handler:
    n = 0

    async def handle_MAIL(self, server, session, envelope, address, mail_options):
        if a.reject_mail:
            return "451 4.3.0 Try again later (test)"
        envelope.mail_from = address
        envelope.mail_options.extend(mail_options)
        return "250 OK"

    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        if a.reject_rcpt and address == a.reject_rcpt:
            return "550 5.1.1 Mailbox unavailable (test)"
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        if a.reject_data:
            return "554 5.6.0 Message rejected (test)"
        Handler.n += 1
        base = os.path.join(a.outdir, f"{Handler.n:04d}")
        with open(base + ".eml", "wb") as f:
            f.write(envelope.original_content)
        login = session.auth_data.decode() if isinstance(session.auth_data, bytes) else None
        with open(base + ".json", "w") as f:
            json.dump({"mail_from": envelope.mail_from, "rcpt_tos": envelope.rcpt_tos,
                       "ehlo": session.host_name, "tls": server.transport.get_extra_info("cipher") is not None,
                       "login": login}, f)
        print(f"SAVED {base}.eml", flush=True)
        return "250 Message accepted for delivery"


ctx = None
if a.tls_cert:
    ctx = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    ctx.load_cert_chain(a.tls_cert, a.tls_key)

kw = dict(auth_required=(a.auth == "required"), auth_require_tls=(a.auth == "none"))
if a.auth != "none":
    kw["authenticator"] = authenticator
if ctx and a.starttls:
    kw["tls_context"] = ctx
    # AUTH stays available before STARTTLS too, so "optional" tells nothing about TLS.
elif ctx:
    kw["ssl_context"] = ctx
ctl = Controller(Handler(), hostname=a.host, port=a.port, **kw)
ctl.start()
print(f"READY {a.host}:{a.port}", flush=True)
stop = threading.Event()
signal.signal(signal.SIGTERM, lambda *_: stop.set())
signal.signal(signal.SIGINT, lambda *_: stop.set())
stop.wait()
ctl.stop()
