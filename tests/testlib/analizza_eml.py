# SPDX-License-Identifier: LicenseRef-Proprietary
"""Prints a received message (.eml) as JSON, as a strict reader sees it.

usage: /usr/bin/python3 analizza_eml.py FILE.eml
"""
import base64
import email
import email.policy
import json
import sys

raw = open(sys.argv[1], "rb").read()
msg = email.message_from_bytes(raw, policy=email.policy.default)
head, _, _ = raw.partition(b"\r\n\r\n")


def parte(p):
    payload = p.get_payload(decode=True) or b""
    return {
        "content_type": p.get_content_type(),
        "charset": p.get_content_charset(),
        "cte": p.get("Content-Transfer-Encoding"),
        "disposition": p.get_content_disposition(),
        "filename": p.get_filename(),
        "name": p.get_param("name"),
        "text": payload.decode("utf-8", "replace") if p.get_content_maintype() == "text" else None,
        "b64": base64.b64encode(payload).decode(),
        "defects": [type(d).__name__ for d in p.defects],
    }


print(json.dumps({
    "from": str(msg["From"]),
    "to": str(msg["To"]),
    "to_addresses": [a.addr_spec for a in msg["To"].addresses] if msg["To"] else [],
    "to_names": [a.display_name for a in msg["To"].addresses] if msg["To"] else [],
    "from_name": msg["From"].addresses[0].display_name if msg["From"] else None,
    "subject": str(msg["Subject"]),
    "date": str(msg["Date"]),
    "message_id": str(msg["Message-ID"]),
    "mime_version": str(msg["MIME-Version"]),
    "content_type": msg.get_content_type(),
    "header_names": [k for k in msg.keys()],
    "header_7bit": all(b < 128 for b in head),
    "defects": [type(d).__name__ for d in msg.defects],
    "parts": [parte(p) for p in msg.iter_parts()] if msg.is_multipart() else [],
}))
