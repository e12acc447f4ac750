// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "common/TipiQml.h"

#include "control/Tariffa2014.h"
#include "views/common/CalloutModal.h"
#include "views/common/Schermata.h"

#include <QStringList>
#include <QVariantList>

// The 2014 fee tariff: class, kind of proceeding and value bracket picked in
// three drop-down lists; picking a bracket lists its phases and expenses.
class TariffeView : public Schermata
{
    Q_OBJECT
    QML_ELEMENT
    ORVAN_DAL_CPP
    Q_PROPERTY(QStringList classi READ getClassi CONSTANT)
    Q_PROPERTY(QString classeSelezionata READ getClasseSelezionata NOTIFY sceltaCambiata)
    Q_PROPERTY(QStringList descrizioni READ getDescrizioni NOTIFY sceltaCambiata)
    Q_PROPERTY(QString descrizioneSelezionata READ getDescrizioneSelezionata NOTIFY sceltaCambiata)
    // The brackets by their labels.
    Q_PROPERTY(QStringList scaglioni READ getEtichetteScaglioni NOTIFY sceltaCambiata)
    Q_PROPERTY(QString scaglioneSelezionato READ getEtichettaScaglione NOTIFY sceltaCambiata)
    // The phase list's rows: "testo" (the phase) and "messaggio" (its amounts).
    Q_PROPERTY(QVariantList fasi READ getRigheFasi NOTIFY fasiCambiate)
    Q_PROPERTY(CalloutModal *calloutClasse READ getCalloutClasse CONSTANT)
    Q_PROPERTY(CalloutModal *calloutDescrizioni READ getCalloutDescrizioni CONSTANT)
    Q_PROPERTY(CalloutModal *calloutScaglioni READ getCalloutScaglioni CONSTANT)

public:
    static inline const QString TITOLO = QStringLiteral("Tariffe 2014");

    explicit TariffeView(QObject *parent = nullptr);

    void inizializza() override;

    [[nodiscard]] QStringList getClassi() const { return m_classi; }
    [[nodiscard]] QString getClasseSelezionata() const { return m_classeSelezionata; }
    [[nodiscard]] QStringList getDescrizioni() const { return m_descrizioni; }
    [[nodiscard]] QString getDescrizioneSelezionata() const { return m_descrizioneSelezionata; }
    [[nodiscard]] QStringList getEtichetteScaglioni() const;
    [[nodiscard]] std::shared_ptr<Tariffa2014> getScaglioneSelezionato() const { return m_scaglioneSelezionato; }
    // The label of a bracket row, as listaScaglioni and calloutScaglioni show it.
    [[nodiscard]] static QString getLabel(const Tariffa2014 &scaglione) { return scaglione.getDescrizioneScaglione(); }
    [[nodiscard]] QString getEtichettaScaglione() const;
    [[nodiscard]] const ListaFasi &getFasi() const { return m_fasi; }
    [[nodiscard]] QVariantList getRigheFasi() const;
    [[nodiscard]] CalloutModal *getCalloutClasse() const { return m_calloutClasse; }
    [[nodiscard]] CalloutModal *getCalloutDescrizioni() const { return m_calloutDescrizioni; }
    [[nodiscard]] CalloutModal *getCalloutScaglioni() const { return m_calloutScaglioni; }

    Q_INVOKABLE void scegliClasse(int indice);
    Q_INVOKABLE void scegliDescrizione(int indice);
    Q_INVOKABLE void scegliScaglione(int indice);

signals:
    void sceltaCambiata();
    void fasiCambiate();

private:
    void inizializzaDescrizioni();
    void inizializzaScaglioni();
    void resetRisultato();

    QStringList m_classi;
    QString m_classeSelezionata;
    QStringList m_descrizioni;
    QString m_descrizioneSelezionata;
    QList<std::shared_ptr<Tariffa2014>> m_scaglioni;
    std::shared_ptr<Tariffa2014> m_scaglioneSelezionato;
    ListaFasi m_fasi;
    CalloutModal *m_calloutClasse;
    CalloutModal *m_calloutDescrizioni;
    CalloutModal *m_calloutScaglioni;
};
