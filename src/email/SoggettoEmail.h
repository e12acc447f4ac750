// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include <QString>

// One party of a mail: a display name and an address. The address is
// examined when the party is made, so a party never holds one that the
// check refuses; the setters store without examining.
class SoggettoEmail
{
public:
    // Throws EccezioneUtente when HelperMail refuses the address.
    SoggettoEmail(const QString &nome, const QString &email);

    [[nodiscard]] const QString &getEmail() const { return _email; }
    void setEmail(const QString &email) { _email = email; }
    [[nodiscard]] const QString &getNome() const { return _nome; }
    void setNome(const QString &nome) { _nome = nome; }

private:
    QString _nome;
    QString _email;
};
