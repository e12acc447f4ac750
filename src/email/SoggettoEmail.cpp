// SPDX-License-Identifier: LicenseRef-Proprietary
#include "email/SoggettoEmail.h"

#include "common/HelperMail.h"

// Checks the address before storing anything, so a refused one leaves no object behind.
SoggettoEmail::SoggettoEmail(const QString &nome, const QString &email)
{
    HelperMail::controllaIndirizzoMail(email);
    _nome = nome;
    _email = email;
}
