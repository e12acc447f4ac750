// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <vector>

class GestoreBackup;
class Navigatore;
class QObject;
class QQuickWindow;
class QTcpServer;
struct AppFotografata;

// One screen of the walk through the app: what to do, then what to wait for.
struct Tappa
{
    QString nome;
    std::function<void()> azione;
    std::function<bool()> pronta;
};

// The texts the walk writes into the records it makes. The screenshots take
// them as they are; a check of how record texts are drawn can dress them up.
struct TestiPercorso
{
    // Every text of a record the walk makes (names, descriptions, categories,
    // notes, case-file subjects) goes through it.
    std::function<QString(const QString &)> record = [](const QString &testo) { return testo; };
    // The series of the case file made on screen, at most five characters,
    // which a second case file repeats.
    QString serie = QStringLiteral("A");
    // A municipality the walk adds and then looks up in the list; with none
    // the list is filtered on a seeded one.
    QString comuneAggiunto;
    // The records as long as a real office keeps them: names and surnames of
    // 45 characters, PEC and mail addresses of 50, case descriptions of 60
    // and more, event descriptions of 80, the longest municipality names.
    bool lunghi = false;
};

// The walk of tools/fotografie.sh: the app as AppFotografata starts it, from
// the splash to the second login, through every area, its drop-downs,
// pickers and message boxes, on the device the app was started on (one walk
// per size). The screenshot tool photographs each stop; tests look at the
// window at each stop.
class PercorsoFotografie
{
public:
    explicit PercorsoFotografie(AppFotografata &app, TestiPercorso testi = {});
    ~PercorsoFotografie();
    PercorsoFotografie(const PercorsoFotografie &) = delete;
    PercorsoFotografie &operator=(const PercorsoFotografie &) = delete;

    [[nodiscard]] const std::vector<Tappa> &tappe() const { return m_tappe; }

    // Walks the stops in order, each once its condition holds (the
    // municipality seed takes as long as it takes) and the window has
    // settled (no transition running, nothing drawn for a moment), and
    // hands each to `fermata`. Returns the number of stops that
    // never arrived or that `fermata` found wrong.
    int percorri(const std::function<bool(const Tappa &)> &fermata) const;

    // Copies the authorities' and the calculators' tables, built beside the
    // app, into the install folder's "tabelle/".
    static bool installaTabelle(const QString &cartellaInstallazione);

private:
    [[nodiscard]] QString record(const QString &testo) const { return m_testi.record(testo); }
    // A record text in its short or its long form, as the walk was asked.
    [[nodiscard]] QString record(const char *breve, const char *lungo) const
    {
        return record(QString::fromUtf8(m_testi.lunghi ? lungo : breve));
    }
    // A contact with every field filled, as its list and screen show it.
    void contatto(const char *cognome, const char *cognomeLungo, const char *nome, const char *nomeLungo,
                  const QString &ruolo, bool conPratica) const;
    [[nodiscard]] std::function<bool()> su(const char *nome) const;
    // A control of the page on screen, to anchor a drop-down on.
    [[nodiscard]] QObject *elemento(const char *nome) const;
    // Back to the home menu, then through one of its buttons.
    void dallaHome(const char *pulsante);
    // A control of the page on screen scrolled into view within its panel.
    void scorriFinoA(const char *nome);
    // A field of the page on screen that opens its picker when tapped.
    void tocca(const char *campo);
    // Every pop-up on screen closes, as a press outside closes it.
    void chiudiPopup();
    // A pop-up open and settled on screen.
    [[nodiscard]] std::function<bool()> conPopup() const;
    void assesta() const;
    // The editor on screen closes, its edits answered with no.
    void esciSenzaSalvare();
    // The password screen's button pressed with these fields (the old one
    // left as it is when empty).
    void cifra(const QString &vecchia, const QString &nuova, const QString &conferma);

    Navigatore &nav;
    QQuickWindow *finestra;
    TestiPercorso m_testi;
    std::shared_ptr<GestoreBackup> m_backup;
    // The sync peer that takes the first message and never answers.
    std::unique_ptr<QTcpServer> m_muto;
    std::vector<Tappa> m_tappe;
};
