// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include <QJSEngine>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;

// The QML module "Orvan" is served from here (the default import prefix of
// later Qt versions); its files keep their paths below src/.
namespace ModuloQml {
inline const QString PERCORSO_IMPORT = QStringLiteral("qrc:/qt/qml");
[[nodiscard]] inline QUrl url(const QString &percorso)
{
    return QUrl(PERCORSO_IMPORT + QStringLiteral("/Orvan/") + percorso);
}
} // namespace ModuloQml

// A class-wide instance served to QML as a singleton. The engine must not
// take it over: C++ owns it, and tests replace it between engines.
#define ORVAN_SINGLETON_QML(Classe)                                                                                   \
    QML_SINGLETON                                                                                                      \
public:                                                                                                                \
    static Classe *create(QQmlEngine *, QJSEngine *)                                                                   \
    {                                                                                                                  \
        Classe *istanza = &getInstance();                                                                              \
        QJSEngine::setObjectOwnership(istanza, QJSEngine::CppOwnership);                                               \
        return istanza;                                                                                                \
    }                                                                                                                  \
                                                                                                                       \
private:

// Made by C++ only: QML sees its properties and calls its operations.
#define ORVAN_DAL_CPP QML_UNCREATABLE("Dal C++")
