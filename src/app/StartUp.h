#pragma once

class frmSplash;

namespace ap {

// Works out the operating-system name, shows the splash at once, fixes the
// folders, title and font, and returns; the splash's timer hands over to the
// bank selection.
frmSplash* StartUp();

}  // namespace ap
