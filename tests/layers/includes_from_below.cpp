// Compiled with the include path of one layer and PROBE_HEADER naming a header
// of its own folder or one below it: this must compile, so that the failures
// of includes_from_above.cpp come from the include path and nothing else.
#include PROBE_HEADER
