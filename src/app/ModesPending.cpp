// Interim definitions until the practice, exam and settings windows land;
// each owner deletes its lines here when it defines its own.
#include "Modes.h"

#include "Seams.h"

namespace ap {

static void notYet() { seams::MsgBox("该功能正在建设中。"); }


}  // namespace ap
