// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "common/DefinizioniCommon.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class DBObject;

// The registry of the system's constants: type codes, table names, preference
// keys with their defaults, vocabularies, and the record factory.
class Definizioni : public DefinizioniCommon
{
public:
    // Entity type codes.
    static constexpr int ANNOTAZIONE = 0;
    static constexpr int SOGGETTO = 1;
    static constexpr int COMUNE = 2;
    static constexpr int PRATICA = 3;
    static constexpr int APPUNTAMENTO = 7;
    static constexpr int FASE = 11;
    static constexpr int SOGGETTOPRATICA = 12;
    static constexpr int AUTORITA = 13;
    static constexpr int TIPOFASE = 18;
    static constexpr int VEICOLO = 22;
    static constexpr int VEICOLOPRATICA = 23;
    static constexpr int COMPAGNIA = 24;
    static constexpr int PRATICAINFORTUNISTICA = 26;
    static constexpr int RICARICA = 200;
    static constexpr int SOGGETTODESCRIPTOR = 201;
    static constexpr int ELEMENTOCOERENZA = 202;
    static constexpr int DANNOTABELLA = 301;
    static constexpr int DANNOBIOLOGICO = 302;
    static constexpr int CONTRIBUTOUNIFICATO = 303;
    static constexpr int CONTRIBUTORIDUZIONE = 304;
    static constexpr int TARIFFA2014 = 305;
    static constexpr int TARIFFA2014VARIAZIONE = 306;

    // Table names.
    static inline const QString TABELLAANNOTAZIONI = QStringLiteral("annotazioni");
    static inline const QString TABELLASOGGETTI = QStringLiteral("soggetti");
    static inline const QString TABELLACOMUNI = QStringLiteral("comuni");
    static inline const QString TABELLAPRATICHE = QStringLiteral("pratiche");
    static inline const QString TABELLAAPPUNTAMENTI = QStringLiteral("appuntamenti");
    static inline const QString TABELLAFASI = QStringLiteral("fasi");
    static inline const QString TABELLASOGGETTIPRATICHE = QStringLiteral("soggettipratiche");
    static inline const QString TABELLAVEICOLI = QStringLiteral("veicoli");
    static inline const QString TABELLAVEICOLIPRATICHE = QStringLiteral("veicolipratiche");
    static inline const QString TABELLACOMPAGNIE = QStringLiteral("compagnie");
    static inline const QString TABELLAPRATICHEINFORTUNISTICA = QStringLiteral("praticheinfortunistica");

    // Preference keys and defaults.
    static inline const QString VISUALIZZA_VISTA_MENSILE = QStringLiteral("Visualizza vista mensile");
    static constexpr bool VISUALIZZA_VISTA_MENSILE_DEFAULT = true;
    static inline const QString VISUALIZZA_UDIENZE_SEPARATE = QStringLiteral("Udienze Separate");
    static constexpr bool VISUALIZZA_UDIENZE_SEPARATE_DEFAULT = true;
    static inline const QString COLORE_UDIENZE = QStringLiteral("Colore Udienze");
    static constexpr quint32 COLORE_UDIENZE_DEFAULT = 0xFF1F1F; // COLOR_RED of the theme
    static inline const QString VISUALIZZA_ORA_INIZIO = QStringLiteral("Visualizza Ora Inizio");
    static constexpr bool VISUALIZZA_ORA_INIZIO_DEFAULT = true;
    static inline const QString VISUALIZZA_ORA_FINE = QStringLiteral("Visualizza Ora Fine");
    static constexpr bool VISUALIZZA_ORA_FINE_DEFAULT = true;
    static inline const QString VISUALIZZA_TIPO_EVENTO = QStringLiteral("Visualizza Tipo Evento");
    static constexpr bool VISUALIZZA_TIPO_EVENTO_DEFAULT = true;
    static inline const QString VISUALIZZA_LUOGO = QStringLiteral("Visualizza Luogo");
    static constexpr bool VISUALIZZA_LUOGO_DEFAULT = true;
    static inline const QString ULTIMA_SINCRONIZZAZIONE = QStringLiteral("UltimaSync");
    static constexpr double ULTIMA_SINCRONIZZAZIONE_DEFAULT = 0;
    static inline const QString SOLO_MOBILE = QStringLiteral("Solo Mobile");
    static constexpr bool SOLO_MOBILE_DEFAULT = true;
    static inline const QString SOLO_PRATICHE_APERTE = QStringLiteral("Solo Pratiche Aperte");
    static constexpr bool SOLO_PRATICHE_APERTE_DEFAULT = true;
    static inline const QString ORDINAMENTO_PRATICHE = QStringLiteral("Ordinamento Pratiche");
    static inline const QString EULA_ACCETTATO = QStringLiteral("Eula Accettato");
    static constexpr bool EULA_ACCETTATO_DEFAULT = false;
    static inline const QString EULA2_ACCETTATO = QStringLiteral("Eula 2 Accettato");
    static constexpr bool EULA2_ACCETTATO_DEFAULT = false;

