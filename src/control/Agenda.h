// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include <QDateTime>
#include <QList>
#include <QPair>
#include <QPoint>
#include <QString>
#include <QVariantList>
#include <memory>

class Appuntamento;
class ListaDBObject;

// The agenda's data: the month being shown, the 42 day flags of the month
// grid (events and hearings), the events of one day and the default new
// event. Static class; its state lives as long as the app.
class Agenda
{
public:
    Agenda() = delete;

    static constexpr int durataAppuntamentoDefault = 60; // minutes
    static constexpr int GIORNI_GRIGLIA = 42;

    // Reads "Udienze Separate" and the grid sizes and forgets the month last
    // shown; the home menu runs it each time it opens the agenda.
    static void inizializza();
    [[nodiscard]] static bool isUdienzeSeparate();

    static void setDataAgenda(const QDateTime &data);
    // Invalid until the first setDataAgenda.
    [[nodiscard]] static QDateTime getDataAgenda();

    // The event flags of the 42 days from the given first day; the hearing
    // flags of the same days are kept for getArrayUdienze. One query.
    static QList<bool> calcolaArrayGiorni(const QDateTime &primoGiorno);
    [[nodiscard]] static QList<bool> getArrayUdienze();

    // The events starting on that calendar day, by start.
    static std::shared_ptr<ListaDBObject> getAppuntamentiGiorno(const QDateTime &giorno);

    // Unsaved: next whole hour, one hour long, notice at the start.
    static std::shared_ptr<Appuntamento> getNuovoAppuntamento();

    // The notice of a copy of the event (a postponement) that starts at
    // nuovoInizio: as far before it on the local clock as the event's notice
    // is before its start, so "two days before at the same time" stays so
    // across a daylight-saving change; the date 0 when the event has none.
    [[nodiscard]] static QDateTime getPreavvisoCopia(const Appuntamento &evento, const QDateTime &nuovoInizio);

    // The clock difference of an event's end from its start, in hours and in
    // minutes: the days of start and end play no part, and either may be
    // negative (09:45 to 10:15 is +1 hour and -30 minutes).
    struct DurataRinvio
    {
        int ore = 0;
        int minuti = 0;
    };
    [[nodiscard]] static DurataRinvio getDurataRinvio(const Appuntamento &evento);
    // The end of a copy that starts at inizio: that difference added on the
    // local clock, a negative minute difference borrowing from the hours.
    [[nodiscard]] static QDateTime getFineRinvio(const QDateTime &inizio, DurataRinvio durata);
    // Postpones the event: a new event at inizio with the description, the
    // end from the difference, the event's category, case file and place and
    // the notice of getPreavvisoCopia; the event marked postponed (not
    // written again when it already is). Both saves or neither: on a failure
    // the event is as it was. Returns the saved copy.
    static std::shared_ptr<Appuntamento> rinvia(Appuntamento &evento, const QDateTime &inizio, DurataRinvio durata,
                                                const QString &descrizione);

    // The grid's statement: the start of each event starting from ?1 to ?2
    // inclusive, and 1 when its category is ?3 (0, or null without one).
    [[nodiscard]] static QString queryGriglia();
    // Its values for the 42 days from that first day: the bounds and the hearing category.
    [[nodiscard]] static QVariantList parametriGriglia(const QDateTime &primoGiorno);
    // The statement of both date lists: starts from ? to ? inclusive, by start.
    [[nodiscard]] static QString queryIntervallo();
    // The bounds, in ms, of the days from the first one's 00:00:00.000 to
    // the last one's 23:59:59.999, counted in calendar days.
    [[nodiscard]] static QPair<qint64, qint64> intervallo(const QDateTime &primoGiorno, int giorni);

    // The month the month view last showed for the screen data it was
    // opened with, so the view rebuilt over the same data shows that month
    // again; invalid for any other screen data and after inizializza.
    static void setMeseMostrato(const QDateTime &datiSchermata, const QDateTime &mese);
    [[nodiscard]] static QDateTime getMeseMostrato(const QDateTime &datiSchermata);

    // Set by the month grid when a cell is tapped.
    [[nodiscard]] static bool isClick();
    static void setClick(bool click);
    [[nodiscard]] static QPoint getClickCoords();
    static void setClickCoords(const QPoint &colonnaRiga);

    // The grid sizes noted by inizializza (whole pixels).
    [[nodiscard]] static int getLarghezzaGriglia();
    [[nodiscard]] static int getLatoCella();
    [[nodiscard]] static int getAltezzaGriglia();
};
