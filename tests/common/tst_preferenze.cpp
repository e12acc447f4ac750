// SPDX-License-Identifier: LicenseRef-Proprietary
#include "testlib/Ambiente.h"
#include "testlib/RegistroTest.h"

#include "common/Preferenze.h"

#include <QTest>

class TestPreferenze : public QObject
{
    Q_OBJECT
    Ambiente ambiente;

private slots:
    void init() { ambiente.azzera(); }

    void stringaMancanteDaDefault()
    {
        QCOMPARE(Preferenze::getPreferenzaString(QStringLiteral("mai scritta"), QStringLiteral("def")), QStringLiteral("def"));
    }
};

ORVAN_TEST(TestPreferenze)
#include "tst_preferenze.moc"
