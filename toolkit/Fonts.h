#pragma once

// Maps the classic Windows font names the windows are designed with onto
// fonts that are installed here, so layouts do not depend on the machine.
void installFontSubstitutions();
