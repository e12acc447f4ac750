// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "common/TipiQml.h"

#include "views/common/Schermata.h"

#include <QString>
#include <QUrl>

// The base of the list screens with a filter field, a new button and an
// empty-list placeholder: the field filters as it changes except on iOS,
// where only the search button does; Back runs the screen's own exit.
class SchermataFiltro : public Schermata
{
    Q_OBJECT
    QML_ELEMENT
    ORVAN_DAL_CPP
    // Decided once, when the screen is made: the placeholder replaces the list.
    Q_PROPERTY(bool listaVuota READ isListaVuota NOTIFY listaVuotaCambiata)
    Q_PROPERTY(QUrl iconaNuovo READ getIconaNuovo CONSTANT)
    Q_PROPERTY(QUrl iconaCerca READ getIconaCerca CONSTANT)

public:
    using Schermata::Schermata;

    bool tastoIndietro() override;

    [[nodiscard]] bool isListaVuota() const { return m_listaVuota; }
    [[nodiscard]] static QUrl getIconaNuovo();
    [[nodiscard]] static QUrl getIconaCerca();

    // The search button: the field's text becomes the filter.
    Q_INVOKABLE virtual void cerca(const QString &testo) { Q_UNUSED(testo) }
    // Every change of the field's text.
    Q_INVOKABLE void testoModificato(const QString &testo);
    // The back button and the hardware Back key.
    Q_INVOKABLE virtual void esci() { chiudiSchermata(); }

signals:
    void listaVuotaCambiata();

protected:
    void setListaVuota(bool vuota);

private:
    bool m_listaVuota = false;
};
