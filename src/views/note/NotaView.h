// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "common/TipiQml.h"

#include "views/common/ModificaView.h"

#include <QString>
#include <memory>

class Nota;

// The note editor: a title and a text on the editor base.
class NotaView : public ModificaView
{
    Q_OBJECT
    QML_ELEMENT
    ORVAN_DAL_CPP
    Q_PROPERTY(QString titoloNota MEMBER m_titolo NOTIFY campiCambiati)
    Q_PROPERTY(QString testo MEMBER m_testo NOTIFY campiCambiati)

public:
    static inline const QString TITOLO = QStringLiteral("Modifica Nota");
    static inline const QString ELIMINA = QStringLiteral("Sei sicuro di voler eliminare la nota?");

    explicit NotaView(QObject *parent = nullptr);

    [[nodiscard]] std::shared_ptr<Nota> getNota() const { return m_nota; }

signals:
    void campiCambiati();

protected:
    void apri() override;
    void abilitaCampi() override;
    void riempiCampi() override;
    void salvaCampi() override;

private:
    std::shared_ptr<Nota> m_nota;
    QString m_titolo, m_testo;
};
