// Fuzz target: the reader of the parameter file, its version digits included.
#include "document_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return FuzzDocumentReader("VORVENVer:1.", data, size);
}
