// Compiled by the IncludeLayers.Build* tests with one layer's include folders: includes the one header
// named by PROBED_HEADER, as a source of that layer would.
#include PROBED_HEADER
