#pragma once

namespace qt {

// On X11 a held key repeats as pairs of a release and a press, which Qt recognises as repeated
// only when both arrive together; a pair it misses looks like the key let go and pressed again,
// and Space would click again. Asks the X server to repeat held keys as presses alone, so that
// the only release is the real one. Does nothing on other window systems.
void RepeatHeldKeysWithoutReleases();

}  // namespace qt
