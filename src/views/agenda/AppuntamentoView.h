// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "common/TipiQml.h"

#include "views/common/ModificaView.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <memory>

class Appuntamento;
class Comune;

// One agenda event on the editor base: type, description, start and end,
// case file and place (each picked on its list), completion; save, delete
// after a question and postponement. The event is the selector's record to
// open and takes the type, times, completion and picks at once, so they
// survive while a pick screen covers this one.
class AppuntamentoView : public ModificaView
{
    Q_OBJECT
    QML_ELEMENT
    ORVAN_DAL_CPP
    Q_PROPERTY(QStringList tipi READ getTipi CONSTANT)
    // The row of the current choice in its drop-down (-1: none), which it opens on and marks.
    Q_PROPERTY(int indiceTipo READ getIndiceTipo NOTIFY campiCambiati)
    Q_PROPERTY(QString tipo READ getTipo NOTIFY campiCambiati)
    Q_PROPERTY(QUrl icona READ getIcona NOTIFY campiCambiati)
    Q_PROPERTY(QString descrizione MEMBER m_descrizione NOTIFY campiCambiati)
    Q_PROPERTY(QString dataInizio READ getDataInizio NOTIFY campiCambiati)
    Q_PROPERTY(QString oraInizio READ getOraInizio NOTIFY campiCambiati)
    Q_PROPERTY(QString oraFine READ getOraFine NOTIFY campiCambiati)
    // Where the start pickers open.
    Q_PROPERTY(QDateTime dataSelezionata READ getDataSelezionata NOTIFY campiCambiati)
    Q_PROPERTY(QString textPratica READ getTextPratica NOTIFY campiCambiati)
    Q_PROPERTY(QString luogo READ getLuogo NOTIFY campiCambiati)
    Q_PROPERTY(bool completato READ isCompletato NOTIFY campiCambiati)
    Q_PROPERTY(QString dataCompletamento READ getDataCompletamento NOTIFY campiCambiati)
    // Where the completion-date picker opens.
    Q_PROPERTY(QDateTime valoreCompletamento READ getValoreCompletamento NOTIFY campiCambiati)
    // Enabled only once the box was ticked on this screen (and in edit mode).
    Q_PROPERTY(bool dataCompletamentoAbilitata READ isDataCompletamentoAbilitata NOTIFY campiCambiati)
    // False below a case-file screen and in pick mode: the case file is given.
    Q_PROPERTY(bool praticaAbilitata READ isPraticaAbilitata NOTIFY campiCambiati)
    Q_PROPERTY(bool rinviaVisibile READ isRinviaVisibile NOTIFY campiCambiati)

public:
    static inline const QString ELIMINA = QStringLiteral("Sei sicuro di voler eliminare l'evento?");
    static inline const QString DOMANDA_RINVIO = QStringLiteral("Vuoi rinviare l'evento?");
    static inline const QString TIPO_EVENTO_ESTERNO = QStringLiteral("Evento Esterno");

    explicit AppuntamentoView(QObject *parent = nullptr);

    [[nodiscard]] std::shared_ptr<Appuntamento> getAppuntamento() const { return m_evento; }
    [[nodiscard]] static QStringList getTipi();
    [[nodiscard]] QString getTipo() const;
    [[nodiscard]] int getIndiceTipo() const { return int(getTipi().indexOf(getTipo())); }
    [[nodiscard]] QUrl getIcona() const;
    [[nodiscard]] QString getDataInizio() const;
    [[nodiscard]] QString getOraInizio() const;
    [[nodiscard]] QString getOraFine() const;
    [[nodiscard]] QDateTime getDataSelezionata() const { return m_dataSelezionata; }
    [[nodiscard]] QString getTextPratica() const { return m_textPratica; }
    [[nodiscard]] QString getLuogo() const { return m_luogo; }
    [[nodiscard]] bool isCompletato() const;
    [[nodiscard]] QString getDataCompletamento() const { return m_dataCompletamento; }
    [[nodiscard]] QDateTime getValoreCompletamento() const;
    [[nodiscard]] bool isDataCompletamentoAbilitata() const { return m_dataCompletamentoAbilitata; }
    [[nodiscard]] bool isPraticaAbilitata() const { return m_praticaAbilitata; }
    [[nodiscard]] bool isRinviaVisibile() const { return m_rinviaVisibile; }

    // A row of the type drop-down.
    Q_INVOKABLE void scegliTipo(const QString &tipo);
    // What the pickers hand back on OK.
    Q_INVOKABLE void impostaDataInizio(const QDateTime &data);
    Q_INVOKABLE void impostaOraInizio(const QDateTime &ora);
    Q_INVOKABLE void impostaOraFine(const QDateTime &ora);
    Q_INVOKABLE void impostaDataCompletamento(const QDateTime &data);
    Q_INVOKABLE void toccaCompletato(bool spuntato);
    Q_INVOKABLE void selezionaPratica();
    Q_INVOKABLE void selezionaLuogo();
    Q_INVOKABLE void rinvia();

signals:
    void campiCambiati();

protected:
    void apri() override;
    void abilitaCampi() override;
    void riempiCampi() override;
    void salvaCampi() override;

private:
    std::shared_ptr<Appuntamento> m_evento;
    std::shared_ptr<Comune> m_luogoSelezionato;
    QDateTime m_dataSelezionata;
    QString m_descrizione;
    QString m_textPratica;
    QString m_luogo;
    QString m_dataCompletamento;
    bool m_dataCompletamentoAbilitata = false;
    bool m_praticaAbilitata = true;
    bool m_rinviaVisibile = false;
};
