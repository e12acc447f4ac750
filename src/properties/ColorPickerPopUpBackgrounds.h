// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "properties/ColorPickerPopUp.h"

// The picker of the background colours of the theme screen.
class ColorPickerPopUpBackgrounds : public ColorPickerPopUp
{
    Q_OBJECT

public:
    explicit ColorPickerPopUpBackgrounds(QObject *parent = nullptr) : ColorPickerPopUp(parent) {}
    void caricaColori() override;
};
