// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "common/TipiQml.h"

#include "objects/ListaDBObject.h"
#include "views/common/Schermata.h"

#include <QString>
#include <QUrl>
#include <memory>

// The base of the list screens: the rows of one kind, a new button, and the
// placeholder that replaces the rows when the screen finds none. The
// placeholder's icons and texts are the screen's own constants, given once;
// the page shows them from here, so each text lives in one place.
class SchermataLista : public Schermata
{
    Q_OBJECT
    QML_ELEMENT
    ORVAN_DAL_CPP
    // One list for the screen's life: a load replaces its rows, not the list.
    Q_PROPERTY(ListaDBObject *righe READ getModelloRighe CONSTANT)
    // Decided once, when the screen is made: the placeholder replaces the list.
    Q_PROPERTY(bool listaVuota READ isListaVuota NOTIFY listaVuotaCambiata)
    Q_PROPERTY(QString vuotaIcona READ getVuotaIcona CONSTANT)
    Q_PROPERTY(QString vuotaTesto1 READ getVuotaTesto1 CONSTANT)
    Q_PROPERTY(QString vuotaIconaPiccola READ getVuotaIconaPiccola CONSTANT)
    Q_PROPERTY(QString vuotaTesto2 READ getVuotaTesto2 CONSTANT)
    Q_PROPERTY(QUrl iconaNuovo READ getIconaNuovo CONSTANT)

public:
    // What the placeholder shows: big icon, text, small icon, text.
    struct Segnaposto
    {
        QString icona;
        QString testo1;
        QString iconaPiccola;
        QString testo2;
    };

    explicit SchermataLista(QObject *parent = nullptr);

    [[nodiscard]] ListaDBObject *getModelloRighe() const { return m_righe.get(); }
    [[nodiscard]] bool isListaVuota() const { return m_listaVuota; }
    [[nodiscard]] QString getVuotaIcona() const { return m_segnaposto.icona; }
    [[nodiscard]] QString getVuotaTesto1() const { return m_segnaposto.testo1; }
    [[nodiscard]] QString getVuotaIconaPiccola() const { return m_segnaposto.iconaPiccola; }
    [[nodiscard]] QString getVuotaTesto2() const { return m_segnaposto.testo2; }
    [[nodiscard]] static QUrl getIconaNuovo();

signals:
    void listaVuotaCambiata();

protected:
    SchermataLista(Segnaposto segnaposto, QObject *parent);

    [[nodiscard]] const std::shared_ptr<ListaDBObject> &righe() const { return m_righe; }
    void setListaVuota(bool vuota);

private:
    std::shared_ptr<ListaDBObject> m_righe;
    Segnaposto m_segnaposto;
    bool m_listaVuota = false;
};
