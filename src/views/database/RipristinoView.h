// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "common/TipiQml.h"

#include "views/common/Schermata.h"

#include <QString>
#include <QUrl>
#include <functional>

// The recovery screen, reached from the login before the database is open:
// delete the database (keeping a ".old" copy), put ".old" back, delete the
// preferences, or go back to the dated copy of 23 April 2014. Each action
// runs only at the third press of its button in a row. The database is never
// opened again from here.
class RipristinoView : public Schermata
{
    Q_OBJECT
    QML_ELEMENT
    ORVAN_DAL_CPP
    Q_PROPERTY(bool eliminaAbilitato READ isEliminaAbilitato NOTIFY abilitazioneCambiata)
    Q_PROPERTY(bool annullaAbilitato READ isAnnullaAbilitato NOTIFY abilitazioneCambiata)
    Q_PROPERTY(bool aprile14Abilitato READ isAprile14Abilitato NOTIFY abilitazioneCambiata)

public:
    static inline const QString TITOLO = QStringLiteral("Ripristino Dati");
    static constexpr int MAX = 3;
    enum Tipo { ELIMINA = 0, RIPRISTINA = 1, PREFERENZE = 2, APRILE14 = 3 };
    Q_ENUM(Tipo)

    static inline const QString ELIMINATO = QStringLiteral("Database eliminato, occorre uscire dal programma.");
    static inline const QString ERRORE_ELIMINAZIONE =
        QStringLiteral("Errore durante l'eliminazione, prova di nuovo dopo il riavvio del programma");
    static inline const QString RIPRISTINATO = QStringLiteral("Database ripristinato, occorre riavviare il programma");
    static inline const QString ERRORE_RIPRISTINO =
        QStringLiteral("Errore durante il ripristino, prova di nuovo dopo il riavvio del programma");
    static inline const QString PREFERENZE_ELIMINATE = QStringLiteral("Tutte le preferenze sono state eliminate");

    explicit RipristinoView(QObject *parent = nullptr);

    void attivazione() override;

    [[nodiscard]] bool isEliminaAbilitato() const { return m_eliminaAbilitato; }
    [[nodiscard]] bool isAnnullaAbilitato() const { return m_annullaAbilitato; }
    [[nodiscard]] static bool isPreferenzeAbilitato() { return true; }
    [[nodiscard]] bool isAprile14Abilitato() const { return m_aprile14Abilitato; }
    [[nodiscard]] int getTipoClick() const { return m_tipoClick; }
    [[nodiscard]] int getNumeroClick() const { return m_numeroClick; }

    // The four buttons and the back button.
    Q_INVOKABLE void premiEliminaDatabase();
    Q_INVOKABLE void premiAnnullaRipristino();
    Q_INVOKABLE void premiEliminaPreferenze();
    Q_INVOKABLE void premiAprile14();

    // The actions themselves, once the presses are counted.
    void eliminaDatabase();
    void annullaRipristino();
    void eliminaPreferenze();
    void aprile14();

    // The dated copy of the start-up hook, in the database folder.
    [[nodiscard]] static QString getFileAprile14();

signals:
    void abilitazioneCambiata();

private:
    void clickVolte(int tipo, int max, const std::function<void()> &azione);

    bool m_eliminaAbilitato = false;
    bool m_annullaAbilitato = false;
    bool m_aprile14Abilitato = false;
    int m_tipoClick = -1;
    int m_numeroClick = 0;
};
