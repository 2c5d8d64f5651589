// End-to-end test support: a screenshot compared pixel for pixel with its golden picture, kept in
// tests/e2e/golden/. A missing golden always fails; CABLORA_UPDATE_GOLDEN=1 writes the shots as the
// new goldens instead (and fails, so that a run that wrote goldens never passes): look at them
// before committing.
#pragma once

#include <string>

#include "e2e/game_device.h"

namespace e2e {

// Compares the device's shot `shotName` with the golden `goldenName`.
void expectGolden(const GameDevice& device, const std::string& shotName, const std::string& goldenName);

}  // namespace e2e
