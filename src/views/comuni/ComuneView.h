// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "common/TipiQml.h"

#include "views/common/ModificaView.h"

#include <QString>
#include <memory>

class Comune;

// The municipality editor: city, province, postal code and cadastral code
// on the editor base. A municipality of the shipped seed offers no delete.
class ComuneView : public ModificaView
{
    Q_OBJECT
    QML_ELEMENT
    ORVAN_DAL_CPP
    Q_PROPERTY(QString citta MEMBER m_citta NOTIFY campiCambiati)
    Q_PROPERTY(QString provincia MEMBER m_provincia NOTIFY campiCambiati)
    Q_PROPERTY(QString cap MEMBER m_cap NOTIFY campiCambiati)
    Q_PROPERTY(QString codicefiscale MEMBER m_codicefiscale NOTIFY campiCambiati)

public:
    static inline const QString ELIMINA = QStringLiteral("Sei sicuro di voler eliminare il comune?");

    explicit ComuneView(QObject *parent = nullptr);

    [[nodiscard]] std::shared_ptr<Comune> getComune() const { return m_comune; }

signals:
    void campiCambiati();

protected:
    void apri() override;
    void abilitaCampi() override;
    void riempiCampi() override;
    void salvaCampi() override;

private:
    std::shared_ptr<Comune> m_comune;
    QString m_citta, m_provincia, m_cap, m_codicefiscale;
};
