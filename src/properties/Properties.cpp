// SPDX-License-Identifier: LicenseRef-Proprietary
#include "properties/Properties.h"

#include "common/Log.h"
#include "common/Singleton.h"
#include "properties/Colors.h"
#include "properties/FontiDispositivo.h"
#include "properties/Icone.h"
#include "properties/Scale.h"

#include <QtMath>
#include <cmath>

namespace {
// Measures the device and derives from it the metrics the interface is drawn with, all kept in
// this one shared state. checkProperties reads the platform, stores the raw facts and passes the
// scale factor to Icone; calculateProperties then sets the button outlines, the tablet mark and
// the shorter side, and starts Scale. Later aggiornaRisoluzione replaces the screen size with that
// of the window area. The plain setters only store a value and recalculate nothing.
struct Stato
{
    QString os;
    double dpi = 160;
    double dpiClass = 160;
    double scaleFactor = 1;
    int resX = 0;
    int resY = 0;
    double minResolution = 0;
    bool tablet = false;
    bool tabletMarcato = false;
    std::optional<QSize> area;
    int horizontalHeight = 0;
};

Stato &stato()
{
    return Singleton<Stato>::get();
}

QString sn(bool v)
{
    return v ? QStringLiteral("true") : QStringLiteral("false");
}
} // namespace

// Replaces a density that is NaN, infinite or too low with the lowest class. Calculations go
// through here because the stored dpi is the raw one, and isTablet divides by the result.
double Properties::densitaEfficace(double dpi)
{
    if (!std::isfinite(dpi) || dpi < DPI_MINIMO_VALIDO)
        return DPI_CLASSE_MINIMA;
    return dpi;
}

double Properties::calcolaScaleFactor(double dpi)
{
    // Nearest half, halves rounded up: 200 dpi gives 1.5, 119 gives 0.5.
    return std::floor(densitaEfficace(dpi) / 160.0 * 2.0 + 0.5) / 2.0;
}

// Each limit belongs to the class above it: 199 dpi is class 160, 200 dpi is class 240, and 560 or
// more is class 640.
double Properties::calcolaClasseDensita(double dpi)
{
    const double d = densitaEfficace(dpi);
    if (d < 140)
        return CLASSE_DENSITA_MINIMA;
    if (d < 200)
        return 160;
    if (d < 280)
        return 240;
    if (d < 400)
        return 320;
    if (d < 560)
        return 480;
    return 640;
}

void Properties::checkProperties()
{
    const DatiDispositivo dati = FontiDispositivo::leggi();
    auto &s = stato();
    // isAndroid and isIos search for lower-case words, so the description has to be lowered here.
    s.os = dati.os.toLower();
    s.dpi = dati.dpi;
    s.dpiClass = calcolaClasseDensita(dati.dpi);
    s.scaleFactor = calcolaScaleFactor(dati.dpi);
    // Icone caps its own copy at 2: at 480 dpi the factor kept here is 3, while icons use 2.
    Icone::setScaleFactor(s.scaleFactor);
    s.resX = dati.larghezza;
    s.resY = dati.altezza;
    // Needs the density and both sides stored above.
    calculateProperties();
    traceAll();
}

void Properties::calculateProperties()
{
    auto &s = stato();
    const double d = densitaEfficace(s.dpi);
    // At 320 dpi the outlines are 6 and 4, and on a tablet 7 and 5. Both are set afresh before the
    // tablet's extra 1, so repeated calls don't add up.
    Colors::setButtonStroke(d / 160.0 * 3.0);
    Colors::setButtonThinStroke(d / 160.0 * 2.0);
    s.tablet = isTablet();
    if (s.tablet) {
        Colors::setButtonThinStroke(Colors::getButtonThinStroke() + 1);
        Colors::setButtonStroke(Colors::getButtonStroke() + 1);
    }
    s.minResolution = s.resY < s.resX ? s.resY : s.resX;
    Scale::inizializza();
}

void Properties::aggiornaRisoluzione(const std::optional<QSize> &area)
{
    auto &s = stato();
    // Kept even when it is empty or invalid, because isPortrait measures it again; the sizes then
    // stay at their last values.
    s.area = area;
    // A window not laid out yet reports an invalid size: no area to measure.
    if (!area || !area->isValid())
        return;
    s.resX = area->width();
    s.resY = area->height();
    qCDebug(logInterfaccia).noquote() << "StageHeight: " + QString::number(s.resY);
    qCDebug(logInterfaccia).noquote() << "StageWidth: " + QString::number(s.resX);
    s.minResolution = qMin(s.resX, s.resY);
    Scale::inizializza();
    // Makes the next isTablet measure again with the new size. Until then the stored answer is the
    // old one.
    s.tabletMarcato = false;
}

