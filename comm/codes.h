// codes.h - the drive's one-byte contact and coil codes and the document's
// letter-and-digit texts, both ways; the hex digit value every reply decoder uses.
#pragma once

#include <cstdint>

#include "document/records.h"  // HexDigitValue
#include "document/function_blocks.h"  // ContactRef

// A coil as the document holds it: mode byte, letter, number character; all
// three blanks for no coil.
struct CoilRef {
    uint8_t mode = ' ';
    char letter = ' ';
    char number = ' ';
    bool operator==(const CoilRef&) const = default;
};

// Bit 7 of a contact code gives the lower-case (normally closed) letter; an
// unknown code is an empty contact (two blanks). 0x01 is a short "--", 0x08
// and 0x09 the D contacts "D-" and "d-" (also with bit 7 set).
ContactRef DecodeContactCode(uint8_t code);
// Q and M coils carry their mode in bits 7-6 (00 plain, 01 set, 10 reset, 11
// toggle); the function-block coils T, F, C, G, H always decode as plain. An
// unknown code is an empty coil.
CoilRef DecodeCoilCode(uint8_t code);
// The inverse of the tables. A blank, an unknown letter, or a number outside
// the device's range (G9, H7, Q3, '0', a lower-case digit) gives 0x00, an
// empty element, and never lands on another device.
uint8_t EncodeContactText(char letter, char number);
// Mode byte 3 plain, 0xEF set, 0xF5 reset, any other toggle; ignored for the
// function-block coils.
uint8_t EncodeCoilText(uint8_t mode, char letter, char number);

