// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "common/TipiQml.h"

#include "objects/ListaDBObject.h"
#include "views/common/CalloutModal.h"

#include <QString>
#include <memory>

// The new-phase picker: the phase types of the open case file's class. It
// closes with commit and the chosen TipoFase; with no types for the class
// it closes at once, without commit.
class CalloutNuovaFase : public CalloutModal
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Fatto dal pannello dei dati della pratica")
    Q_PROPERTY(QString messaggio READ getMessaggio NOTIFY messaggioCambiato)
    Q_PROPERTY(ListaDBObject *tipiFase READ getModelloTipi CONSTANT)

public:
    explicit CalloutNuovaFase(QObject *parent = nullptr);

    void setMessaggio(const QString &testo);
    [[nodiscard]] QString getMessaggio() const { return m_messaggio; }
    [[nodiscard]] ListaDBObject *getModelloTipi() const { return m_tipi.get(); }
    [[nodiscard]] std::shared_ptr<ListaDBObject> getTipiFase() const { return m_tipi; }

    // Loads the types of the case file that PraticaSelector holds, then
    // opens modal on the control, or closes at once when there are none.
    Q_INVOKABLE void apri(QObject *ancora = nullptr);
    Q_INVOKABLE void scegli(int indice);

signals:
    void messaggioCambiato();

private:
    QString m_messaggio;
    std::shared_ptr<ListaDBObject> m_tipi;
};