// Not a plain read: it measures the stored area again, which overwrites sizes set by hand and
// restarts Scale. Without an area the last known size decides, and a square counts as landscape.
bool Properties::isPortrait()
{
    aggiornaRisoluzione(stato().area);
    return stato().resX < stato().resY;
}

// Before checkProperties has run the description is empty and the answer is false. Any description
// with "linux" in it counts too, such as "arch linux".
bool Properties::isAndroid()
{
    const QString &os = stato().os;
    return os.startsWith(QLatin1String("and")) || os.contains(QLatin1String("cyanogen"))
        || os.contains(QLatin1String("linux"));
}

bool Properties::isIos()
{
    const QString &os = stato().os;
    return os.contains(QLatin1String("ios")) || os.contains(QLatin1String("iphone"))
        || os.contains(QLatin1String("ipad")) || os.contains(QLatin1String("ipod"));
}

// Measures once and then repeats the stored answer until a valid area reaches aggiornaRisoluzione.
bool Properties::isTablet()
{
    auto &s = stato();
    if (s.tabletMarcato)
        return s.tablet;
    // Reads the density from the device again, so a value stored by setDpi has no effect here.
    const double d = densitaEfficace(FontiDispositivo::leggi().dpi);
    const double x = s.resX / d;
    const double y = s.resY / d;
    // The diagonal in inches: 1280 by 800 at 160 dpi is 8 by 5, about 9.4.
    s.tablet = std::sqrt(x * x + y * y) > POLLICI_TABLET;
    s.tabletMarcato = true;
    return s.tablet;
}

// Answers without measuring, so it is false until isTablet has run.
bool Properties::getTabletMemorizzato()
{
    return stato().tablet;
}

double Properties::getMinResolution()
{
    return stato().minResolution;
}

// Lasts only until the next calculateProperties or valid area, which work the value out again.
void Properties::setMinResolution(double valore)
{
    stato().minResolution = valore;
}

void Properties::setHorizontalHeight(int valore)
{
    stato().horizontalHeight = valore;
}

int Properties::getHoriZontalHeight()
{
    return stato().horizontalHeight;
}

QString Properties::getOs()
{
    return stato().os;
}

double Properties::getDpi()
{
    return stato().dpi;
}

// Leaves the class and the scale factor as they are; only a later calculateProperties takes the
// new density into the outlines.
void Properties::setDpi(double valore)
{
    stato().dpi = valore;
}

double Properties::getDpiClass()
{
    return stato().dpiClass;
}

void Properties::setDpiClass(double valore)
{
    stato().dpiClass = valore;
}

double Properties::getScaleFactor()
{
    return stato().scaleFactor;
}

// Does not reach Icone, which keeps the factor given by checkProperties.
void Properties::setScaleFactor(double valore)
{
    stato().scaleFactor = valore;
}

int Properties::getResX()
{
    return stato().resX;
}

void Properties::setResX(int valore)
{
    stato().resX = valore;
}

int Properties::getResY()
{
    return stato().resY;
}

void Properties::setResY(int valore)
{
    stato().resY = valore;
}

void Properties::traceAll()
{
    const auto &s = stato();
    qCDebug(logInterfaccia).noquote() << "OS: " + s.os;
    qCDebug(logInterfaccia).noquote() << "isAndroid: " + sn(isAndroid());
    qCDebug(logInterfaccia).noquote() << "isIos: " + sn(isIos());
    qCDebug(logInterfaccia).noquote() << "DPI: " + QString::number(s.dpi);
    qCDebug(logInterfaccia).noquote() << "Res X: " + QString::number(s.resX);
    qCDebug(logInterfaccia).noquote() << "Res Y: " + QString::number(s.resY);
    // Prints the stored mark rather than calling isTablet, so tracing never triggers a
    // measurement.
    qCDebug(logInterfaccia).noquote() << "isTablet: " + sn(s.tablet);
}

// Also resets the classes that checkProperties reads from or writes to, since their values would
// otherwise carry over into the next test.
void Properties::resetPerTest()
{
    Singleton<Stato>::elimina();
    FontiDispositivo::resetPerTest();
    Icone::resetPerTest();
    Scale::resetPerTest();
    Colors::resetPerTest();
}
