#pragma once
#include "engine/backend/run/run_options.h"

namespace app {

// Kerb Sprint as the runners name it: the window title, the "kerbsprint: " of every message,
// where its preferences live and the identity the device id is derived from.
inline engine::RunIdentity KerbSprintIdentity() {
  engine::RunIdentity id;
  id.productName = "Kerb Sprint";
  id.commandName = "kerbsprint";
  id.identifier = "com.ondrel.kerbsprint";
  id.companyName = "Ondrel";
  id.version = "1.0.0";
  id.dataFolder = "kerbsprint";
  id.dataDirVariable = "KERBSPRINT_DATA_DIR";
  return id;
}

}  // namespace app
