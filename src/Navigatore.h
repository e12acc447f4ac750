// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "common/TipiQml.h"

#include "views/common/Navigazione.h"
#include "views/common/Schermata.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>
#include <QVector>
#include <functional>
#include <memory>

// The screen navigator. It owns the stack of screen names and screen data;
// only the top screen's object is alive. A covered screen is destroyed and
// made again from its screen data when it comes back on top. The QML
// StackView of the main window follows schermataCambiata.
class Navigatore : public Navigazione
{
    Q_OBJECT
    QML_ELEMENT
    ORVAN_DAL_CPP
    Q_PROPERTY(Schermata *schermata READ getSchermataCorrente NOTIFY schermataCambiata)
    Q_PROPERTY(QUrl qml READ getQmlCorrente NOTIFY schermataCambiata)
    Q_PROPERTY(int profondita READ getProfondita NOTIFY schermataCambiata)
    Q_PROPERTY(int transizione READ getTransizioneCorrente NOTIFY schermataCambiata)

public:
    using Fabbrica = std::function<std::unique_ptr<Schermata>()>;

    explicit Navigatore(QObject *parent = nullptr);
    ~Navigatore() override;

    void registra(const QString &nome, Fabbrica fabbrica, const QUrl &qml = QUrl());
    [[nodiscard]] bool isRegistrata(const QString &nome) const { return m_registro.contains(nome); }

    void setDefaultPushTransition(Transizione::Tipo t) { m_pushPredefinita = t; }
    void setDefaultPopTransition(Transizione::Tipo t) { m_popPredefinita = t; }
    [[nodiscard]] Transizione::Tipo getDefaultPushTransition() const { return m_pushPredefinita; }
    [[nodiscard]] Transizione::Tipo getDefaultPopTransition() const { return m_popPredefinita; }

    Q_INVOKABLE void pushView(const QString &nome, const QVariant &dati = QVariant(),
                              int transizione = Transizione::Predefinita) override;
    Q_INVOKABLE void replaceView(const QString &nome, const QVariant &dati = QVariant(),
                                 int transizione = Transizione::Predefinita) override;
    Q_INVOKABLE void popView(int transizione = Transizione::Predefinita) override;
    Q_INVOKABLE void popToFirstView(int transizione = Transizione::Predefinita) override;
    // Quits the app through the frame's exit.
    void esci() override;
    // Back key: the top screen may keep it; otherwise the screen is popped,
    // except the bottom one, which leaves Back to the system (false).
    Q_INVOKABLE bool tastoIndietro();

    [[nodiscard]] Schermata *getSchermataCorrente() const override { return m_corrente.get(); }
    [[nodiscard]] QUrl getQmlCorrente() const;
    [[nodiscard]] int getProfondita() const { return int(m_pila.size()); }
    [[nodiscard]] int getTransizioneCorrente() const { return m_transizione; }
    [[nodiscard]] QStringList getNomi() const;
    [[nodiscard]] QString getNomeCorrente() const { return m_pila.isEmpty() ? QString() : m_pila.last().nome; }
    [[nodiscard]] QVariant getDatiCorrenti() const { return m_pila.isEmpty() ? QVariant() : m_pila.last().dati; }
    // Every registered screen name, sorted.
    [[nodiscard]] QStringList getRegistrate() const;

    // The window tells which page shows the current screen: a screen that is
    // covered or popped then lives on until its page is gone, so the page can
    // animate out bound to a live object.
    Q_INVOKABLE void legaPagina(QObject *pagina, Schermata *schermata);

signals:
    void schermataCambiata();

private:
    struct Voce
    {
        QString nome;
        QVariant dati;
        quint64 id = 0;
        // The screen of this entry while covered, when it stays alive.
        QPointer<Schermata> tenuta;
    };
    struct Registrata
    {
        Fabbrica fabbrica;
        QUrl qml;
    };

    void aggiorna(int transizione, Transizione::Tipo predefinita);
    void mostraCima();
    void ritiraCorrente();
    void togliDallaCima(qsizetype quante);

    QHash<QString, Registrata> m_registro;
    QVector<Voce> m_pila;
    std::unique_ptr<Schermata> m_corrente;
    QPointer<QObject> m_paginaCorrente;
    quint64 m_idCorrente = 0;
    quint64 m_ultimoId = 0;
    Transizione::Tipo m_pushPredefinita = Transizione::SlidePush;
    Transizione::Tipo m_popPredefinita = Transizione::SlidePop;
    int m_transizione = Transizione::Nessuna;
    bool m_inAggiornamento = false;
    bool m_daRifare = false;
};
