// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "common/TipiQml.h"

#include "objects/ListaDBObject.h"
#include "views/common/SchermataFiltro.h"

#include <QString>
#include <memory>

// The contact list: light rows (id and name) filtered by name, the opening
// of a contact and the start of a new one. In pick mode of ContattoSelector
// it is the party picker of the case file.
class ContattiView : public SchermataFiltro
{
    Q_OBJECT
    QML_ELEMENT
    ORVAN_DAL_CPP
    // The text of the last search, not the live content of the field.
    Q_PROPERTY(QString testo READ getTesto NOTIFY testoCambiato)

public:
    static inline const QString TITOLO = QStringLiteral("Contatti");
    // The placeholder of an empty list.
    static inline const Segnaposto VUOTA{
        .icona = QStringLiteral("nientecontatti"),
        .testo1 = QStringLiteral("Nessun contatto"),
        .iconaPiccola = QStringLiteral("plusgrigio"),
        .testo2 = QStringLiteral("Premi il pulsante + in alto a destra per inserirne uno nuovo!")};

    explicit ContattiView(QObject *parent = nullptr);

    void inizializza() override;

    [[nodiscard]] std::shared_ptr<ListaDBObject> getContatti() const { return righe(); }
    [[nodiscard]] QString getTesto() const { return m_testo; }

    void cerca(const QString &testo) override;
    Q_INVOKABLE void nuovo();
    Q_INVOKABLE void apri(int indice);
    void esci() override;

signals:
    void testoCambiato();

private:
    void carica();

    QString m_testo;
};
