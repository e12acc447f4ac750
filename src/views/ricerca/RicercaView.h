// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "common/TipiQml.h"

#include "objects/ListaDBObject.h"
#include "views/common/CalloutModal.h"
#include "views/common/Schermata.h"

#include <QString>
#include <QStringList>
#include <QUrl>
#include <memory>

// The global search: one text over events, case files and contacts, the
// hits of one category shown, and a hit opened in its own screen.
class RicercaView : public Schermata
{
    Q_OBJECT
    QML_ELEMENT
    ORVAN_DAL_CPP
    Q_PROPERTY(ListaDBObject *risultati READ getModelloRisultati CONSTANT)
    Q_PROPERTY(QStringList categorie READ getCategorie CONSTANT)
    // The row of the current choice in its drop-down (-1: none), which it opens on and marks.
    Q_PROPERTY(int indiceCategoria READ getIndiceCategoria NOTIFY categoriaCambiata)
    // The category button's label: the list the search shows.
    Q_PROPERTY(QString categoria READ getCategoria NOTIFY categoriaCambiata)
    Q_PROPERTY(CalloutModal *calloutCategorie READ getCalloutCategorie CONSTANT)
    Q_PROPERTY(QUrl iconaCerca READ getIconaCerca CONSTANT)

public:
    static inline const QString TITOLO = QStringLiteral("Ricerca");
    static inline const QString TUTTI = QStringLiteral("Tutti");
    static inline const QString EVENTI = QStringLiteral("Eventi");
    static inline const QString CONTATTI = QStringLiteral("Contatti");
    static inline const QString PRATICHE = QStringLiteral("Pratiche");

    explicit RicercaView(QObject *parent = nullptr);

    [[nodiscard]] ListaDBObject *getModelloRisultati() const { return m_risultati.get(); }
    [[nodiscard]] std::shared_ptr<ListaDBObject> getRisultati() const { return m_risultati; }
    [[nodiscard]] QStringList getCategorie() const { return {TUTTI, EVENTI, CONTATTI, PRATICHE}; }
    [[nodiscard]] QString getCategoria() const { return m_categoria; }
    [[nodiscard]] int getIndiceCategoria() const { return int(getCategorie().indexOf(m_categoria)); }
    [[nodiscard]] CalloutModal *getCalloutCategorie() const { return m_calloutCategorie; }
    [[nodiscard]] static QUrl getIconaCerca();

    // The search button: a search of the field's text.
    Q_INVOKABLE void cerca(const QString &testo);
    // Every change of the field's text; it searches at once except on iOS.
    Q_INVOKABLE void testoModificato(const QString &testo);
    Q_INVOKABLE void apriCategorie(QObject *ancora = nullptr);
    // A choice of the drop-down: the label changes and the search runs again.
    Q_INVOKABLE void scegliCategoria(int indice);
    Q_INVOKABLE void apri(int indice);

signals:
    void categoriaCambiata();

private:
    std::shared_ptr<ListaDBObject> m_risultati;
    QString m_categoria = TUTTI;
    // The search field's text, as it was last changed or searched.
    QString m_testo;
    CalloutModal *m_calloutCategorie;
};
