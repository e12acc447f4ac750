// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "common/TipiQml.h"

#include "views/common/SchermataLista.h"

#include <QString>
#include <QUrl>

// The base of the list screens with a filter field: the field filters as it
// changes except on iOS, where only the search button does; the back button
// and the Back key run the screen's own exit.
class SchermataFiltro : public SchermataLista
{
    Q_OBJECT
    QML_ELEMENT
    ORVAN_DAL_CPP
    Q_PROPERTY(QUrl iconaCerca READ getIconaCerca CONSTANT)

public:
    using SchermataLista::SchermataLista;

    bool tastoIndietro() override;
    void indietro() override { esci(); }

    [[nodiscard]] static QUrl getIconaCerca();

    // The search button: the field's text becomes the filter.
    Q_INVOKABLE virtual void cerca(const QString &testo) { Q_UNUSED(testo) }
    // Every change of the field's text.
    Q_INVOKABLE void testoModificato(const QString &testo);
    // The exit: the back button and the hardware Back key.
    Q_INVOKABLE virtual void esci() { chiudiSchermata(); }
};
