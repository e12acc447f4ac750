// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "common/TipiQml.h"

#include "control/Contributo.h"
#include "views/common/CalloutModal.h"
#include "views/common/Schermata.h"

#include <QList>
#include <QStringList>

// The court filing fee calculator: class, detail and value bracket picked
// in three drop-down lists, the variations ticked, the fee on request.
class ContributoUnificatoView : public Schermata
{
    Q_OBJECT
    QML_ELEMENT
    ORVAN_DAL_CPP
    Q_PROPERTY(QStringList classi READ getClassi NOTIFY sceltaCambiata)
    Q_PROPERTY(QString classeSelezionata READ getClasseSelezionata NOTIFY sceltaCambiata)
    Q_PROPERTY(QStringList dettagli READ getDettagli NOTIFY sceltaCambiata)
    Q_PROPERTY(QString dettaglioSelezionato READ getDettaglioSelezionato NOTIFY sceltaCambiata)
    Q_PROPERTY(QStringList valori READ getValori NOTIFY sceltaCambiata)
    Q_PROPERTY(QString valoreSelezionato READ getValoreSelezionato NOTIFY sceltaCambiata)
    // calloutValori is disabled when its list holds exactly one bracket.
    Q_PROPERTY(bool valoriAbilitati READ isValoriAbilitati NOTIFY sceltaCambiata)
    // The check boxes' labels and ticks, in creation order.
    Q_PROPERTY(QStringList variazioni READ getVariazioni NOTIFY variazioniCambiate)
    Q_PROPERTY(QList<bool> spunte READ getSpunte NOTIFY variazioniCambiate)
    Q_PROPERTY(QString risultato READ getRisultato NOTIFY risultatoCambiato)
    Q_PROPERTY(CalloutModal *calloutClasse READ getCalloutClasse CONSTANT)
    Q_PROPERTY(CalloutModal *calloutDettagli READ getCalloutDettagli CONSTANT)
    Q_PROPERTY(CalloutModal *calloutValori READ getCalloutValori CONSTANT)

public:
    static inline const QString TITOLO = QStringLiteral("Contributo Unificato");

    explicit ContributoUnificatoView(QObject *parent = nullptr);

    void inizializza() override;
    void creazioneCompletata() override;

    [[nodiscard]] QStringList getClassi() const { return m_classi; }
    [[nodiscard]] QString getClasseSelezionata() const { return m_classeSelezionata; }
    [[nodiscard]] QStringList getDettagli() const { return m_dettagli; }
    [[nodiscard]] QString getDettaglioSelezionato() const { return m_dettaglioSelezionato; }
    [[nodiscard]] QStringList getValori() const { return m_valori; }
    [[nodiscard]] QString getValoreSelezionato() const { return m_valoreSelezionato; }
    [[nodiscard]] bool isValoriAbilitati() const { return m_valori.size() != 1; }
    [[nodiscard]] QStringList getVariazioni() const;
    [[nodiscard]] QList<bool> getSpunte() const { return m_spunte; }
    [[nodiscard]] QString getRisultato() const { return m_risultato; }
    [[nodiscard]] CalloutModal *getCalloutClasse() const { return m_calloutClasse; }
    [[nodiscard]] CalloutModal *getCalloutDettagli() const { return m_calloutDettagli; }
    [[nodiscard]] CalloutModal *getCalloutValori() const { return m_calloutValori; }

    // A pick in listaClassi, listaDettagli, listaValori by row index.
    Q_INVOKABLE void scegliClasse(int indice);
    Q_INVOKABLE void scegliDettaglio(int indice);
    Q_INVOKABLE void scegliValore(int indice);
    // A check box ticked or unticked: nothing else changes.
    Q_INVOKABLE void spunta(int indice, bool spuntata);
    // btnCalcola.
    Q_INVOKABLE void calcola();

signals:
    void sceltaCambiata();
    void variazioniCambiate();
    void risultatoCambiato();

private:
    void inizializzaDettagli();
    void inizializzaValori();
    void setRisultato(const QString &testo);

    QStringList m_classi;
    QString m_classeSelezionata;
    QStringList m_dettagli;
    QString m_dettaglioSelezionato;
    QStringList m_valori;
    QString m_valoreSelezionato;
    ListaRiduzioni m_checkboxes;
    QList<bool> m_spunte;
    QString m_risultato;
    CalloutModal *m_calloutClasse;
    CalloutModal *m_calloutDettagli;
    CalloutModal *m_calloutValori;
};
