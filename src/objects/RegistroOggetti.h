// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

// Registers every record class with the record factory (Definizioni); a
// class registered earlier for a code keeps its place. The start-up calls it.
void registraOggettiOrvan();
