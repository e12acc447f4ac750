// SPDX-License-Identifier: LicenseRef-Proprietary
#include "common/HelperString.h"

#include <QRegularExpression>

QString HelperString::apostrofi(const QString &testo)
{
    QString r = testo.isNull() ? QString(QLatin1String("")) : testo;
    return r.replace(QLatin1Char('\''), QLatin1String("''"));
}

QString HelperString::rimpiazza(const QString &testo, const QString &pattern, const QString &sostituto)
{
    if (testo.isNull())
        return QString(QLatin1String(""));
    const QRegularExpression re(pattern);
    if (!re.isValid())
        return testo;
    // Built by hand: QString::replace would read "\1" in the replacement as a back-reference.
    QString r;
    qsizetype da = 0;
    auto it = re.globalMatch(testo);
    while (it.hasNext()) {
        const auto m = it.next();
        r += QStringView(testo).mid(da, m.capturedStart() - da);
        r += sostituto;
        da = m.capturedEnd();
    }
    r += QStringView(testo).mid(da);
    return r;
}

QString HelperString::rimuoviTag(const QString &testo)
{
    QString r;
    r.reserve(testo.size());
    qsizetype i = 0;
    while (i < testo.size()) {
        if (testo[i] == QLatin1Char('<')) {
            const qsizetype fine = testo.indexOf(QLatin1Char('>'), i + 1);
            if (fine < 0) {
                r += QStringView(testo).mid(i); // an unclosed "<" is kept as text
                break;
            }
            i = fine + 1;
        } else {
            r += testo[i++];
        }
    }
    return r;
}

QString HelperString::caratteriInteri(const QString &testo)
{
    const qsizetype n = testo.size();
    const auto intero = [&](qsizetype i) {
        const QChar c = testo.at(i);
        if (c.isHighSurrogate())
            return i + 1 < n && testo.at(i + 1).isLowSurrogate();
        if (c.isLowSurrogate())
            return i > 0 && testo.at(i - 1).isHighSurrogate();
        return true;
    };
    qsizetype i = 0;
    while (i < n && intero(i))
        ++i;
    if (i == n)
        return testo;
    QString r = testo.left(i);
    for (; i < n; ++i)
        if (intero(i))
            r.append(testo.at(i));
    return r;
}
