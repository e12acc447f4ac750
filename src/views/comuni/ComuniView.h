// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "common/TipiQml.h"

#include "objects/ListaDBObject.h"
#include "views/common/SchermataFiltro.h"

#include <QString>
#include <memory>

// The municipality list: the whole table filtered by city, the opening of
// a municipality in its editor and new municipalities. In pick mode of
// ComuneSelector it is the place picker of the contact, case-file and
// event screens.
class ComuniView : public SchermataFiltro
{
    Q_OBJECT
    QML_ELEMENT
    ORVAN_DAL_CPP

public:
    static inline const QString TITOLO = QStringLiteral("Comuni");
    // The placeholder of an empty list.
    static inline const Segnaposto VUOTA{
        .icona = QStringLiteral("nientecomuni"),
        .testo1 = QStringLiteral("Nessun comune"),
        .iconaPiccola = QStringLiteral("interrogativo"),
        .testo2 = QStringLiteral("Non è stato possibile caricare i comuni!")};

    explicit ComuniView(QObject *parent = nullptr);

    void inizializza() override;

    [[nodiscard]] std::shared_ptr<ListaDBObject> getComuni() const { return righe(); }

    void cerca(const QString &testo) override;
    Q_INVOKABLE void nuovo();
    Q_INVOKABLE void apri(int indice);
    void esci() override;

private:
    void carica(const QString &testo);
};
