// model_table.h - the inverter models a new document can be made for: the
// string of each model's name and of its data text, and the code that
// ModelCode holds for it. 200 V class first, then 400 V.
#pragma once

inline constexpr int kModelCount = 26;

struct ModelEntry {
    int nameId;      // "ORV-2P5" ...
    int dataTextId;  // horsepower, motor power, currents, voltages, ride-through
    int code;        // the three digits of the name; 1205 for ORV-2P5
};

inline constexpr ModelEntry kModelTable[kModelCount] = {
    {4001, 4015, 1205}, {4002, 4016, 201}, {4003, 4017, 202}, {4004, 4018, 203},
    {4005, 4019, 205},  {4006, 4020, 208}, {4007, 4021, 210}, {4029, 4041, 215},
    {4030, 4042, 220},  {4031, 4043, 225}, {4032, 4044, 230}, {4033, 4045, 240},
    {4008, 4022, 401},  {4009, 4023, 402}, {4010, 4024, 403}, {4011, 4025, 405},
    {4012, 4026, 408},  {4013, 4027, 410}, {4014, 4028, 415}, {4034, 4046, 420},
    {4035, 4047, 425},  {4036, 4048, 430}, {4037, 4049, 440}, {4038, 4050, 450},
    {4039, 4051, 460},  {4040, 4052, 475},
};

// The position of `code` in the table; 0 (ORV-2P5) for a code not in it.
constexpr int ModelIndexOfCode(int code) {
    for (int i = 0; i < kModelCount; ++i)
        if (kModelTable[i].code == code) return i;
    return 0;
}

// The entry at `index`; ORV-2P5 for an index outside the table.
constexpr const ModelEntry& ModelAt(int index) {
    return kModelTable[index >= 0 && index < kModelCount ? index : 0];
}
