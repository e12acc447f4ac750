// SPDX-License-Identifier: LicenseRef-Proprietary
#include "database/ScortaTesti.h"

#include <QStringDecoder>

QString ScortaTesti::testo(const char *utf8, qsizetype n)
{
    if (n <= 0 || n > MASSIMO)
        return QString::fromUtf8(utf8, n);
    // UTF-8 never takes fewer bytes than UTF-16 units, and each text keeps
    // its terminating zero (QString::utf16 relies on it).
    if (!m_blocco.d_ptr() || BLOCCO - m_usati < n + 1) {
        m_blocco = QString::DataPointer(QTypedArrayData<char16_t>::allocate(BLOCCO));
        Q_CHECK_PTR(m_blocco.data());
        m_usati = 0;
    }
    char16_t *inizio = m_blocco.data() + m_usati;
    // Most texts are ASCII, and short: widened here, the decoder's own set-up
    // would cost more than the text.
    qsizetype lunghezza = 0;
    while (lunghezza < n && static_cast<unsigned char>(utf8[lunghezza]) < 0x80) {
        inizio[lunghezza] = char16_t(utf8[lunghezza]);
        ++lunghezza;
    }
    if (lunghezza < n) {
        // The whole text again, not its tail: the decoder drops a byte-order
        // mark only at the start of what it is given. Stateless: a cut sequence
        // at the end becomes a replacement character, as QString::fromUtf8 does.
        QStringDecoder decodifica(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QChar *fine = decodifica.appendToBuffer(reinterpret_cast<QChar *>(inizio), QByteArrayView(utf8, n));
        lunghezza = reinterpret_cast<const char16_t *>(fine) - inizio;
    }
    inizio[lunghezza] = u'\0';
    m_usati += lunghezza + 1;
    m_blocco.d_ptr()->ref();
    return QString(QString::DataPointer(m_blocco.d_ptr(), inizio, lunghezza));
}
