// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "common/TipiQml.h"

#include "objects/ListaDBObject.h"

#include <QObject>
#include <QUrl>

class PraticaView;

// The case file's parties panel: the party links being edited (the list of
// PraticaUtil), the add button that picks a contact from the contact list,
// a row that opens its contact, and each row's delete button.
class ContattiPraticaView : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Fatto dalla schermata della pratica")
    Q_PROPERTY(ListaDBObject *lista READ getLista NOTIFY listaCambiata)
    // The rows' delete button: its icon and its side, from the density class.
    Q_PROPERTY(QUrl iconaElimina READ getIconaElimina CONSTANT)
    Q_PROPERTY(int sizeIcona READ getSizeIcona CONSTANT)

public:
    static inline const QString DOMANDA_RIMUOVI = QStringLiteral("rimuovo il soggetto dalla pratica?");
    static constexpr int PADDING = 5;
    static constexpr int DOUBLE_PADDING = 10;

    explicit ContattiPraticaView(PraticaView *schermata);

    void inizializza();
    [[nodiscard]] ListaDBObject *getLista() const;
    [[nodiscard]] static QUrl getIconaElimina();
    [[nodiscard]] static int getSizeIcona();
    // A row's text: the contact's role, surname and name; empty when the contact is gone.
    [[nodiscard]] static QString etichetta(const DBObject &link);

    Q_INVOKABLE void aggiungiHandler();
    Q_INVOKABLE void changingHandler(int indice);
    // The release on a row's delete button: asks, then removes the link.
    Q_INVOKABLE void richiestaEliminazione(int indice);

signals:
    void listaCambiata();

private:
    PraticaView *m_schermata;
};
