// SPDX-License-Identifier: LicenseRef-Proprietary
#include "views/impostazioni/ImpostazioniAgendaView.h"

#include "common/Definizioni.h"
#include "common/Preferenze.h"
#include "eccezioni/GestoreEccezioni.h"
#include "properties/ColorPickerPopUp.h"
#include "properties/Colors.h"
#include "stats/GestoreStatistiche.h"
#include "stats/Stats.h"
#include "views/common/CalloutModal.h"

using D = Definizioni;

ImpostazioniAgendaView::ImpostazioniAgendaView(QObject *parent)
    : Schermata(parent), m_colorPicker(new ColorPickerPopUp(this)), m_pannelloColore(new CalloutModal(this)),
      m_anteprimaUdienze(D::COLORE_UDIENZE_DEFAULT)
{
    setTitolo(QStringLiteral("Impostazioni Agenda"));
}

void ImpostazioniAgendaView::inizializza()
{
    m_vistaMensile = Preferenze::getPreferenzaBoolean(D::VISUALIZZA_VISTA_MENSILE, D::VISUALIZZA_VISTA_MENSILE_DEFAULT);
    m_udienzeSeparate =
        Preferenze::getPreferenzaBoolean(D::VISUALIZZA_UDIENZE_SEPARATE, D::VISUALIZZA_UDIENZE_SEPARATE_DEFAULT);
    m_oraInizio = Preferenze::getPreferenzaBoolean(D::VISUALIZZA_ORA_INIZIO, D::VISUALIZZA_ORA_INIZIO_DEFAULT);
    m_oraFine = Preferenze::getPreferenzaBoolean(D::VISUALIZZA_ORA_FINE, D::VISUALIZZA_ORA_FINE_DEFAULT);
    m_tipoEvento = Preferenze::getPreferenzaBoolean(D::VISUALIZZA_TIPO_EVENTO, D::VISUALIZZA_TIPO_EVENTO_DEFAULT);
    m_luogo = Preferenze::getPreferenzaBoolean(D::VISUALIZZA_LUOGO, D::VISUALIZZA_LUOGO_DEFAULT);
    m_anteprimaUdienze = Preferenze::getPreferenzaUInt(D::COLORE_UDIENZE, D::COLORE_UDIENZE_DEFAULT);
    emit cambiata();
}

QColor ImpostazioniAgendaView::getColoreUdienze() const
{
    return Colors::colore(m_anteprimaUdienze);
}

void ImpostazioniAgendaView::scrivi(bool &campo, const QString &chiave, bool valore)
{
    GestoreEccezioni::proteggiGui([&] {
        Preferenze::setPreferenzaBoolean(chiave, valore);
        campo = valore;
        emit cambiata();
    });
}

void ImpostazioniAgendaView::setUdienzeSeparate(bool valore)
{
    scrivi(m_udienzeSeparate, D::VISUALIZZA_UDIENZE_SEPARATE, valore);
}

void ImpostazioniAgendaView::setOraInizio(bool valore)
{
    scrivi(m_oraInizio, D::VISUALIZZA_ORA_INIZIO, valore);
}

void ImpostazioniAgendaView::setOraFine(bool valore)
{
    scrivi(m_oraFine, D::VISUALIZZA_ORA_FINE, valore);
}

void ImpostazioniAgendaView::setTipoEvento(bool valore)
{
    scrivi(m_tipoEvento, D::VISUALIZZA_TIPO_EVENTO, valore);
}

void ImpostazioniAgendaView::setLuogo(bool valore)
{
    scrivi(m_luogo, D::VISUALIZZA_LUOGO, valore);
}

void ImpostazioniAgendaView::scegliVista(bool mensile, const QString &pagina)
{
    GestoreStatistiche::registra(pagina);
    scrivi(m_vistaMensile, D::VISUALIZZA_VISTA_MENSILE, mensile);
}

void ImpostazioniAgendaView::toccoVistaMensile()
{
    scegliVista(true, Stats::IMPOSTAZIONI_VISTA_MENSILE);
}

void ImpostazioniAgendaView::toccoVistaElenco()
{
    scegliVista(false, Stats::IMPOSTAZIONI_VISTA_ELENCO);
}

void ImpostazioniAgendaView::toccoColorPicker(double x, double y)
{
    GestoreEccezioni::proteggiGui([&] {
        GestoreStatistiche::registra(Stats::IMPOSTAZIONI_COLORE_UDIENZE_MODIFICATO);
        m_pannelloColore->close();
        const quint32 colore =
            m_colorPicker->getColor(ColorPickerPopUp::troncaCoordinata(x), ColorPickerPopUp::troncaCoordinata(y));
        m_anteprimaUdienze = colore;
        emit cambiata();
        Preferenze::setPreferenzaUInt(D::COLORE_UDIENZE, colore);
    });
}

void ImpostazioniAgendaView::home()
{
    tornaAllaPrima();
}
