// The program, when it runs, shows the keyboard as it last read it: after zelvorctl changed the
// keyboard it is told to read again what may have changed.
#pragma once

namespace zelvorctl {

// Tells the user's running program, if any, over its instance socket (same user only), and waits
// a little for it to have read the keyboard again. A program that runs but does not answer is
// named on standard error; the change itself stands.
// With `configurationWritten` it reads the key assignments and macros again too.
void TellRunningProgram(bool configurationWritten = false);

}  // namespace zelvorctl
