// SPDX-License-Identifier: LicenseRef-Proprietary
#include "common/Preferenze.h"

#include "ImpostazioniBuild.h"
#include "common/Cartelle.h"
#include "common/DefinizioniCommon.h"
#include "common/HelperFile.h"
#include "common/HelperNumber.h"
#include "common/Log.h"
#include "common/OperazioniPianificate.h"

#include <QCoreApplication>
#include <QLockFile>
#include <QSettings>
#include <QSysInfo>
#include <charconv>
#include <chrono>
#include <cmath>
#include <memory>

namespace {
std::unique_ptr<QSettings> &negozio()
{
    static std::unique_ptr<QSettings> s;
    return s;
}

// A sync holds the store's lock for milliseconds; one older than this is left
// by a run that died while writing.
constexpr std::chrono::milliseconds ETA_BLOCCO_ABBANDONATO{2000};

// QSettings waits for a lock until it is 30 seconds old, so a lock left by a
// killed run would stall the first write of the next start. Its owner is gone
// when its process is gone, when it is old, when it names this very run (a
// restart may reuse the pid, and this run holds no lock yet), or when it
// names nobody: a run killed between creating the lock and writing its name
// into it leaves it empty, and nobody could ever tell its owner. Such a lock
// is taken over; removing it goes through the system's own lock on the file,
// which a live owner still holds, so a live owner's lock is never removed.
void riprendiBloccoAbbandonato(const QString &file)
{
    QLockFile blocco(file + QStringLiteral(".lock"));
    blocco.setStaleLockTime(ETA_BLOCCO_ABBANDONATO);
    if (blocco.tryLock(0)) {
        blocco.unlock();
        return;
    }
    if (blocco.error() != QLockFile::LockFailedError)
        return;
    qint64 pid = 0;
    QString host;
    QString programma;
    const bool leggibile = blocco.getLockInfo(&pid, &host, &programma);
    const bool nostro = leggibile && pid == QCoreApplication::applicationPid() && host == QSysInfo::machineHostName();
    if (!leggibile || nostro) {
        const bool ripreso = blocco.removeStaleLockFile();
        qCDebug(logFile).noquote() << (ripreso ? "Preferenze: blocco abbandonato ripreso"
                                               : "Preferenze: blocco abbandonato non rimosso");
    }
}

// The store is reopened when the data folder changes (tests move it).
QSettings *apri()
{
    const QString file = Preferenze::getFile();
    auto &s = negozio();
    if (!s || s->fileName() != file) {
        riprendiBloccoAbbandonato(file);
        s = std::make_unique<QSettings>(file, QSettings::IniFormat);
    }
    return s.get();
}

// Durable when the call returns. QSettings makes a new file readable by
// everyone; a rewrite keeps the file's own permissions.
void salva(QSettings *s)
{
    s->sync();
    HelperFile::rendiPrivato(s->fileName());
}

void scrivi(const QString &chiave, const QString &valore)
{
    QSettings *s = apri();
    s->setValue(chiave, valore);
    salva(s);
}
} // namespace

QString Preferenze::getFile()
{
    return Cartelle::getCartellaDati() + QStringLiteral("/preferenze.ini");
}

void Preferenze::resetPerTest()
{
    negozio().reset();
}

QString Preferenze::getPreferenzaString(const QString &chiave, const QString &predefinito)
{
    QSettings *s = apri();
    if (s->status() != QSettings::NoError || !s->contains(chiave))
        return predefinito;
    return s->value(chiave).toString();
}

quint32 Preferenze::getPreferenzaUInt(const QString &chiave, quint32 predefinito)
{
    const QString t = getPreferenzaString(chiave);
    if (t.isEmpty())
        return predefinito;
    return leggiUInt(t);
}

bool Preferenze::getPreferenzaBoolean(const QString &chiave, bool predefinito)
{
    const QString t = getPreferenzaString(chiave);
    if (t.isEmpty())
        return predefinito;
    return t == QLatin1String("1");
}

double Preferenze::getPreferenzaNumber(const QString &chiave, double predefinito)
{
    const QString t = getPreferenzaString(chiave);
    if (t.isEmpty())
        return predefinito;
    bool ok = false;
    const double v = t.trimmed().toDouble(&ok);
    return ok && std::isfinite(v) ? v : predefinito;
}

void Preferenze::setPreferenzaString(const QString &chiave, const QString &valore)
{
    scrivi(chiave, valore);
}

void Preferenze::setPreferenzaUInt(const QString &chiave, quint32 valore)
{
    scrivi(chiave, QString::number(valore));
}

void Preferenze::setPreferenzaBoolean(const QString &chiave, bool valore)
{
    scrivi(chiave, valore ? QStringLiteral("1") : QStringLiteral("0"));
}

void Preferenze::setPreferenzaNumber(const QString &chiave, double valore)
{
    // An infinite time or count would read back as junk: keep the former value.
    if (std::isinf(valore))
        return;
    scrivi(chiave, testoNumero(valore));
}

void Preferenze::eliminaPreferenze()
{
    // A database keyed with the user's own password stays marked as such:
    // otherwise the next login would hide the password field and the user
    // could no longer open their own file.
    const bool cifrato = getPreferenzaBoolean(DefinizioniCommon::DATABASECIFRATO);
    QSettings *s = apri();
    s->clear();
    salva(s);
    if (cifrato)
        setPreferenzaBoolean(DefinizioniCommon::DATABASECIFRATO, true);
    auto &hooks = OperazioniPianificate::getInstance();
    hooks.setPreferenzePrimoAvvio();
    hooks.setPreferenzeBloccate();
}

QString Preferenze::getVersioneStringa()
{
    return QString::fromLatin1(ImpostazioniBuild::VERSIONE);
}

qint32 Preferenze::getVersione()
{
    return HelperNumber::getInt(getVersioneStringa());
}

QString Preferenze::testoNumero(double valore)
{
    if (std::isnan(valore))
        return QStringLiteral("NaN");
    if (std::isinf(valore))
        return valore > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    // Shortest text that reads back to the same double, never in exponent form.
    char buf[400];
    const auto r = std::to_chars(buf, buf + sizeof buf, valore, std::chars_format::fixed);
    return QString::fromLatin1(buf, int(r.ptr - buf));
}

quint32 Preferenze::leggiUInt(const QString &testo)
{
    bool ok = false;
    const double v = testo.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return 0;
    return HelperNumber::avvolgi32(v);
}
