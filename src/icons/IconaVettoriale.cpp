// SPDX-License-Identifier: LicenseRef-Proprietary
#include "icons/IconaVettoriale.h"

#include "icons/IconeMenu.h"

#include <QPainter>
#include <QSvgRenderer>
#include <functional>
#include <utility>
#include <vector>

namespace {
using Fabbrica = std::function<std::unique_ptr<IconaVettoriale>()>;

// Makes one temporary T to ask its name, and pairs that with a factory that builds a new icon on
// each call.
template<typename T>
std::pair<QString, Fabbrica> voce()
{
    return {T().nome(), [] { return std::make_unique<T>(); }};
}

const std::vector<std::pair<QString, Fabbrica>> &registro()
{
    // Built on the first call and shared afterwards. An icon class must be listed here for crea
    // and nomi to know it.
    static const std::vector<std::pair<QString, Fabbrica>> r{
        voce<icons::Contatti>(),     voce<icons::Agenda>(),     voce<icons::Pratiche>(),
        voce<icons::Ricerca>(),      voce<icons::Calcoli>(),    voce<icons::Note>(),
        voce<icons::Sync>(),         voce<icons::Cifratura>(),  voce<icons::Strumenti>(),
        voce<icons::Esci>(),         voce<icons::Comuni>(),     voce<icons::Temi>(),
        voce<icons::Impostazioni>(), voce<icons::Backup>(),     voce<icons::ImpostazioniAgenda>(),
        voce<icons::ImpostazioniSync>(), voce<icons::ContributoUnificato>(), voce<icons::Tariffe2014>(),
    };
    return r;
}
} // namespace

void IconaVettoriale::render(QPainter &pittore) const
{
    // The SVG text is parsed again at every call, and its view box is mapped to the icon's width
    // and height.
    QSvgRenderer svg(disegno());
    svg.render(&pittore, QRectF(0, 0, m_larghezza, m_altezza));
}

// The name must match exactly, including case. The caller owns the new icon and must expect null
// for an unknown name.
std::unique_ptr<IconaVettoriale> IconaVettoriale::crea(const QString &nome)
{
    for (const auto &[n, fabbrica] : registro())
        if (n == nome)
            return fabbrica();
    return nullptr;
}

// Names come in registry order, and each can be passed to crea.
QStringList IconaVettoriale::nomi()
{
    QStringList l;
    for (const auto &voce : registro())
        l << voce.first;
    return l;
}
