// SPDX-License-Identifier: LicenseRef-Proprietary
#include "stats/Stats.h"

#include "common/Definizioni.h"

QStringList Stats::tipiAppuntamento()
{
    return {TIPO_APPUNTAMENTO_APPUNTAMENTO, TIPO_APPUNTAMENTO_UDIENZA, TIPO_APPUNTAMENTO_ADEMPIMENTO,
            TIPO_APPUNTAMENTO_EVENTO_ESTERNO};
}

QString Stats::paginaTipoAppuntamento(const QString &tipo)
{
    return tipiAppuntamento().contains(tipo) ? TIPO_APPUNTAMENTO + tipo : QString();
}

QString Stats::paginaClassePratica(const QString &classe)
{
    return Definizioni::classiPratiche().contains(classe) ? CLASSE_PRATICA + classe : QString();
}

QStringList Stats::pagine()
{
    return {APERTURA_PROGRAMMA, USCITA, LOGIN, AGENDA, AGENDA_MESE, AGENDA_ELENCO, NUOVO_APPUNTAMENTO,
            TIPO_APPUNTAMENTO, ASSOCIA_PRATICA, ASSOCIA_LUOGO, RINVIA, CONTATTI, NUOVO_CONTATTO,
            CHIAMA_CONTATTO, SMS_CONTATTO, MAIL_CONTATTO, PRATICHE, NUOVA_PRATICA, CLASSE_PRATICA,
            NUOVA_FASE, NUOVO_EVENTO, AGGIUNGI_CONTATTO_PRATICA, RICERCA, RICERCA_RICERCA,
            CONTRIBUTO_UNIFICATO, TARIFFE_2014, NOTE, NUOVA_NOTA, SYNC, SINCRONIZZA, CIFRATURA,
            CREA_PASSWORD, COMUNI, TEMI, IMPOSTAZIONI, BACKUP, IMPOSTAZIONI_VISTA_MENSILE,
            IMPOSTAZIONI_VISTA_ELENCO, IMPOSTAZIONI_COLORE_UDIENZE_MODIFICATO};
}

bool Stats::isPaginaAmmessa(const QString &pagina)
{
    if (pagina.isEmpty())
        return false;
    if (pagina.startsWith(TIPO_APPUNTAMENTO) && pagina.size() > TIPO_APPUNTAMENTO.size())
        return !paginaTipoAppuntamento(pagina.mid(TIPO_APPUNTAMENTO.size())).isEmpty();
    if (pagina.startsWith(CLASSE_PRATICA) && pagina.size() > CLASSE_PRATICA.size())
        return !paginaClassePratica(pagina.mid(CLASSE_PRATICA.size())).isEmpty();
    // A bare prefix is a page of its own too, as a screen may still record it.
    return pagine().contains(pagina);
}
