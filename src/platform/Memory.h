#pragma once

namespace platform {

// Hands freed heap pages back to the system after a large refresh.
void TrimWorkingSet();

} // namespace platform
