// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include <QString>
#include <QStringList>

// The names of the statistics pages. Two are prefixes completed with a word of
// a fixed vocabulary, through paginaTipoAppuntamento and paginaClassePratica.
class Stats
{
public:
    static inline const QString APERTURA_PROGRAMMA = QStringLiteral("programma/apertura");
    static inline const QString USCITA = QStringLiteral("programma/uscita");
    static inline const QString LOGIN = QStringLiteral("programma/login");
    static inline const QString AGENDA = QStringLiteral("agenda/apertura");
    static inline const QString AGENDA_MESE = QStringLiteral("agenda/mese");
    static inline const QString AGENDA_ELENCO = QStringLiteral("agenda/elenco");
    static inline const QString NUOVO_APPUNTAMENTO = QStringLiteral("agenda/nuovo_appuntamento");
    static inline const QString TIPO_APPUNTAMENTO = QStringLiteral("agenda/tipo_appuntamento/");
    static inline const QString ASSOCIA_PRATICA = QStringLiteral("agenda/associa_pratica_ad_appuntamento");
    static inline const QString ASSOCIA_LUOGO = QStringLiteral("agenda/associa_luogo_ad_appuntamento");
    static inline const QString RINVIA = QStringLiteral("agenda/rinvia_appuntamento");
    static inline const QString CONTATTI = QStringLiteral("contatti/contatti_apertura");
    static inline const QString NUOVO_CONTATTO = QStringLiteral("contatti/nuovo_contatto");
    static inline const QString CHIAMA_CONTATTO = QStringLiteral("contatti/chiama_contatto");
    static inline const QString SMS_CONTATTO = QStringLiteral("contatti/sms_contatto");
    static inline const QString MAIL_CONTATTO = QStringLiteral("contatti/mail_contatto");
    static inline const QString PRATICHE = QStringLiteral("pratica/apertura");
    static inline const QString NUOVA_PRATICA = QStringLiteral("pratica/nuova_pratica");
    static inline const QString CLASSE_PRATICA = QStringLiteral("pratica/classe/");
    static inline const QString NUOVA_FASE = QStringLiteral("pratica/nuova_fase");
    static inline const QString NUOVO_EVENTO = QStringLiteral("pratica/nuovo_evento");
    static inline const QString AGGIUNGI_CONTATTO_PRATICA = QStringLiteral("pratica/aggiungi_contatto");
    static inline const QString RICERCA = QStringLiteral("ricerca/apertura");
    static inline const QString RICERCA_RICERCA = QStringLiteral("ricerca/ricerca");
    static inline const QString CONTRIBUTO_UNIFICATO = QStringLiteral("calcoli/contributo_unificato");
    static inline const QString TARIFFE_2014 = QStringLiteral("calcoli/tariffe_2014");
    static inline const QString NOTE = QStringLiteral("note/apertura");
    static inline const QString NUOVA_NOTA = QStringLiteral("note/nuova_nota");
    static inline const QString SYNC = QStringLiteral("sync/apertura");
    static inline const QString SINCRONIZZA = QStringLiteral("sync/sincronizza");
    static inline const QString CIFRATURA = QStringLiteral("cifratura/apertura");
    static inline const QString CREA_PASSWORD = QStringLiteral("cifratura/crea_password");
    static inline const QString COMUNI = QStringLiteral("strumenti/comuni_apertura");
    static inline const QString TEMI = QStringLiteral("strumenti/temi_apertura");
    static inline const QString IMPOSTAZIONI = QStringLiteral("strumenti/impostazioni_apertura");
    static inline const QString BACKUP = QStringLiteral("strumenti/backup_apertura");
    static inline const QString IMPOSTAZIONI_VISTA_MENSILE = QStringLiteral("impostazioni/agenda/vista_mensile");
    static inline const QString IMPOSTAZIONI_VISTA_ELENCO = QStringLiteral("impostazioni/agenda/vista_elenco");
    static inline const QString IMPOSTAZIONI_COLORE_UDIENZE_MODIFICATO = QStringLiteral("impostazioni/agenda/colore_udienze");

    // The event types a page name may carry.
    static inline const QString TIPO_APPUNTAMENTO_APPUNTAMENTO = QStringLiteral("Appuntamento");
    static inline const QString TIPO_APPUNTAMENTO_UDIENZA = QStringLiteral("Udienza");
    static inline const QString TIPO_APPUNTAMENTO_ADEMPIMENTO = QStringLiteral("Adempimento");
    static inline const QString TIPO_APPUNTAMENTO_EVENTO_ESTERNO = QStringLiteral("Evento Esterno");
    static QStringList tipiAppuntamento();

    // The page of a chosen event type or case class. The word must be one of its
    // vocabulary (what the user types never leaves the device); otherwise the
    // empty text, which registra does not send.
    [[nodiscard]] static QString paginaTipoAppuntamento(const QString &tipo);
    [[nodiscard]] static QString paginaClassePratica(const QString &classe);

    // Every page constant, the two prefixes included.
    [[nodiscard]] static QStringList pagine();
    // Whether a page name is one of ours: a constant, or a prefix with a word of its vocabulary.
    [[nodiscard]] static bool isPaginaAmmessa(const QString &pagina);
};
