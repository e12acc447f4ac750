// SPDX-License-Identifier: LicenseRef-Proprietary
#include "views/strumenti/TemiView.h"

#include "M.h"
#include "common/Preferenze.h"
#include "eccezioni/GestoreEccezioni.h"
#include "properties/ColorPickerPopUpBackgrounds.h"
#include "properties/ColorPickerPopUpForeground.h"
#include "properties/Colors.h"
#include "properties/Properties.h"
#include "properties/Scale.h"
#include "views/common/CalloutModal.h"

TemiView::TemiView(QObject *parent)
    : Schermata(parent), m_pickerForeground(new ColorPickerPopUpForeground(this)),
      m_pickerBackground(new ColorPickerPopUpBackgrounds(this)), m_pannelloForeground(new CalloutModal(this)),
      m_pannelloBackground(new CalloutModal(this)), m_anteprimaForeground(Colors::getForeground()),
      m_anteprimaBackground(Colors::getBackground())
{
    setTitolo(M::m(M::TEMI_SELEZIONA));
}

void TemiView::inizializza()
{
    m_usaImmagine =
        Preferenze::getPreferenzaBoolean(Preferenze::USA_BACKGROUND_IMAGE, Preferenze::USA_BACKGROUND_IMAGE_DEFAULT);
    m_miniature.clear();
    if (m_usaImmagine) {
        m_immagineSfondo =
            Preferenze::getPreferenzaString(Preferenze::BACKGROUND_IMAGE, Preferenze::BACKGROUND_IMAGE_DEFAULT);
        m_latoMiniatura = Scale::tronca(Properties::getMinResolution() / 3.5);
        for (int n = 1; n <= NUMERO_MINIATURE; ++n)
            m_miniature << percorsoImmagine + QString::number(n) + suffisso;
    } else {
        m_immagineSfondo.clear();
        m_latoMiniatura = 0;
    }
    emit immagineCambiata();
}

QColor TemiView::getColoreForeground() const
{
    return Colors::colore(m_anteprimaForeground);
}

QColor TemiView::getColoreBackground() const
{
    return Colors::colore(m_anteprimaBackground);
}

void TemiView::toccoForeground(double x, double y)
{
    GestoreEccezioni::proteggiGui([&] {
        const quint32 colore = m_pickerForeground->getColor(ColorPickerPopUp::troncaCoordinata(x),
                                                            ColorPickerPopUp::troncaCoordinata(y));
        m_anteprimaForeground = colore;
        emit anteprimaCambiata();
        Preferenze::setPreferenzaUInt(Preferenze::FOREGROUND, colore);
        // Silent: what is on screen keeps its colours, what is drawn next uses it.
        Colors::setForeground(colore);
        m_pannelloForeground->close();
    });
}

void TemiView::toccoBackground(double x, double y)
{
    GestoreEccezioni::proteggiGui([&] {
        const quint32 colore = m_pickerBackground->getColor(ColorPickerPopUp::troncaCoordinata(x),
                                                            ColorPickerPopUp::troncaCoordinata(y));
        m_anteprimaBackground = colore;
        emit anteprimaCambiata();
        Preferenze::setPreferenzaUInt(Preferenze::BACKGROUND, colore);
        Colors::setBackground(colore);
        m_pannelloBackground->close();
    });
}

void TemiView::toccoMiniatura(int indice)
{
    if (indice < 0 || indice >= m_miniature.size())
        return;
    GestoreEccezioni::proteggiGui([&] {
        m_immagineSfondo = m_miniature.at(indice);
        Preferenze::setPreferenzaString(Preferenze::BACKGROUND_IMAGE, m_immagineSfondo);
        emit immagineCambiata();
    });
}
