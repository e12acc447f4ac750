// SPDX-License-Identifier: LicenseRef-Proprietary
#include "control/Contatti.h"

#include "common/Definizioni.h"
#include "common/Singleton.h"
#include "control/Pratiche.h"
#include "database/ResolverGenerico.h"
#include "objects/Soggetto.h"

namespace {
// "surname name"; a missing first name (NULL from a bundle or the desktop
// program) must not make the whole text NULL and hide the contact.
const QString COGNOME_NOME = QStringLiteral("(IFNULL(cognome, '') || ' ' || IFNULL(nome, ''))");
} // namespace

Contatti &Contatti::getInstance()
{
    return Singleton<Contatti>::get();
}

void Contatti::resetPerTest()
{
    if (!Singleton<Contatti>::esiste())
        return;
    // In place: whoever holds the instance keeps a valid one.
    Contatti &c = getInstance();
    c.m_contatti = ListaDBObject::crea();
    emit c.contattiChanged();
}

QString Contatti::queryTutti()
{
    return QStringLiteral("SELECT id, cognome, nome FROM ") + Definizioni::TABELLASOGGETTI
           + QStringLiteral(" ORDER BY cognome COLLATE NOCASE, nome COLLATE NOCASE");
}

QString Contatti::queryRicerca()
{
    return QStringLiteral("SELECT id, cognome, nome FROM ") + Definizioni::TABELLASOGGETTI + QStringLiteral(" WHERE ")
           + COGNOME_NOME + QStringLiteral(" LIKE ? ORDER BY ") + COGNOME_NOME + QStringLiteral(" COLLATE NOCASE");
}

std::shared_ptr<ListaDBObject> Contatti::getContatti(const QString &testo)
{
    ResolverGenerico &resolver = ResolverGenerico::getInstance();
    const ListaOggetti righe =
        testo.isEmpty() ? resolver.getListaQuerySync(queryTutti(), Definizioni::SOGGETTODESCRIPTOR)
                        : resolver.getListaQuerySync(queryRicerca(), Definizioni::SOGGETTODESCRIPTOR, nullptr,
                                                     {Pratiche::modello(testo)});
    Contatti &c = getInstance();
    c.m_contatti = ListaDBObject::crea(righe);
    emit c.contattiChanged();
    return c.m_contatti;
}

std::shared_ptr<Soggetto> Contatti::getFromId(const QString &id)
{
    if (id.isEmpty())
        return nullptr;
    return std::dynamic_pointer_cast<Soggetto>(ResolverGenerico::getInstance().getOggetto(id, Definizioni::SOGGETTO));
}

std::shared_ptr<ListaDBObject> Contatti::contatti()
{
    return getInstance().m_contatti;
}
