// SPDX-License-Identifier: LicenseRef-Proprietary
#include "control/FunzioniNative.h"

#include "common/Log.h"
#include "common/Singleton.h"
#include "eccezioni/EccezioneUtente.h"
#include "eccezioni/GestoreEccezioni.h"

#include <QDesktopServices>
#include <QStringList>
#include <QSysInfo>
#include <QUrl>

namespace {
struct Attivo
{
    bool attivo = false;
};

bool &statoAttivo()
{
    return Singleton<Attivo>::get().attivo;
}

bool sistemaMobile()
{
    const QString os = QSysInfo::productType();
    return os == QLatin1String("android") || os == QLatin1String("ios");
}

// The schemes of the app's own hand-overs (geo: for a map); an address
// from a record must never open a local file or run a script.
bool schemaAmmesso(const QString &schema)
{
    static const QStringList ammessi{QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("tel"),
                                     QStringLiteral("sms"),  QStringLiteral("mailto"), QStringLiteral("geo")};
    return ammessi.contains(schema);
}

QString codifica(const QString &testo, const QByteArray &lasciati)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(testo, lasciati));
}
} // namespace

void FunzioniNative::telefona(const QString &numero)
{
    inviaRichiesta(TEL + codifica(numero, "+*"));
}

void FunzioniNative::sms(const QString &numero)
{
    inviaRichiesta(SMS + codifica(numero, "+*"));
}

void FunzioniNative::email(const QString &indirizzo)
{
    inviaRichiesta(MAILTO + codifica(indirizzo, "@+"));
}

void FunzioniNative::aprisito(const QString &sito)
{
    inviaRichiesta(HTTP + codifica(sito, ":/?#[]@!$&'()*+,;=%"));
}

void FunzioniNative::inviaRichiesta(const QString &indirizzo)
{
    const QUrl url(indirizzo);
    if (!url.isValid()) {
        qCDebug(logDispositivo).noquote() << "Indirizzo non valido:" << url.errorString();
        return;
    }
    if (!schemaAmmesso(url.scheme())) {
        qCDebug(logDispositivo).noquote() << "Schema non ammesso:" << url.scheme();
        return;
    }
    if (!QDesktopServices::openUrl(url))
        qCDebug(logDispositivo).noquote() << "Nessuna app ha aperto" << url.scheme();
}

void FunzioniNative::mantieniAttivo(bool attivo)
{
    GestoreEccezioni::proteggi([attivo] {
        if (!sistemaMobile())
            return;
        // Only the state is kept here: the desktop build has no mobile
        // power manager to ask, so the request itself is still to be wired.
        statoAttivo() = attivo;
        qCDebug(logDispositivo) << "Mantieni attivo:" << attivo;
    });
}

bool FunzioniNative::isMantieniAttivo()
{
    return sistemaMobile() && statoAttivo();
}
