// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "common/TipiQml.h"

#include "views/agenda/MeseContainer.h"
#include "views/common/Schermata.h"

#include <QDateTime>
#include <QPoint>
#include <QString>

// The agenda's month: the grid of six weeks with the day marks, month
// turns by buttons or a sideways drag, year turns by a vertical swipe, a
// tap on a day opens its list. The shown month lives in the screen data's
// date, so a rebuilt screen shows the same month. The effects are played by
// the page, which tells the screen when each ends (fineEffetto); the chain
// and the tap state are decided here.
class AgendaMeseView : public Schermata
{
    Q_OBJECT
    QML_ELEMENT
    ORVAN_DAL_CPP
    Q_PROPERTY(MeseContainer *mese READ getMese CONSTANT)
    Q_PROPERTY(QDateTime dataAttuale READ getDataAttuale NOTIFY meseCambiato)
    Q_PROPERTY(QString nomeMeseAttuale READ getNomeMeseAttuale NOTIFY meseCambiato)
    // The title: month name, a blank and the year ("Marzo 2014").
    Q_PROPERTY(QString nomeMese READ getNomeMese NOTIFY meseCambiato)
    Q_PROPERTY(bool isTablet READ isTablet CONSTANT)
    Q_PROPERTY(int textSize READ getTextSize CONSTANT)
    Q_PROPERTY(QStringList giorniSettimana READ getGiorniSettimana CONSTANT)
    // The grid's horizontal offset while it follows a drag.
    Q_PROPERTY(int spostamento READ getSpostamento NOTIFY spostamentoCambiato)
    // The effect playing, Nessuno for none.
    Q_PROPERTY(Effetto effetto READ getEffetto NOTIFY effettoCambiato)
    // The page-turn distance, also the length of a year swipe.
    Q_PROPERTY(int thresold2 READ getThresold2 CONSTANT)
    Q_PROPERTY(int durataMove READ getDurataMove CONSTANT)
    Q_PROPERTY(int durataFade READ getDurataFade CONSTANT)
    Q_PROPERTY(QUrl iconaNuovo READ getIconaNuovo CONSTANT)

public:
    static constexpr int DURATA_MOVE = 300;
    static constexpr int DURATA_FADE = 600;
    // The grid's effects: five slides, each lasting DURATA_MOVE (out to the
    // left or right, back to rest, in from the right or left), and two fades,
    // each lasting DURATA_FADE.
    enum Effetto { Nessuno = 0, MoveLeft, MoveRight, MoveCenter, ArriveFromRight, ArriveFromLeft, FadeOut, FadeIn };
    Q_ENUM(Effetto)

    explicit AgendaMeseView(QObject *parent = nullptr);

    void inizializza() override;
    void creazioneCompletata() override;

    [[nodiscard]] MeseContainer *getMese() const { return m_mese; }
    [[nodiscard]] QDateTime getDataAttuale() const { return m_dataAttuale; }
    [[nodiscard]] QString getNomeMeseAttuale() const { return m_nomeMeseAttuale; }
    [[nodiscard]] QString getNomeMese() const;
    [[nodiscard]] bool isTablet() const { return m_isTablet; }
    [[nodiscard]] int getTextSize() const { return m_textSize; }
    [[nodiscard]] static QStringList getGiorniSettimana();
    [[nodiscard]] int getSpostamento() const { return m_spostamento; }
    [[nodiscard]] Effetto getEffetto() const { return m_effetto; }
    [[nodiscard]] static int getDurataMove() { return DURATA_MOVE; }
    [[nodiscard]] static int getDurataFade() { return DURATA_FADE; }
    [[nodiscard]] static QUrl getIconaNuovo();
    [[nodiscard]] int getThresold1() const { return m_thresold1; }
    [[nodiscard]] int getThresold2() const { return m_thresold2; }
    [[nodiscard]] bool isSwipe() const { return m_isSwipe; }

    // A month (true) or a year (false) forward (+1) or back (-1). Ignored
    // while an effect plays, so a button pressed twice turns one month at a time.
    Q_INVOKABLE void cambiaVista(int passo, bool mese);
    // The vertical swipe: downward (positive offset) is the previous year.
    Q_INVOKABLE void swipeHandler(int offsetX, int offsetY);
    // The press on the grid, its moves and its release, in whole pixels of
    // the grid's resting place: that place stays put while the grid follows
    // the finger, so a move is measured from the press alone.
    Q_INVOKABLE void mouseDownHandler(int x, int y);
    Q_INVOKABLE void mouseMoveHandler(int x, int y);
    Q_INVOKABLE void mouseUpHandler(int x, int y);
    // The pointer leaving the grid: the drag ends as at a release, but the
    // finger is still down, and its whole path, up to the real release,
    // still decides a year swipe. Such a gesture opens no day.
    Q_INVOKABLE void mouseExitHandler();
    // The press taken away from the grid: the drag ends, no day, no year.
    Q_INVOKABLE void mouseCancelHandler();
    // The page's word that an effect has ended.
    Q_INVOKABLE void fineEffetto(AgendaMeseView::Effetto effetto);

    Q_INVOKABLE void nuovoAppuntamento();
    Q_INVOKABLE void lista();

signals:
    void meseCambiato();
    void spostamentoCambiato();
    void effettoCambiato();

private:
    void setDataAttuale(const QDate &giorno);
    void setEffetto(Effetto effetto);
    void setSpostamento(int x);
    // The grid follows a point of the pressed pointer.
    void segui(int x, int y);
    // The drag over, at a release or as the pointer leaves the grid.
    void lasciaGriglia();
    // A drag released: back to rest, or the month it points to.
    void fineTrascinamento();

    MeseContainer *m_mese;
    QDateTime m_dataAttuale;
    QString m_nomeMeseAttuale;
    Effetto m_effetto = Nessuno;
    QPoint m_inizio;
    int m_thresold1 = 0;
    int m_thresold2 = 0;
    int m_textSize = 0;
    int m_spostamento = 0;
    bool m_isTablet = false;
    // The drag on the grid is live: from the press to the release or to
    // the pointer leaving the grid.
    bool m_mouseDown = false;
    // The pointer pressed on the grid is still down, on the grid or off it.
    bool m_premuto = false;
    // Every point since the press lay within thresold1 of it, on the grid.
    bool m_fermo = false;
    bool m_isSwipe = false;
};
