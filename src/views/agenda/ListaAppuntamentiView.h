// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "common/TipiQml.h"

#include "objects/ListaDBObject.h"
#include "views/common/SchermataLista.h"

#include <QDateTime>
#include <QString>
#include <memory>

// The agenda as a list: every event (no screen data) or the events that
// start on one calendar day (a date as screen data), with the day bar to
// step to the day before or after.
class ListaAppuntamentiView : public SchermataLista
{
    Q_OBJECT
    QML_ELEMENT
    ORVAN_DAL_CPP
    Q_PROPERTY(bool isListaCompleta READ isListaCompleta CONSTANT)
    Q_PROPERTY(bool demoVisibile READ isDemoVisibile NOTIFY caricata)
    // The day bar's label: weekday and date ("Lunedì 3 Marzo 2014").
    Q_PROPERTY(QString descrizione READ getDescrizione NOTIFY caricata)

public:
    // The placeholder of an empty list.
    static inline const Segnaposto VUOTA{
        .icona = QStringLiteral("nienteappuntamenti"),
        .testo1 = QStringLiteral("Non ci sono eventi"),
        .iconaPiccola = QStringLiteral("plusgrigio"),
        .testo2 = QStringLiteral("Premi il pulsante + in alto a destra per inserirne uno nuovo!")};

    explicit ListaAppuntamentiView(QObject *parent = nullptr);

    void inizializza() override;

    [[nodiscard]] std::shared_ptr<ListaDBObject> getAppuntamenti() const { return righe(); }
    [[nodiscard]] bool isListaCompleta() const { return m_listaCompleta; }
    [[nodiscard]] bool isDemoVisibile() const { return m_demoVisibile; }
    [[nodiscard]] QString getDescrizione() const { return m_descrizione; }
    [[nodiscard]] QDateTime getDataAttuale() const { return m_dataAttuale; }

    Q_INVOKABLE void caricaGiorni();
    Q_INVOKABLE void nuovoAppuntamento();
    // A row tap.
    Q_INVOKABLE void changingHandler(int indice);
    // The day bar, on a day list only: -1 the day before, +1 the day after.
    Q_INVOKABLE void cambiaVista(int passo);
    // A horizontal swipe: to the right (positive) the day before.
    Q_INVOKABLE void swipeHandler(int offsetX);
    Q_INVOKABLE void cambiaVistaMese();
    // A day list leaves with a fade, as the month grid opened it.
    void indietro() override;
    Q_INVOKABLE void richiediDemo();

signals:
    void caricata();

private:
    QDateTime m_dataAttuale;
    QString m_descrizione;
    bool m_listaCompleta = true;
    bool m_demoVisibile = true;
};
