// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "common/TipiQml.h"

#include "objects/ListaDBObject.h"
#include "views/common/CalloutModal.h"
#include "views/pratiche/CalloutNuovaFase.h"

#include <QDateTime>
#include <QObject>
#include <QStringList>
#include <memory>

class Autorita;
class Fase;
class Pratica;
class PraticaView;

// The case file's data panel: its own fields and one phase at a time, the
// phase being the selected one of PraticaUtil. It writes nothing to the
// database: salvaCampi copies the fields into the records.
class DatiPraticaView : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Fatto dalla schermata della pratica")
    Q_PROPERTY(QString numero READ getNumero WRITE setNumero NOTIFY campiCambiati)
    Q_PROPERTY(QString anno READ getAnno WRITE setAnno NOTIFY campiCambiati)
    Q_PROPERTY(QString serie READ getSerie WRITE setSerie NOTIFY campiCambiati)
    Q_PROPERTY(QString oggetto READ getOggetto WRITE setOggetto NOTIFY campiCambiati)
    Q_PROPERTY(QString classe READ getClasse NOTIFY campiCambiati)
    Q_PROPERTY(QString statoPratica READ getStatoPratica NOTIFY campiCambiati)
    Q_PROPERTY(QString dataCreazione READ getTestoDataCreazione NOTIFY campiCambiati)
    Q_PROPERTY(QString btnFase READ getTestoFase NOTIFY campiCambiati)
    Q_PROPERTY(QString dataInizioFase READ getTestoInizioFase NOTIFY campiCambiati)
    Q_PROPERTY(QString numeroRuolo READ getNumeroRuolo WRITE setNumeroRuolo NOTIFY campiCambiati)
    Q_PROPERTY(QString annoRuolo READ getAnnoRuolo WRITE setAnnoRuolo NOTIFY campiCambiati)
    Q_PROPERTY(QString autorita READ getTestoAutorita NOTIFY campiCambiati)
    Q_PROPERTY(QString luogoAutorita READ getLuogoAutorita NOTIFY campiCambiati)
    Q_PROPERTY(bool numeroModificabile READ isNumeroModificabile NOTIFY campiCambiati)
    Q_PROPERTY(bool faseSelezionata READ hasFaseSelezionata NOTIFY campiCambiati)
    Q_PROPERTY(bool eliminaFaseVisibile READ isEliminaFaseVisibile CONSTANT)
    Q_PROPERTY(QStringList stati READ getStati CONSTANT)
    Q_PROPERTY(int indiceStato READ getIndiceStato NOTIFY campiCambiati)
    Q_PROPERTY(ListaDBObject *fasi READ getModelloFasi NOTIFY campiCambiati)
    Q_PROPERTY(ListaDBObject *tipiAutorita READ getModelloAutorita CONSTANT)
    // The rows of the phases' and the authorities' drop-downs that show the
    // current choice (-1: none), which they open on and mark.
    Q_PROPERTY(int indiceFase READ getIndiceFase NOTIFY campiCambiati)
    Q_PROPERTY(int indiceAutorita READ getIndiceAutorita NOTIFY autoritaApertaCambiata)
    Q_PROPERTY(CalloutModal *calloutStati READ getCalloutStati CONSTANT)
    Q_PROPERTY(CalloutModal *calloutFasi READ getCalloutFasi CONSTANT)
    Q_PROPERTY(CalloutNuovaFase *calloutNuovaFase READ getCalloutNuovaFase CONSTANT)
    // The dates the two date pickers open on (none: the picker's own).
    Q_PROPERTY(QDateTime dataSelezionata READ getDataSelezionata NOTIFY campiCambiati)
    Q_PROPERTY(QDateTime inizioFase READ getInizioFase NOTIFY campiCambiati)
    // The authorities' drop-down is a plain one: it does not raise the open flag.
    Q_PROPERTY(bool autoritaAperta READ isAutoritaAperta NOTIFY autoritaApertaCambiata)
    // Where the new-phase picker points: the class field for the first phase.
    Q_PROPERTY(bool nuovaFaseSuClasse READ isNuovaFaseSuClasse NOTIFY campiCambiati)

