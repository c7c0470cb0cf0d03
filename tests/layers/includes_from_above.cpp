// Compiled with the include path of one layer and PROBE_HEADER naming a header
// of a folder above it: the header must not be found.
#include PROBE_HEADER
