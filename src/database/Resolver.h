// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "ImpostazioniBuild.h"
#include "database/ResolverGenerico.h"
#include "database/SeedComuni.h"
#include "listeners/ProgressListener.h"

#include <QPointer>
#include <functional>
#include <memory>

// The product's resolver: names the database file, holds the default
// password, gives the tables, queries and record factory, and listens to the
// municipality seed on behalf of its own listener.
class Resolver : public ResolverGenerico, public ProgressListener
{
public:
    static inline const QString nomeDatabase = QStringLiteral("orvan.sqlite");
    static inline const QString PASSWORD_DEFAULT = QString::fromUtf8(ImpostazioniBuild::PASSWORD_DEFAULT);

    Resolver();
    ~Resolver() override;

    // The installed resolver, the same object ResolverGenerico::getInstance() gives.
    static ResolverGenerico &getInstance() { return ResolverGenerico::getInstance(); }

    // Opens the database with the password (empty: the default one), on the
    // installed resolver. Progress and the end reach the listener; a failure
    // to open is thrown.
    static void inizializza(const QString &password);
    // Whether the text (empty: the default password) is the password in use.
    static bool isPasswordUtilizzata(const QString &password = QString());

    // The open of the product, run by inizializza on the installed resolver.
    void apriDatabase(const QString &password);

    [[nodiscard]] QString getNomeDatabase() const override { return nomeDatabase; }
    [[nodiscard]] QString getQueryCompleta(int tipo, const QString &ordine) const override;
    [[nodiscard]] QString getQueryRicerca(int tipo, const QString &ordine) const override;
    [[nodiscard]] QString getQueryRicercaDate(int tipo) const override;
    [[nodiscard]] QString getTabella(int tipo) const override;
    [[nodiscard]] std::shared_ptr<DBObject> getNuovoOggetto(int tipo) const override;
    [[nodiscard]] std::function<std::shared_ptr<DBObject>()> getFabbrica(int tipo) const override;
    std::shared_ptr<DBObject> getOggetto(const QString &id, int tipo) override;
    [[nodiscard]] bool isRegistraModifiche() const override { return true; }
    [[nodiscard]] QByteArray getChiavePredefinita() const override;
    void controllaTabelle(ConnessioneDB &connessione) override;
    // The indexes the record checks need; made at every open when missing.
    static void creaIndici(ConnessioneDB &connessione);
    bool eliminaDatabase() override;

    // The seed of an empty municipality table. Until one is set, an open that
    // finds the table empty ends at once with completato().
    using FabbricaSeed = std::function<std::unique_ptr<SeedComuni>()>;
    static void setFabbricaSeedComuni(FabbricaSeed fabbrica);
    // The fixed phase types answer getOggetto without a query.
    using FonteTipoFase = std::function<std::shared_ptr<DBObject>(const QString &id)>;
    static void setFonteTipoFase(FonteTipoFase fonte);
    // The generic reset plus the seed factory and the phase-type source.
    static void resetPerTest();

    // The seed's reports go to our own listener; its questions are answered no.
    void completato() override;
    void errore(const EccezioneUtente &errore) override;
    void percentuale(quint32 valore) override;
    void info(const QString &testo) override;
    void popupOk(const QString &testo) override;
    void richiedi(const QString &domanda, Risposta risposta) override;
    void setDati(const QVariant &dati) override;

protected:
    [[nodiscard]] std::shared_ptr<DBObject> getNuovoDBObject(int tipo) const override;
    virtual void avviaSeedComuni();

private:
    // The pending seed: it goes by itself once it has run, or with us.
    QPointer<SeedComuni> m_seed;
};
