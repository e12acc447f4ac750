// SPDX-License-Identifier: LicenseRef-Proprietary
#include "database/GeneratoreChiavi.h"

#include <QCryptographicHash>
#include <QPasswordDigestor>

namespace {
// Fixed and not secret: it only keeps these keys apart from any other use of
// the same password with the same function.
constexpr char SALE_PORTABILE[] = "Orvan/chiave-database/portabile/1";

QByteArray deriva(const QString &password, const QByteArray &sale)
{
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUtf8(), sale,
                                              GeneratoreChiavi::ITERAZIONI, GeneratoreChiavi::LUNGHEZZA_CHIAVE);
}
} // namespace

QByteArray GeneratoreChiavi::chiave(const QString &password)
{
    return deriva(password, QByteArray(SALE_PORTABILE));
}

QByteArray GeneratoreChiavi::chiaveVecchia(const QString &password, const QString &sale)
{
    return deriva(password, sale.toUtf8());
}

bool GeneratoreChiavi::isPasswordForte(const QString &password)
{
    if (password.size() < 8)
        return false;
    bool minuscola = false;
    bool maiuscola = false;
    bool cifra = false;
    bool altro = false;
    for (const QChar c : password) {
        if (c.isLower())
            minuscola = true;
        else if (c.isUpper())
            maiuscola = true;
        else if (c.isDigit())
            cifra = true;
        else
            altro = true;
    }
    return int(minuscola) + int(maiuscola) + int(cifra) + int(altro) >= 3;
}
