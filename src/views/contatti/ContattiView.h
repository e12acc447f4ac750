// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "common/TipiQml.h"

#include "objects/ListaDBObject.h"
#include "views/common/Schermata.h"

#include <QString>
#include <QUrl>
#include <memory>

// The contact list: light rows (id and name) filtered by name, the opening
// of a contact and the start of a new one. In pick mode of ContattoSelector
// it is the party picker of the case file.
class ContattiView : public Schermata
{
    Q_OBJECT
    QML_ELEMENT
    ORVAN_DAL_CPP
    Q_PROPERTY(ListaDBObject *contatti READ getModelloContatti NOTIFY contattiCambiati)
    // The text of the last search, not the live content of the field.
    Q_PROPERTY(QString testo READ getTesto NOTIFY contattiCambiati)
    // Decided once, when the screen is made: the placeholder replaces the list.
    Q_PROPERTY(bool listaVuota READ isListaVuota NOTIFY listaVuotaCambiata)
    Q_PROPERTY(QUrl iconaNuovo READ getIconaNuovo CONSTANT)
    Q_PROPERTY(QUrl iconaCerca READ getIconaCerca CONSTANT)

public:
    static inline const QString TITOLO = QStringLiteral("Contatti");
    static inline const QString VUOTA_ICONA = QStringLiteral("nientecontatti");
    static inline const QString VUOTA_TESTO1 = QStringLiteral("Nessun contatto");
    static inline const QString VUOTA_ICONA_PICCOLA = QStringLiteral("plusgrigio");
    static inline const QString VUOTA_TESTO2 =
        QStringLiteral("Premi il pulsante + in alto a destra per inserirne uno nuovo!");

    explicit ContattiView(QObject *parent = nullptr);

    void inizializza() override;
    bool tastoIndietro() override;

    [[nodiscard]] ListaDBObject *getModelloContatti() const { return m_contatti.get(); }
    [[nodiscard]] std::shared_ptr<ListaDBObject> getContatti() const { return m_contatti; }
    [[nodiscard]] QString getTesto() const { return m_testo; }
    [[nodiscard]] bool isListaVuota() const { return m_listaVuota; }
    [[nodiscard]] static QUrl getIconaNuovo();
    [[nodiscard]] static QUrl getIconaCerca();

    // The search button: the field's text becomes the filter.
    Q_INVOKABLE void cerca(const QString &testo);
    // Every change of the field's text; it filters at once except on iOS.
    Q_INVOKABLE void testoModificato(const QString &testo);
    Q_INVOKABLE void nuovo();
    Q_INVOKABLE void apri(int indice);
    // The back button and the hardware Back key.
    Q_INVOKABLE void esci();

signals:
    void contattiCambiati();
    void listaVuotaCambiata();

private:
    void carica();

    std::shared_ptr<ListaDBObject> m_contatti;
    QString m_testo;
    bool m_listaVuota = false;
};
