// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include <QDateTime>
#include <QString>
#include <QtGlobal>

// Italian text forms and calendar arithmetic of dates. A date is a QDateTime;
// a missing date is an invalid QDateTime or the time 0 (records store 0 for
// "no date"). Every calendar field is read and set in local time. Months are
// numbered 0 to 11 and weekdays 0 (Sunday) to 6 (Saturday).
class HelperDate
{
public:
    // Text forms: "" (or "Data nulla" for the forms with hours) for a missing date.
    static QString getDMY(const QDateTime &data);
    static QString dateToString(const QDateTime &data);
    static QString getDMYnumerico(const QDateTime &data);
    static QString getHM(const QDateTime &data);
    static QString getDMYHM(const QDateTime &data);
    static QString getDMYHMnumerico(const QDateTime &data);
    // Year-month-day with two-digit month and day; throws on an invalid date.
    static QString getYMDm(const QDateTime &data);

    static QString getMese(int mese);
    static QString getGiornoSettimana(int giorno);
    static int getNumGiorni(const QString &mese, int anno);
    static bool isBisestile(int anno);
    static int getOffsetGiorni(int giorno);

    // Whole calendar days between the two dates, never negative; throws on an invalid date.
    static qint64 getDifferenzaGiorni(const QDateTime &a, const QDateTime &b);
    static QDateTime getDataMinOrario(const QDateTime &data);
    static QDateTime getDataMaxOrario(const QDateTime &data);
    static QDateTime getProssimaOraIntera();
    // The local date-time of that day at that time of day, valid for a valid
    // day and time: a time in the hour the clocks skip in spring is read with
    // the offset in force before the jump (02:00 becomes 03:00, 02:30 becomes
    // 03:30); a time that occurs twice in autumn is its first, summer time.
    static QDateTime componi(const QDate &giorno, const QTime &orario);

    static QDateTime copiaDate(const QDateTime &data);
    static QDateTime getDate(qint64 ms);
    static bool isInitialized(const QDateTime &data);

    static bool isSameDay(const QDateTime &a, const QDateTime &b);
    static bool isBefore(const QDateTime &a, const QDateTime &b);
    static bool isAfter(const QDateTime &a, const QDateTime &b);
};
