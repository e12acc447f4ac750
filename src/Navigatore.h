// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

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
class Navigatore : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject *schermata READ getSchermataCorrente NOTIFY schermataCambiata)
    Q_PROPERTY(QUrl qml READ getQmlCorrente NOTIFY schermataCambiata)
    Q_PROPERTY(int profondita READ getProfondita NOTIFY schermataCambiata)
    Q_PROPERTY(int transizione READ getTransizioneCorrente NOTIFY schermataCambiata)

public:
    enum Transizione { Predefinita = 0, Nessuna, SlidePush, SlidePop, Dissolvenza };
    Q_ENUM(Transizione)

    using Fabbrica = std::function<std::unique_ptr<Schermata>()>;

    explicit Navigatore(QObject *parent = nullptr);
    ~Navigatore() override;

    void registra(const QString &nome, Fabbrica fabbrica, const QUrl &qml = QUrl());
    [[nodiscard]] bool isRegistrata(const QString &nome) const { return m_registro.contains(nome); }

    void setDefaultPushTransition(Transizione t) { m_pushPredefinita = t; }
    void setDefaultPopTransition(Transizione t) { m_popPredefinita = t; }
    [[nodiscard]] Transizione getDefaultPushTransition() const { return m_pushPredefinita; }
    [[nodiscard]] Transizione getDefaultPopTransition() const { return m_popPredefinita; }

    Q_INVOKABLE void pushView(const QString &nome, const QVariant &dati = QVariant(), int transizione = Predefinita);
    Q_INVOKABLE void replaceView(const QString &nome, const QVariant &dati = QVariant(), int transizione = Predefinita);
    Q_INVOKABLE void popView(int transizione = Predefinita);
    Q_INVOKABLE void popToFirstView(int transizione = Predefinita);
    // Back key: the top screen may keep it; otherwise the screen is popped,
    // except the bottom one, which leaves Back to the system (false).
    Q_INVOKABLE bool tastoIndietro();

    [[nodiscard]] Schermata *getSchermataCorrente() const { return m_corrente.get(); }
    [[nodiscard]] QUrl getQmlCorrente() const;
    [[nodiscard]] int getProfondita() const { return int(m_pila.size()); }
    [[nodiscard]] int getTransizioneCorrente() const { return m_transizione; }
    [[nodiscard]] QStringList getNomi() const;
    [[nodiscard]] QString getNomeCorrente() const { return m_pila.isEmpty() ? QString() : m_pila.last().nome; }
    [[nodiscard]] QVariant getDatiCorrenti() const { return m_pila.isEmpty() ? QVariant() : m_pila.last().dati; }

signals:
    void schermataCambiata();

private:
    struct Voce
    {
        QString nome;
        QVariant dati;
    };
    struct Registrata
    {
        Fabbrica fabbrica;
        QUrl qml;
    };

    void aggiorna(int transizione, Transizione predefinita);
    void mostraCima();

    QHash<QString, Registrata> m_registro;
    QVector<Voce> m_pila;
    std::unique_ptr<Schermata, void (*)(Schermata *)> m_corrente;
    Transizione m_pushPredefinita = SlidePush;
    Transizione m_popPredefinita = SlidePop;
    int m_transizione = Nessuna;
    bool m_inAggiornamento = false;
    bool m_daRifare = false;
};