    // Case states, in list order.
    static inline const QString STATOAPERTA = QStringLiteral("Aperta");
    static inline const QString STATOADEMPIMENTI = QStringLiteral("Adempimenti");
    static inline const QString STATOUDIENZA = QStringLiteral("Att.Udienza");
    static inline const QString STATOSENTENZA = QStringLiteral("Att.Sentenza");
    static inline const QString STATOMOTIVAZIONI = QStringLiteral("Att.Motivazioni");
    static inline const QString STATOPARCELLA = QStringLiteral("Parcella");
    static inline const QString STATOPAGAMENTO = QStringLiteral("Pagamento");
    static inline const QString STATOCHIUDERE = QStringLiteral("Da chiudere");
    static inline const QString STATOCHIUSA = QStringLiteral("Chiusa");

    // Case classes, in list order, and the one no list offers.
    static inline const QString CLASSECIVILE = QStringLiteral("Civile");
    static inline const QString CLASSEPENALE = QStringLiteral("Penale");
    static inline const QString CLASSEINFORTUNISTICA = QStringLiteral("Infortunistica");
    static inline const QString CLASSETRIBUTARIO = QStringLiteral("Tributario");
    static inline const QString CLASSEAMMINISTRATIVO = QStringLiteral("Amministrativo");
    static inline const QString CLASSECONTABILE = QStringLiteral("Contabile");
    static inline const QString CLASSEGENERALE = QStringLiteral("Generale");

    // Party roles, in list order.
    static inline const QString RUOLOSOGGETTOCLIENTE = QStringLiteral("Cliente");
    static inline const QString RUOLOSOGGETTOCONTROPARTE = QStringLiteral("Controparte");
    static inline const QString RUOLOSOGGETTOCONSULENTE = QStringLiteral("Consulente");
    static inline const QString RUOLOSOGGETTOTERZO = QStringLiteral("Terzo");
    static inline const QString RUOLOSOGGETTOAVVOCATO = QStringLiteral("Avvocato");
    static inline const QString RUOLOSOGGETTOAUTORITA = QStringLiteral("Autorità");

    // Case-file sort orders; the chosen label is stored verbatim.
    static inline const QString ORDINA_ANNONUMERO = QStringLiteral("Anno/Numero");
    static inline const QString ORDINA_NUMERO = QStringLiteral("Numero");
    static inline const QString ORDINA_OGGETTO = QStringLiteral("Oggetto");
    static inline const QString ORDINA_STATO = QStringLiteral("Stato");
    static inline const QString ORDINAMENTO_PRATICHE_DEFAULT = ORDINA_ANNONUMERO;

    static QStringList statiPratiche();
    static QStringList classiPratiche();
    static QStringList ruoliSoggetti();
    static QStringList ordinamentiPratiche();

    static QString getTabella(int tipo);
    static int getTipo(const QString &tabella);
    static std::shared_ptr<DBObject> getNuovoOggetto(int tipo);
    static QString getDescrizione(int tipo);

    // The factory is a table that each record class fills for its own code
    // (objects/RegistroOggetti, run by the start-up).
    using Fabbrica = std::function<std::shared_ptr<DBObject>()>;
    // Makes n records in one allocation and appends them, the last first:
    // a list of thousands then costs its records one allocation per block,
    // not one each. The block goes with the last of its records.
    using FabbricaBlocco = std::function<void(std::size_t n, std::vector<std::shared_ptr<DBObject>> &uscita)>;
    static void registraTipo(int tipo, Fabbrica fabbrica, FabbricaBlocco blocco = {});
    // A record class under its code, both ways.
    template <class T>
    static void registraClasse(int tipo)
    {
        registraTipo(
            tipo, [] { return std::make_shared<T>(); },
            [](std::size_t n, std::vector<std::shared_ptr<DBObject>> &uscita) {
                // new[] undoes the records made when a later one throws.
                const std::shared_ptr<T[]> blocco(new T[n]);
                for (std::size_t i = n; i-- > 0;)
                    uscita.emplace_back(blocco, &blocco[i]);
            });
    }
    // The factory of the code, for a caller that makes many records of it.
    static Fabbrica getFabbrica(int tipo);
    // Its block factory; none for a class registered one at a time.
    static FabbricaBlocco getFabbricaBlocco(int tipo);
    static bool isFabbricabile(int tipo);
    static bool isRegistrato(int tipo);
    static void resetRegistroPerTest();
};
