// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "common/TipiQml.h"

#include "objects/ListaDBObject.h"
#include "views/common/CalloutModal.h"
#include "views/common/SchermataFiltro.h"

#include <QString>
#include <QStringList>
#include <memory>

// The case-file list: a text filter, four sort orders and the only-open
// filter (both kept as preferences), the opening of a case file and the
// start of a new one of a chosen class. In pick mode of PraticaSelector it
// is the case-file picker of the event screen.
class PraticheView : public SchermataFiltro
{
    Q_OBJECT
    QML_ELEMENT
    ORVAN_DAL_CPP
    Q_PROPERTY(QStringList classiPratiche READ getClassiPratiche CONSTANT)
    Q_PROPERTY(QStringList ordinamenti READ getOrdinamenti CONSTANT)
    Q_PROPERTY(bool soloAperte READ isSoloAperte NOTIFY soloAperteCambiato)
    Q_PROPERTY(QString campoOrdinamento READ getCampoOrdinamento NOTIFY campoOrdinamentoCambiato)
    // The choice shown as selected: the key, or "Oggetto" for an unknown one.
    Q_PROPERTY(QString sceltaOrdinamento READ getSceltaOrdinamento NOTIFY campoOrdinamentoCambiato)
    // The text of the last search, not the live content of the field.
    Q_PROPERTY(QString testo READ getTesto NOTIFY testoCambiato)
    Q_PROPERTY(bool seleziona READ isSeleziona CONSTANT)
    Q_PROPERTY(bool nuovoVisibile READ isNuovoVisibile CONSTANT)
    Q_PROPERTY(CalloutModal *calloutOrdinamento READ getCalloutOrdinamento CONSTANT)
    Q_PROPERTY(CalloutModal *calloutClassi READ getCalloutClassi CONSTANT)

public:
    static inline const QString TITOLO = QStringLiteral("Pratiche");
    static inline const QString TITOLO_SELEZIONE = QStringLiteral("Seleziona una pratica");
    // The placeholder of an empty list.
    static inline const Segnaposto VUOTA{
        .icona = QStringLiteral("nientepratiche"),
        .testo1 = QStringLiteral("Non ci sono pratiche"),
        .iconaPiccola = QStringLiteral("plusgrigio"),
        .testo2 = QStringLiteral("Premi il pulsante + in alto a destra per inserirne una nuova!")};

    explicit PraticheView(QObject *parent = nullptr);

    void inizializza() override;

    [[nodiscard]] std::shared_ptr<ListaDBObject> getPratiche() const { return righe(); }
    [[nodiscard]] QStringList getClassiPratiche() const { return m_classi; }
    [[nodiscard]] static QStringList getOrdinamenti();
    [[nodiscard]] bool isSoloAperte() const { return m_soloAperte; }
    [[nodiscard]] QString getCampoOrdinamento() const { return m_campoOrdinamento; }
    [[nodiscard]] QString getSceltaOrdinamento() const;
    [[nodiscard]] QString getTesto() const { return m_testo; }
    [[nodiscard]] bool isSeleziona() const { return m_seleziona; }
    [[nodiscard]] bool isNuovoVisibile() const { return !m_seleziona; }
    [[nodiscard]] CalloutModal *getCalloutOrdinamento() const { return m_calloutOrdinamento; }
    [[nodiscard]] CalloutModal *getCalloutClassi() const { return m_calloutClassi; }

    void caricaPratiche();
    void cerca(const QString &testo) override;
    // A sort choice, by its caption (the key it stores).
    Q_INVOKABLE void ordina(const QString &chiave);
    Q_INVOKABLE void impostaSoloAperte(bool soloAperte);
    Q_INVOKABLE void apriOrdinamento(QObject *ancora = nullptr);
    Q_INVOKABLE void nuovo(QObject *ancora = nullptr);
    Q_INVOKABLE void scegliClasse(int indice);
    Q_INVOKABLE void apri(int indice);
    // The hardware Back key.
    void esci() override;
    // The action bar's back button pops the list and leaves pick mode as it is.
    void indietro() override { Schermata::indietro(); }

signals:
    void soloAperteCambiato();
    void campoOrdinamentoCambiato();
    void testoCambiato();

private:
    QStringList m_classi;
    QString m_campoOrdinamento;
    QString m_testo;
    bool m_soloAperte = true;
    bool m_seleziona = false;
    CalloutModal *m_calloutOrdinamento;
    CalloutModal *m_calloutClassi;
};
