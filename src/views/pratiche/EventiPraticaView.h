// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "common/TipiQml.h"

#include "objects/ListaDBObject.h"

#include <QObject>
#include <memory>

class Pratica;
class PraticaView;

// The case file's events panel: the case file's events (the list of
// PraticaUtil), one opened by a tap, and a new event for the case file.
class EventiPraticaView : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Fatto dalla schermata della pratica")
    Q_PROPERTY(ListaDBObject *lista READ getLista NOTIFY listaCambiata)

public:
    static inline const QString DOMANDA_SALVA =
        QStringLiteral("La pratica deve essere salvata prima, vuoi salvarla ora?");

    explicit EventiPraticaView(PraticaView *schermata);

    void setPratica(std::shared_ptr<Pratica> pratica) { m_pratica = std::move(pratica); }
    void inizializza();
    [[nodiscard]] ListaDBObject *getLista() const;
    // A row: start, category and place's city above, the description below.
    [[nodiscard]] static ListaDBObject::AspettoRiga aspetto(const DBObject &evento);

    Q_INVOKABLE void nuovoEventoClickHandler();
    Q_INVOKABLE void changingHandler(int indice);

signals:
    void listaCambiata();

private:
    void apriNuovoEvento();

    PraticaView *m_schermata;
    std::shared_ptr<Pratica> m_pratica;
};
