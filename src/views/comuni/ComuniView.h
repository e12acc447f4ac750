// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "common/TipiQml.h"

#include "objects/ListaDBObject.h"
#include "views/common/Schermata.h"

#include <QString>
#include <QUrl>
#include <memory>

// The municipality list: the whole table filtered by city, the opening of
// a municipality in its editor and new municipalities. In pick mode of
// ComuneSelector it is the place picker of the contact, case-file and
// event screens.
class ComuniView : public Schermata
{
    Q_OBJECT
    QML_ELEMENT
    ORVAN_DAL_CPP
    Q_PROPERTY(ListaDBObject *comuni READ getModelloComuni NOTIFY comuniCambiati)
    // Decided once, when the screen is made: the placeholder replaces the list.
    Q_PROPERTY(bool listaVuota READ isListaVuota NOTIFY listaVuotaCambiata)
    Q_PROPERTY(QUrl iconaNuovo READ getIconaNuovo CONSTANT)
    Q_PROPERTY(QUrl iconaCerca READ getIconaCerca CONSTANT)

public:
    static inline const QString TITOLO = QStringLiteral("Comuni");
    static inline const QString VUOTA_ICONA = QStringLiteral("nientecomuni");
    static inline const QString VUOTA_TESTO1 = QStringLiteral("Nessun comune");
    static inline const QString VUOTA_ICONA_PICCOLA = QStringLiteral("interrogativo");
    static inline const QString VUOTA_TESTO2 = QStringLiteral("Non è stato possibile caricare i comuni!");

    explicit ComuniView(QObject *parent = nullptr);

    void inizializza() override;
    bool tastoIndietro() override;

    [[nodiscard]] ListaDBObject *getModelloComuni() const { return m_comuni.get(); }
    [[nodiscard]] std::shared_ptr<ListaDBObject> getComuni() const { return m_comuni; }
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
    void comuniCambiati();
    void listaVuotaCambiata();

private:
    void carica(const QString &testo);

    std::shared_ptr<ListaDBObject> m_comuni;
    bool m_listaVuota = false;
};
