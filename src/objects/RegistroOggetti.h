// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

// Registers every record class with the record factory (Definizioni).
// Called once, on the first use of the factory.
void registraOggettiOrvan();
