// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "common/TipiQml.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <functional>

template<class T>
class Singleton;

// One yes/no question box. The question text is one class-wide value that a
// box copies when it opens. The close notification carries a commit flag and
// a data value: yes gives (true, true), no (true, false), any other closing
// (commit false). A box is dropped once it closes; a box whose container is
// destroyed goes with it, without calling anyone back.
class PopUpSiNo : public QObject
{
    Q_OBJECT

public:
    using Gestore = std::function<void(bool commit, const QVariant &dati)>;

    explicit PopUpSiNo(QObject *parent = nullptr);
    ~PopUpSiNo() override;

    static void setTesto(const QString &testo);
    [[nodiscard]] static QString getTesto();

    // Sets the class-wide text and opens a new box over the container; the
    // handler receives its close notification.
    static PopUpSiNo *apri(QObject *contenitore, const QString &testo, Gestore gestore);
    // As apri; the answer function receives true for yes and false for no,
    // and is not called for a closing without commit.
    static PopUpSiNo *apriBoolean(QObject *contenitore, const QString &testo, std::function<void(bool)> risposta);
    // Takes true-and-true as yes, anything else as no.
    [[nodiscard]] static bool isSi(bool commit, const QVariant &dati);

    // Copies the class-wide text and shows the box (after those already waiting).
    void open(QObject *contenitore = nullptr);
    void close(bool commit = false, const QVariant &dati = QVariant());

    [[nodiscard]] QString getTestoBox() const { return m_testo; }
    [[nodiscard]] bool isAperto() const { return m_aperto; }

signals:
    void chiuso(bool commit, const QVariant &dati);

private:
    QString m_testo;
    bool m_aperto = false;
};

// The window's presenter of the question boxes: the box on screen and those
// waiting. FinestraPopUpSiNo.qml shows the head and answers through it.
class CodaPopUpSiNo : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    ORVAN_SINGLETON_QML(CodaPopUpSiNo)
    Q_PROPERTY(QString testo READ getTesto NOTIFY cambiata)
    Q_PROPERTY(bool aperto READ isAperto NOTIFY cambiata)
    Q_PROPERTY(QString etichettaSi READ getEtichettaSi CONSTANT)
    Q_PROPERTY(QString etichettaNo READ getEtichettaNo CONSTANT)

public:
    static CodaPopUpSiNo &getInstance();
    static void resetPerTest();

    [[nodiscard]] QString getTesto() const;
    [[nodiscard]] static QString getEtichettaSi() { return QStringLiteral("Sì"); }
    [[nodiscard]] static QString getEtichettaNo() { return QStringLiteral("No"); }
    [[nodiscard]] bool isAperto() const { return !m_coda.isEmpty(); }
    [[nodiscard]] int inAttesa() const { return int(m_coda.size()); }
    [[nodiscard]] PopUpSiNo *getCorrente() const { return m_coda.isEmpty() ? nullptr : m_coda.first().data(); }

    // The two buttons.
    Q_INVOKABLE void rispondi(bool si);
    // Closing without an answer (the Back key).
    Q_INVOKABLE void annulla();

signals:
    void cambiata();

private:
    friend class PopUpSiNo;
    CodaPopUpSiNo() = default;
    friend class Singleton<CodaPopUpSiNo>;
    void aggiungi(PopUpSiNo *box);
    void togli(PopUpSiNo *box);

    QList<QPointer<PopUpSiNo>> m_coda;
    QString m_testoClasse;
};
