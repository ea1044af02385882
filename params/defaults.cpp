// defaults.cpp - defaults by model, voltage class and mains frequency.
#include "params/defaults.h"

#include <cstdio>

#include "params/catalogue.h"
#include "params/listing.h"
#include "params/value_text.h"
#include "document/records.h"

namespace {

// Values scaled by each parameter's decimals: 0-01, 0-02, 0-03 one decimal,
// 0-04 two, 10-02 one, 14-00, 14-01 and 14-03 none.
struct ModelDefaults {
    int code;
    // DefaultOf indexes this with the ModelColumn value cast to int, so a change in the enum's
    // order must be made in every row as well.
    int32_t column[8];  // in the order of ModelColumn
};

// Row 205 reads 220.0, 13.5, 3.7 and 17.45 in its first four columns once the decimals are
// applied. ModelRow searches by code, so the order of the rows does not matter.
constexpr ModelDefaults kModelTable[] = {
    //      0-01  0-02  0-03  0-04@60 10-02 14-00 14-01 14-03
    {1205, {2200,   19,    4,  1710,   10,  200,  200, 7200}},
    {201,  {2200,   34,    8,  1680,   17,  380,  300, 7200}},
    {202,  {2200,   61,   15,  1720,   31,  300,  280, 7200}},
    {203,  {2200,   87,   22,  1735,   44,  280,  240, 4100}},
    {205,  {2200,  135,   37,  1745,   68,  260,  200, 4100}},
    {208,  {2200,  200,   55,  1750,  100,  240,  160, 4100}},
    {210,  {2200,  260,   75,  1750,  130,  220,  150, 4100}},
    {215,  {2200,  370,   22,  1735,   44,  280,  240, 4100}},
    {220,  {2200,  500,  150,  1760,  250,  180,  130, 4100}},
    {225,  {2200,  630,  185,  1760,  400,  180,  130, 4100}},
    {230,  {2200,  730,  225,  1765,  480,  180,  130, 4100}},
    {240,  {2200,  980,  300,  1760,  650,  180,  130, 4100}},
    {401,  {4400,   16,    8,  1680,    8,  380,  300, 7200}},
    {402,  {4400,   30,   15,  1715,   15,  300,  280, 7200}},
    {403,  {4400,   43,   22,  1735,   22,  280,  240, 4100}},
    {405,  {4400,   68,   37,  1745,   34,  260,  200, 4100}},
    {408,  {4400,  100,   55,  1750,   50,  240,  160, 4100}},
    {410,  {4400,  125,   75,  1750,   63,  220,  150, 4100}},
    {415,  {4400,  183,  110,  1760,   92,  300,  140, 4100}},
    {420,  {4400,  250,  110,  1760,  125,  180,  130, 4100}},
    {425,  {4400,  360,  185,  1765,  125,  180,  130, 4100}},
    {430,  {4400,  365,  220,  1760,  240,  180,  130, 4100}},
    {440,  {4400,  490,  300,  1760,  240,  180,  130, 4100}},
    {450,  {4400,  720,  370,  1760,  360,  180,  130, 4100}},
    {460,  {4400,  730,  450,  1760,  360,  180,  130, 4100}},
    {475,  {4400, 1080,  550,  1775,  540,  180,  130, 4100}},
};

// Matches the whole code: 1205 has its own row and is not reduced to 205. Callers must handle null
// for a model that is not listed.
const ModelDefaults* ModelRow(int modelCode) {
    for (const ModelDefaults& m : kModelTable)
        if (m.code == modelCode) return &m;
    return nullptr;
}

ParameterDefault Make(const char* text, int32_t value) {
    ParameterDefault d;
    PaddedText(text, kListTextWidth, d.text, sizeof d.text);
    d.value = value;
    return d;
}

// The prefix goes into the text only; the number stays as passed. For model 205 at 60 Hz, "14/"
// precedes the text of 1745 while the stored value remains 1745.
ParameterDefault Numeric(int32_t value, uint8_t attr, const char* prefix = "") {
    char digits[24];
    ShortValueText(value, attr, digits, sizeof digits);
    char text[40];
    std::snprintf(text, sizeof text, "%s%s", prefix, digits);
    return Make(text, value);
}

}  // namespace

ParameterDefault DefaultOf(int position, int modelCode, bool fiftyHz) {
    const CatalogueRow& row = CatalogueRowAt(position);
    const CatalogueDefault& d = row.byDefault;
    // Null for an unknown model is no error yet, since most kinds do not need the row; the two
    // cases that read it test it first.
    const ModelDefaults* model = ModelRow(modelCode);
    switch (d.kind) {
    case DefaultKind::Constant:
    case DefaultKind::Shown:
        return Make(d.text, d.value);
    case DefaultKind::ByFrequency:
        return Make(d.text, fiftyHz ? d.value : d.value60);
    case DefaultKind::SupplyVoltage: {
        // Drops a leading 1000 before the class is judged: 1205 becomes 205 and gives 2200,
        // whereas 440 gives 4400. Without this step 1205 would exceed 399 and count as the higher
        // class.
        const int code = modelCode > 1000 ? modelCode - 1000 : modelCode;
        return Numeric(code > 399 ? 4400 : 2200, row.attr);
    }
    case DefaultKind::RatedSpeed:
        // Comes before the model test, so the 50 Hz default is available for an unknown model too.
        if (fiftyHz) return Make(d.text, d.value);
        if (!model) return Make("", 0);
        return Numeric(model->column[int(ModelColumn::RatedSpeed60)], row.attr, "14/");
    case DefaultKind::ByModel:
        if (!model) return Make("", 0);
        return Numeric(model->column[int(d.column)], row.attr);
    case DefaultKind::ModelCode: {
        char text[16];
        // Pads with zeros to four digits, so 201 is listed as "0201" while the value stays 201.
        std::snprintf(text, sizeof text, "%04d", modelCode);
        return Make(text, modelCode);
    }
    }
    return Make("", 0);
}

void BuildParamList(bool keepValues) {
    const int model = DocumentState.ModelCode;
    const bool fiftyHz = DocumentState.FiftyHz != 0;
    for (int p = 0; p < kParamCount; ++p) {
        const ParameterDefault d = DefaultOf(p, model, fiftyHz);
        ParameterRecord& r = ParameterRecordAt(p);
        std::snprintf(r.DefaultText, sizeof r.DefaultText, "%s", d.text);
        r.DefaultValue = d.value;
        // Defaults are rewritten in either case; only the set value is spared, so after a change
        // of model or frequency a kept value may differ from its new default.
        if (!keepValues) r.Value = d.value;
        // The listing keeps its own copy of the text, so both are written in the same pass to stay
        // equal.
        std::snprintf(ParameterListing[p].Default, sizeof ParameterListing[p].Default, "%s", d.text);
    }
}
