#pragma once
// The input window Form1 (interim): the label writes of the steady engines go
// through these calls until the window is built on the control model.
#include <string>

// Caption of Label6 on the steady result tab (the TB 207 / busbar heat-balance line).
void Form1_Label6_Caption(const std::string& caption);
const std::string& Form1_Label6_Caption();

// Captions of the Cigre TB 601 lines on the steady result tab: Label8 the heat
// balance, Label20 and Label26 the skin-effect factors, Label21 the magnetic factor.
void Form1_Label8_Caption(const std::string& caption);
const std::string& Form1_Label8_Caption();
void Form1_Label20_Caption(const std::string& caption);
const std::string& Form1_Label20_Caption();
void Form1_Label21_Caption(const std::string& caption);
const std::string& Form1_Label21_Caption();
void Form1_Label26_Caption(const std::string& caption);
const std::string& Form1_Label26_Caption();

// Wind labels of the input window, written by M01_Wind90_anzeigen: Label95 the angle
// between wind and conductor, Label98 the perpendicular wind Wind90.
void Form1_Label95_Caption(const std::string& caption);
const std::string& Form1_Label95_Caption();
void Form1_Label98_Caption(const std::string& caption);
const std::string& Form1_Label98_Caption();