public:
    static inline const QString PRIMA_FASE = QStringLiteral("Scegli la prima fase della pratica:");
    static inline const QString ALTRA_FASE = QStringLiteral("Scegli il tipo di fase:");
    static inline const QString UNICA_FASE = QStringLiteral("Non puoi eliminare l'unica fase.");
    static inline const QString DOMANDA_ELIMINA_FASE = QStringLiteral("Sei sicuro di voler eliminare la fase selezionata?");

    explicit DatiPraticaView(PraticaView *schermata);

    void setPratica(std::shared_ptr<Pratica> pratica) { m_pratica = std::move(pratica); }
    // When the screen builds it; the first-phase picker opens only with the panel in view.
    void inizializza(bool inVista);
    void riempiCampi();
    void salvaCampi();
    void setFaseSelezionata(std::shared_ptr<Fase> fase);

    [[nodiscard]] QString getNumero() const { return m_numero; }
    [[nodiscard]] QString getAnno() const { return m_anno; }
    [[nodiscard]] QString getSerie() const { return m_serie; }
    [[nodiscard]] QString getOggetto() const { return m_oggetto; }
    [[nodiscard]] QString getClasse() const { return m_classe; }
    [[nodiscard]] QString getStatoPratica() const { return m_stato; }
    [[nodiscard]] QString getTestoDataCreazione() const;
    [[nodiscard]] QDateTime getDataSelezionata() const { return m_dataSelezionata; }
    [[nodiscard]] QString getTestoFase() const;
    [[nodiscard]] QString getTestoInizioFase() const;
    [[nodiscard]] QDateTime getInizioFase() const { return m_inizioFase; }
    [[nodiscard]] QString getNumeroRuolo() const { return m_numeroRuolo; }
    [[nodiscard]] QString getAnnoRuolo() const { return m_annoRuolo; }
    [[nodiscard]] QString getTestoAutorita() const;
    [[nodiscard]] QString getLuogoAutorita() const { return m_luogo; }
    [[nodiscard]] bool isNumeroModificabile() const { return m_numeroModificabile; }
    [[nodiscard]] bool hasFaseSelezionata() const;
    [[nodiscard]] bool isEliminaFaseVisibile() const { return m_eliminaFaseVisibile; }
    [[nodiscard]] QStringList getStati() const { return m_stati; }
    [[nodiscard]] int getIndiceStato() const { return int(m_stati.indexOf(m_stato)); }
    [[nodiscard]] ListaDBObject *getModelloFasi() const;
    [[nodiscard]] ListaDBObject *getModelloAutorita() const { return m_autorita.get(); }
    [[nodiscard]] int getIndiceFase() const;
    [[nodiscard]] int getIndiceAutorita() const;
    [[nodiscard]] CalloutModal *getCalloutStati() const { return m_calloutStati; }
    [[nodiscard]] CalloutModal *getCalloutFasi() const { return m_calloutFasi; }
    [[nodiscard]] CalloutNuovaFase *getCalloutNuovaFase() const { return m_calloutNuovaFase; }
    [[nodiscard]] bool isAutoritaAperta() const { return m_autoritaAperta; }
    [[nodiscard]] bool isNuovaFaseSuClasse() const { return m_nuovaFaseSuClasse; }

    void setNumero(const QString &t);
    void setAnno(const QString &t);
    void setSerie(const QString &t);
    void setOggetto(const QString &t);
    void setNumeroRuolo(const QString &t);
    void setAnnoRuolo(const QString &t);

    // A field read as a whole number: blanks ignored, fraction dropped, 0 for junk.
    [[nodiscard]] static qint32 intero(const QString &testo);

    Q_INVOKABLE void nuovaFase();
    Q_INVOKABLE void scegliFase(QObject *ancora = nullptr);
    Q_INVOKABLE void sceltaFase(int indice);
    Q_INVOKABLE void eliminaFase();
    Q_INVOKABLE void apriStati(QObject *ancora = nullptr);
    Q_INVOKABLE void sceltaStato(int indice);
    // The date pickers' commits.
    Q_INVOKABLE void impostaDataCreazione(const QDateTime &data);
    Q_INVOKABLE void impostaInizioFase(const QDateTime &data);
    Q_INVOKABLE void apriAutorita();
    Q_INVOKABLE void sceltaAutorita(int indice);
    Q_INVOKABLE void chiudiAutorita();
    Q_INVOKABLE void selezioneLuogo();

signals:
    void campiCambiati();
    void autoritaApertaCambiata();
    // The input focus goes to the number field.
    void focusNumero();

private:
    void imposta(QString &campo, const QString &testo);
    void riempiFase();
    void salvaFase();
    void tipoScelto(bool commit, const QVariant &dati);

    PraticaView *m_schermata;
    std::shared_ptr<Pratica> m_pratica;
    std::shared_ptr<Autorita> m_autoritaSelezionata;
    // What the phase receives: its own authority until the user picks one, so
    // an authority the field could not show (no table, or not in it) stays.
    QString m_idAutorita = QStringLiteral("0");
    std::shared_ptr<ListaDBObject> m_autorita;
    QStringList m_stati;
    QString m_numero, m_anno, m_serie, m_oggetto, m_classe, m_stato;
    QString m_numeroRuolo, m_annoRuolo, m_luogo;
    QDateTime m_dataSelezionata;
    QDateTime m_inizioFase;
    CalloutModal *m_calloutStati;
    CalloutModal *m_calloutFasi;
    CalloutNuovaFase *m_calloutNuovaFase;
    bool m_numeroModificabile = true;
    bool m_eliminaFaseVisibile = true;
    bool m_autoritaAperta = false;
    bool m_nuovaFaseSuClasse = true;
};
