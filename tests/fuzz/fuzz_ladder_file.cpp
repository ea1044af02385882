// Fuzz target: the reader of the ladder file.
#include "document_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return FuzzDocumentReader(" ORVENVer:1.00", data, size);
}
