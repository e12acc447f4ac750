// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "properties/ColorPickerPopUp.h"

// The picker of the foreground colours of the theme screen.
class ColorPickerPopUpForeground : public ColorPickerPopUp
{
    Q_OBJECT

public:
    explicit ColorPickerPopUpForeground(QObject *parent = nullptr) : ColorPickerPopUp(parent) {}
    void caricaColori() override;
};
