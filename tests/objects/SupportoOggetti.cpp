// SPDX-License-Identifier: LicenseRef-Proprietary
#include "SupportoOggetti.h"

#include "OperazioniPianificateOrvan.h"
#include "database/Resolver.h"
#include "eccezioni/EccezioneUtente.h"

#include <QDir>
#include <QFile>
#include <QtGlobal>

namespace SupportoOggetti {
void apriDatabase()
{
    OperazioniPianificateOrvan::getInstance().avvioApplicazione();
    Resolver::inizializza(QString());
}

QString messaggioDi(const std::function<void()> &f)
{
    try {
        f();
    } catch (const EccezioneUtente &e) {
        return e.getMessage();
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    }
    return QStringLiteral("<nessun errore>");
}

QDomDocument documento(const QString &xml)
{
    QDomDocument d;
    const auto esito = d.setContent(xml);
    if (!esito)
        qFatal("Fixture XML non valida: %s", qPrintable(xml));
    return d;
}

QStringList figli(const DBObject &oggetto)
{
    QDomDocument d;
    const QDomElement e = oggetto.toXML(d);
    QStringList nomi{e.tagName()};
    for (QDomElement f = e.firstChildElement(); !f.isNull(); f = f.nextSiblingElement())
        nomi.append(f.tagName());
    return nomi;
}

QString testoFiglio(const DBObject &oggetto, const QString &nome)
{
    QDomDocument d;
    const QDomElement f = oggetto.toXML(d).firstChildElement(nome);
    return f.isNull() ? QStringLiteral("<assente>") : f.text();
}

void installaAutorita(const QString &cartellaInstallazione)
{
    const QString origine = QStringLiteral(ORVAN_TABELLE_DIR "/autorita.sqlite");
    const QString destinazione = cartellaInstallazione + QStringLiteral("/tabelle/autorita.sqlite");
    QDir().mkpath(cartellaInstallazione + QStringLiteral("/tabelle"));
    QFile::remove(destinazione);
    if (!QFile::copy(origine, destinazione))
        qFatal("Tabella delle autorità non costruita: %s", qPrintable(origine));
}
} // namespace SupportoOggetti
