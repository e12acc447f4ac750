// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include <QString>
#include <memory>

// The one database connection of the app and every query on it.
class ResolverGenerico
{
public:
    virtual ~ResolverGenerico() = default;

    static ResolverGenerico &getInstance();
    static void setInstance(std::unique_ptr<ResolverGenerico> resolver);
    static void resetPerTest();

    [[nodiscard]] virtual QString getNomeDatabase() const { return QString(); }
    [[nodiscard]] QString getCartellaDatabase() const;
    [[nodiscard]] QString getCartellaApplicazione() const;
    [[nodiscard]] QString getFileDatabase() const;
    [[nodiscard]] QString getFileOld() const;
    [[nodiscard]] bool isDataBaseEsistente() const;
    [[nodiscard]] bool isOldEsistente() const;
};
