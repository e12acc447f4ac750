// SPDX-License-Identifier: LicenseRef-Proprietary
#include "skins/HelperButtons.h"

#include "common/Log.h"
#include "common/Singleton.h"
#include "properties/Scale.h"
#include "skins/StatoSkinBottone.h"

#include <QBuffer>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

namespace {
QQuickItem *crea(QQmlEngine &engine, const char *qml)
{
    QQmlComponent componente(&engine, ModuloQml::url(QString::fromLatin1(qml)));
    QObject *oggetto = componente.create();
    auto *item = qobject_cast<QQuickItem *>(oggetto);
    if (!item) {
        qCDebug(logInterfaccia).noquote() << componente.errorString();
        delete oggetto;
        return nullptr;
    }
    QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
    return item;
}
} // namespace

HelperButtons::HelperButtons()
{
    connect(&Scale::getInstance(), &Scale::cambiata, this, &HelperButtons::sizeIconaCambiata);
}

HelperButtons &HelperButtons::getInstance()
{
    return Singleton<HelperButtons>::get();
}

int HelperButtons::getSizeIcona()
{
    return Scale::getSizeIcona();
}

QImage HelperButtons::rendi(IconaVettoriale &icona)
{
    const int lato = getSizeIcona();
    if (lato <= 0)
        return QImage();
    icona.setWidth(lato);
    icona.setHeight(lato);
    QImage bitmap(lato, lato, QImage::Format_ARGB32_Premultiplied);
    bitmap.fill(Qt::transparent); // alpha 0, colour 0
    QPainter pittore(&bitmap);
    pittore.setRenderHint(QPainter::Antialiasing);
    pittore.setClipRect(0, 0, lato, lato);
    icona.render(pittore);
    pittore.end();
    return bitmap;
}

QImage HelperButtons::getButtonIcon(const QString &nome)
{
    auto icona = IconaVettoriale::crea(nome);
    return icona ? rendi(*icona) : QImage();
}

QUrl HelperButtons::comeIndirizzo(const QImage &bitmap)
{
    if (bitmap.isNull())
        return QUrl();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    bitmap.save(&buffer, "PNG");
    return QUrl(QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64()));
}

QUrl HelperButtons::getButtonIconUrl(const QString &nome) const
{
    return comeIndirizzo(getButtonIcon(nome));
}

QQuickItem *HelperButtons::initRoundButton(QQmlEngine &engine)
{
    return crea(engine, "skins/ButtonRoundSkin.qml");
}

QQuickItem *HelperButtons::initThinButton(QQmlEngine &engine)
{
    return crea(engine, "skins/ButtonSkinThinOrvan.qml");
}

QQuickItem *HelperButtons::initFlatButton(QQmlEngine &engine)
{
    QQuickItem *bottone = initThinButton(engine);
    if (bottone)
        bottone->setProperty("tipoSkin", int(StatoSkinBottone::Flat));
    return bottone;
}
