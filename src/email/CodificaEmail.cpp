// SPDX-License-Identifier: LicenseRef-Proprietary
#include "email/CodificaEmail.h"

#include "email/SoggettoEmail.h"

namespace {

// Bytes of UTF-8 per encoded word: a multiple of 3 keeps base64 unpadded
// inside, and "=?UTF-8?B?" + 52 characters + "?=" stays within 78 columns.
constexpr qsizetype BYTE_PER_PAROLA = 39;
// A line break followed by a blank: the blank marks the next line as a continuation of the same
// header. Readers drop this white space between two encoded words, so it adds nothing to the
// decoded text.
const QByteArray PIEGA = QByteArrayLiteral("\r\n ");

// Both ends of the range count as printable, the blank (0x20) and the tilde (0x7e). An empty text
// passes.
bool asciiStampabile(const QString &testo)
{
    for (const QChar c : testo)
        if (c.unicode() < 0x20 || c.unicode() > 0x7e)
            return false;
    return true;
}

// Printable ASCII that a file name may carry inside a quoted string as it is.
bool nomeFileSemplice(const QString &nome)
{
    // Quotes and backslashes would need escaping. Both attachment headers choose their form by
    // this test, so they switch away from the plain one together.
    return asciiStampabile(nome) && !nome.contains(QLatin1Char('"')) && !nome.contains(QLatin1Char('\\'));
}

// Callers must have checked for printable ASCII first, since toLatin1 loses other characters.
// Example: a"b becomes "a\"b".
QByteArray virgolettato(const QString &testo)
{
    QByteArray r = "\"";
    for (const char c : testo.toLatin1()) {
        if (c == '"' || c == '\\')
            r += '\\';
        r += c;
    }
    return r + '"';
}

// A name made only of blanks and control characters ends up empty here and gets the default name.
QString nomePulito(const QString &nomeFile)
{
    QString nome = CodificaEmail::pulisciIntestazione(nomeFile).trimmed();
    return nome.isEmpty() ? QStringLiteral("allegato") : nome;
}

} // namespace

// Replaces one character by one, so the length stays and CRLF becomes two blanks. The two Unicode
// separators are not in the control category and need their own test.
QString CodificaEmail::pulisciIntestazione(const QString &testo)
{
    QString r = testo;
    for (QChar &c : r)
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = QLatin1Char(' ');
    return r;
}

QByteArray CodificaEmail::paroleCodificate(const QString &testo)
{
    const QByteArray utf8 = testo.toUtf8();
    QByteArray r;
    qsizetype inizio = 0;
    while (inizio < utf8.size()) {
        // Example: with 38 ASCII bytes followed by a two-byte character, the cut at 39 falls on
        // its second byte and moves back to 38. The lower bound of inizio + 1 makes every pass
        // consume at least one byte.
        qsizetype fine = qMin(inizio + BYTE_PER_PAROLA, utf8.size());
        // Never split a character between two words: back off its continuation bytes.
        while (fine < utf8.size() && fine > inizio + 1 && (static_cast<uchar>(utf8.at(fine)) & 0xC0) == 0x80)
            --fine;
        if (!r.isEmpty())
            r += PIEGA;
        r += "=?UTF-8?B?" + utf8.mid(inizio, fine - inizio).toBase64() + "?=";
        inizio = fine;
    }
    return r;
}

QByteArray CodificaEmail::testoIntestazione(const QString &testo)
{
    // Cleaning comes before the test, so a text with a tab can still go out plain.
    const QString pulito = pulisciIntestazione(testo);
    // Plain when it is short printable ASCII that no reader could take for an encoded word.
    if (asciiStampabile(pulito) && pulito.size() <= 200 && !pulito.contains(QLatin1String("=?")))
        return pulito.toLatin1();
    return paroleCodificate(pulito);
}

QByteArray CodificaEmail::indirizzo(const SoggettoEmail &soggetto)
{
    const QByteArray angolo = '<' + soggetto.getEmail().toUtf8() + '>';
    const QString nome = pulisciIntestazione(soggetto.getNome()).trimmed();
    if (nome.isEmpty())
        return angolo;
    if (asciiStampabile(nome) && nome.size() <= 200 && !nome.contains(QLatin1String("=?")))
        return virgolettato(nome) + ' ' + angolo;
    return paroleCodificate(nome) + ' ' + angolo;
}

QByteArray CodificaEmail::tipoAllegato(const QString &nomeFile)
{
    const QString nome = nomePulito(nomeFile);
    const QByteArray valore = nomeFileSemplice(nome) ? virgolettato(nome) : '"' + paroleCodificate(nome) + '"';
    return "Content-Type: application/octet-stream; name=" + valore;
}

// Example: è.pdf gives filename*=UTF-8''%C3%A8.pdf.
QByteArray CodificaEmail::disposizioneAllegato(const QString &nomeFile)
{
    const QString nome = nomePulito(nomeFile);
    if (nomeFileSemplice(nome))
        return "Content-Disposition: attachment; filename=" + virgolettato(nome);
    // RFC 2231 attr-chars stay, every other byte is percent-encoded.
    return "Content-Disposition: attachment; filename*=UTF-8''" + nome.toUtf8().toPercentEncoding("!#$&+^`|");
}

QByteArray CodificaEmail::testoCorpo(const QString &testo)
{
    QString t = testo;
    // The order matters: CRLF is reduced to LF before lone CRs are, or one break would turn into
    // two.
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    t.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return t.toUtf8();
}

qsizetype CodificaEmail::rigaPiuLunga(const QByteArray &corpo)
{
    qsizetype massimo = 0;
    qsizetype inizio = 0;
    // Also runs when inizio equals the size, for the empty line after a final CRLF. Example: "ab",
    // CRLF, "cde" measures 2 and 3 and returns 3; an empty body returns 0.
    while (inizio <= corpo.size()) {
        qsizetype fine = corpo.indexOf("\r\n", inizio);
        if (fine < 0)
            fine = corpo.size();
        massimo = qMax(massimo, fine - inizio);
        inizio = fine + 2;
    }
    return massimo;
}
