// Fuzz target: the reader of the comparison file, its version digits included.
#include "document_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return FuzzDocumentReader("MORVENVer:1.", data, size);
}
