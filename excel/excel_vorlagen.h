#pragma once
// The file names of the template workbooks in the data folder: the workbook choice refuses
// them, so that they are never overwritten, and the template generator writes them.
inline constexpr const char* Excel_Vorlagen[7]{
    "Template_out_german.xlsx",
    "Template_out_english.xlsx",
    "Template_calc_h_german_80.xlsx",
    "Template_calc_v_german_80.xlsx",
    "Template_calc_h_english_80.xlsx",
    "Template_calc_german_81a_cfix_transient.xlsx",
    "Template_calc_english_81a_cfix_transient.xlsx",
};
