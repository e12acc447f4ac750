// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include <QByteArray>
#include <QString>

class SoggettoEmail;

// The wire forms of a message's texts. Headers are 7-bit: anything outside
// printable ASCII goes out as RFC 2047 encoded words, and no text from the
// caller can end a header line and start a new one.
class CodificaEmail
{
public:
    // Line breaks and other control characters become blanks.
    static QString pulisciIntestazione(const QString &testo);

    // An unstructured header value (the subject), folded when encoded.
    static QByteArray testoIntestazione(const QString &testo);

    // "Name" <address>, or <address> alone when there is no name.
    static QByteArray indirizzo(const SoggettoEmail &soggetto);

    // The two headers of an attachment named nomeFile: Content-Type with a
    // name parameter and Content-Disposition with the file name (RFC 2231
    // when the name is not plain ASCII).
    static QByteArray tipoAllegato(const QString &nomeFile);
    static QByteArray disposizioneAllegato(const QString &nomeFile);

    // The body in UTF-8 with every line break as CRLF, as SMTP wants it.
    static QByteArray testoCorpo(const QString &testo);

    // The longest line of an encoded body, without its CRLF.
    static qsizetype rigaPiuLunga(const QByteArray &corpo);

    // RFC 2047 "B" words for the text, separated by folding white space.
    static QByteArray paroleCodificate(const QString &testo);
};
