// SPDX-License-Identifier: LicenseRef-Proprietary
#include "BancoQml.h"

#include "Dispositivo.h"
#include "RaccoltaAvvisi.h"

#include "Orvan.h"
#include "properties/Properties.h"
#include "properties/Scale.h"

#include <QQmlComponent>
#include <QTest>

void BancoQml::preparaMotore()
{
    RaccoltaAvvisi::installa();
    m_motore = std::make_unique<QQmlEngine>();
    Orvan::preparaMotore(*m_motore);
}

void BancoQml::fermaMotore()
{
    m_motore.reset();
    RaccoltaAvvisi::rimuovi();
}

void BancoQml::apriFinestra(const QColor &sfondo)
{
    suDispositivo(160, 480, 800);
    Properties::aggiornaRisoluzione(QSize(480, 800));
    Scale::checkBigButtonSize();
    RaccoltaAvvisi::avvisi().clear();
    m_finestra = std::make_unique<QQuickWindow>();
    m_finestra->resize(480, 800);
    if (sfondo.isValid())
        m_finestra->setColor(sfondo);
    m_finestra->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_finestra.get()));
}

void BancoQml::chiudiFinestra()
{
    m_radice.reset();
    m_finestra.reset();
    QVERIFY2(RaccoltaAvvisi::avvisi().isEmpty(), qPrintable(RaccoltaAvvisi::avvisi().join(QLatin1Char('\n'))));
}

QQuickItem *BancoQml::carica(const QByteArray &corpo)
{
    QQmlComponent componente(m_motore.get());
    componente.setData("import QtQuick\nimport QtQuick.Controls.Basic\nimport Orvan\n" + corpo, QUrl(QStringLiteral("qrc:/prova.qml")));
    return crea(componente, {});
}

QQuickItem *BancoQml::caricaUrl(const QUrl &indirizzo, const QVariantMap &proprieta)
{
    QQmlComponent componente(m_motore.get(), indirizzo);
    return crea(componente, proprieta);
}

QQuickItem *BancoQml::crea(QQmlComponent &componente, const QVariantMap &proprieta)
{
    m_radice.reset(componente.createWithInitialProperties(proprieta));
    if (!m_radice) {
        RaccoltaAvvisi::avvisi() << componente.errorString();
        return nullptr;
    }
    auto *item = qobject_cast<QQuickItem *>(m_radice.get());
    if (item)
        item->setParentItem(m_finestra->contentItem());
    return item;
}

void BancoQml::clicca(const QQuickItem *item, QPointF punto)
{
    QVERIFY(item);
    if (punto.x() < 0)
        punto = QPointF(item->width() / 2, item->height() / 2);
    QTest::mouseClick(m_finestra.get(), Qt::LeftButton, Qt::NoModifier, item->mapToScene(punto).toPoint());
    QTest::qWait(20);
}
